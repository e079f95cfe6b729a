#pragma once
// Saving under the lowest free number of a folder of the working directory: ./FOLDER/NNNN.EXT,
// 0000 to 9999, the folder made on the first save. The file is created exclusively, so a name
// taken meanwhile (or a link placed there) is skipped, never written through, and a failed
// write leaves no file behind. Every outcome is reported on the console given.
#include <optional>
#include <string>
#include <string_view>

#include "sys/console.h"
#include "sys/file_error.h"

struct NumberedFolder {
  std::string_view folder;     // "replay"
  std::string_view extension;  // ".rep"
  std::string_view what;       // what is saved, in the console's words ("リプレイ")
  // Why a file could not be written, in the console's words.
  std::string (*describe)(const FileError&) = describeInJapanese;
};

// Writes `bytes` to the lowest free name and returns its path.
std::optional<std::string> saveNumbered(const NumberedFolder& where, std::string_view bytes,
                                        Console& console);

// "PATH\nWHATを保存できませんでした: PROBLEM\n" on the console.
void reportSaveFailure(std::string_view what, const std::string& path, const std::string& problem,
                       Console& console);
