/*
 * Finds a free number by trying to create the files in turn from 0000, not by looking for a gap
 * beforehand. The folder must exist before the loop starts, and the first result other than
 * AlreadyExists ends it.
 */
#include "sys/numbered_save.h"

#include <cstdio>
#include <filesystem>

#include "sys/console.h"
#include "sys/output_file.h"

namespace {

constexpr int NumberedNames = 10000;

std::string folderPath(const NumberedFolder& where) { return "./" + std::string(where.folder); }

std::string numberedPath(const NumberedFolder& where, int number) {
  char name[16];
  // Padded to four digits: number 7 with "replay" and ".rep" gives "./replay/0007.rep".
  std::snprintf(name, sizeof name, "%04d", number);
  return folderPath(where) + "/" + name + std::string(where.extension);
}

// Creates the folder on the first save; anything else already at its name ends the save.
// A failed create also reports something else at the name as "File exists", so what stands
// there is looked at before the error is believed.
bool ensureFolder(const NumberedFolder& where, Console& console) {
  const std::filesystem::path folder(where.folder);
  std::error_code error;
  if (std::filesystem::create_directory(folder, error)) {
    console.print("%.*sフォルダを作成しました\n", static_cast<int>(where.folder.size()), where.folder.data());
    return true;
  }
  std::error_code ignored;
  // The usual way out after the first save: create_directory returns false for an existing folder
  // too. A link to a folder is accepted, since is_directory follows links.
  if (std::filesystem::is_directory(folder, ignored)) return true;
  // symlink_status looks at the name itself, so a dangling link also counts as something in the
  // way. The separate `ignored` keeps the reason from create_directory for the other message.
  if (std::filesystem::exists(std::filesystem::symlink_status(folder, ignored))) {
    reportSaveFailure(where.what, folderPath(where), "フォルダではないものがあります", console);
  } else {
    reportSaveFailure(where.what, folderPath(where), "フォルダを作成できません (" + error.message() + ")",
                      console);
  }
  return false;
}

}  // namespace

void reportSaveFailure(std::string_view what, const std::string& path, const std::string& problem,
                       Console& console) {
  // A string_view need not end in a null, so `what` is printed with its length.
  console.print("%s\n%.*sを保存できませんでした: %s\n", path.c_str(), static_cast<int>(what.size()),
                what.data(), problem.c_str());
}

std::optional<std::string> saveNumbered(const NumberedFolder& where, std::string_view bytes,
                                        Console& console) {
  if (!ensureFolder(where, console)) return std::nullopt;
  for (int number = 0; number < NumberedNames; ++number) {
    const std::string path = numberedPath(where, number);
    const FileError error = writeOutputFile(path, bytes, WriteMode::CreateNew);
    // With 0000 and 0002 taken, 0000 is skipped and 0001 is used.
    if (error.problem == FileProblem::AlreadyExists) continue;
    if (error) {
      reportSaveFailure(where.what, path, where.describe(error), console);
      return std::nullopt;
    }
    console.print("%s\n%.*sを保存しました.\n", path.c_str(), static_cast<int>(where.what.size()),
                  where.what.data());
    return path;
  }
  reportSaveFailure(where.what, folderPath(where), "0000から9999までの番号がすべて使われています", console);
  return std::nullopt;
}
