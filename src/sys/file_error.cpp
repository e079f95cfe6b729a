/*
 * Turns a FileError into a phrase that callers put after a path or into a longer message. Both
 * languages switch on the same kinds, and each case reads just the field that its kind fills in:
 * the error number, the kind of thing found, or the limit.
 */
#include "sys/file_error.h"

#include <cstring>
#include <string_view>

namespace {

// 0 means that the system gave no number; strerror would describe it as success, which would
// mislead inside a failure message.
std::string systemReason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

// The kinds that `what` holds, with their Japanese names.
std::string_view japaneseKind(std::string_view what) {
  // These strings must match the words of fileKind exactly. A word changed there would not fail
  // here but fall through to the general name at the end.
  if (what == "a directory") return "フォルダ";
  if (what == "a FIFO") return "FIFO";
  if (what == "a character device" || what == "a block device") return "デバイス";
  if (what == "a socket") return "ソケット";
  return "特殊ファイル";
}

}  // namespace

std::string describeInEnglish(const FileError& e) {
  // There is no default case, so a compiler that checks enum switches can point out a kind added
  // later without a text.
  switch (e.problem) {
    case FileProblem::None: return "no error";
    case FileProblem::EmptyPath: return "no file name given";
    case FileProblem::CannotOpen: return systemReason(e.systemError);
    // With "a FIFO" this gives "is a FIFO, not a regular file"; the article is already part of
    // what.
    case FileProblem::NotRegular: return "is " + e.what + ", not a regular file";
    case FileProblem::TooLarge: return "is larger than the limit of " + std::to_string(e.limit) + " bytes";
    case FileProblem::ReadFailed: return "cannot be read (" + systemReason(e.systemError) + ")";
    case FileProblem::AlreadyExists: return "already exists";
    case FileProblem::WriteFailed: return "cannot be written (" + systemReason(e.systemError) + ")";
  }
  // Reached only when the value is none of the listed kinds.
  return "unknown error";
}

std::string describeInJapanese(const FileError& e) {
  switch (e.problem) {
    case FileProblem::None: return "エラーなし";
    case FileProblem::EmptyPath: return "ファイル名がありません";
    case FileProblem::CannotOpen: return "開けません (" + systemReason(e.systemError) + ")";
    case FileProblem::NotRegular:
      return "通常のファイルではありません (" + std::string(japaneseKind(e.what)) + ")";
    // The limit is the reader's bound, not the size of the file, which is not recorded.
    case FileProblem::TooLarge: return "大きすぎます (上限 " + std::to_string(e.limit) + " バイト)";
    case FileProblem::ReadFailed: return "読み込みに失敗しました (" + systemReason(e.systemError) + ")";
    case FileProblem::AlreadyExists: return "同じ名前のファイルがあります";
    case FileProblem::WriteFailed: return "書き込みに失敗しました (" + systemReason(e.systemError) + ")";
  }
  return "不明なエラー";
}
