// loadReplay: a replay file dropped on the window.
#include <string>

#include "sys/console.h"
#include "sys/input_file.h"
#include "sys/printable_text.h"
#include "replay/replay_io.h"
#include "replay/replay_rebuild.h"

namespace {

// A file's name comes from outside, as the file does.
std::string rejected(const std::string& path, const std::string& problem) {
  return printableText(path) + "\nリプレイをロードできませんでした: " + problem + "\n";
}

// The console lines for a file that could not be read. A failed open keeps the window's
// traditional first line and adds the reason on the next.
std::string unreadable(const std::string& path, const FileError& error) {
  const std::string reason = rejected(path, describeInJapanese(error));
  if (error.problem != FileProblem::CannotOpen) return reason;
  return "オープンに失敗:" + reason;
}

}  // namespace

ReplayFileRead readReplayFile(const std::string& path) {
  // Only the 513 bytes of the format are read: a longer file is still a replay, and a FIFO,
  // a device or a huge file costs nothing.
  const InputFile file = readInputFile(path, ReplayFileSize, PastLimit::Ignore);
  if (file.error) return {std::nullopt, unreadable(path, file.error)};
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
  // The whole file is checked before any game is touched, so a bad file changes nothing.
  ReplayReadResult read = readReplay(std::span(data, file.bytes.size()));
  if (!read.record) return {std::nullopt, rejected(path, read.problem)};
  return {std::move(read.record), printableText(path) + "\nリプレイをロードしました.\n"};
}

bool loadReplay(GameState& g, const std::string& path, Console& console) {
  const ReplayFileRead read = readReplayFile(path);
  console.print("%s", read.message.c_str());
  if (!read.record) return false;
  rebuildReplay(g, *read.record);
  return true;
}
