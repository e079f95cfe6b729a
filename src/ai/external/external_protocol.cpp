/*
 * Writes the messages sent to an external AI and sorts the lines that come back. Requests are
 * built complete with their line ends; replies are split at the first space and tagged with a
 * kind, and whatever does not fit stays Unknown. Nothing is remembered between calls, so whether a
 * line is allowed at that moment is for the caller to decide.
 */
#include "ai/external/external_protocol.h"

#include <charconv>

#include "board/cell_letters.h"

namespace {
constexpr int PairsPerLine = 16;
constexpr int RequestRows = 14;

// The whole text must be an int; a minus sign is accepted and no range is checked.
bool parseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, value);
  return !text.empty() && status == std::errc() && rest == end;
}

// The first word of `line` and what follows the single space after it.
std::string_view firstWord(std::string_view line, std::string_view& rest) {
  // Only one space is taken off: "log  a" leaves " a", so the indentation of a log text survives.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    rest = {};
    return line;
  }
  rest = line.substr(space + 1);
  return line.substr(0, space);
}
}  // namespace

std::string helloRequest() { return "hello " + std::to_string(ExternalProtocolVersion) + "\n"; }

std::string quitRequest() { return "quit\n"; }

std::string setRequest(const std::string& option, const std::string& value) {
  return "set " + option + " " + value + "\n";
}

std::string positionRequest(int requestNumber, const Board& board, const NextSequence& next) {
  std::string text = "# position " + std::to_string(requestNumber) + "\n";
  for (int y = RequestRows; y >= 1; --y) {
    for (int x = 1; x <= 6; ++x) text += cellLetter(board.at(x, y));
    text += '\n';
  }
  text += "next:\n";
  for (int k = 0; k < SequencePairs; ++k) {
    text += cellLetter(axisColorOf(next, k));
    text += cellLetter(childColorOf(next, k));
    // The separator follows the count: k = 15 is the 16th pair and ends the first line, the others
    // get a space.
    text += (k + 1) % PairsPerLine == 0 ? '\n' : ' ';
  }
  text += "# go\n";
  return text;
}

ReplyLine parseReplyLine(std::string_view line) {
  ReplyLine reply;
  if (line.find_first_not_of(" \t") == std::string_view::npos) {
    reply.kind = ReplyLine::Blank;
    return reply;
  }
  std::string_view rest;
  const std::string_view word = firstWord(line, rest);
  if (word == "log") {
    reply.kind = ReplyLine::Log;
    reply.text = rest;
  } else if (word == "hello") {
    std::string_view name;
    // "hello 2" without a name is still a Hello, with empty text; "hello x" stays Unknown.
    if (parseInt(firstWord(rest, name), reply.version)) {
      reply.kind = ReplyLine::Hello;
      reply.text = name;
    }
  } else if (word == "option") {
    reply.kind = ReplyLine::Option;
    reply.text = rest;
  } else if (word == "ready" && rest.find_first_not_of(" \t") == std::string_view::npos) {
    reply.kind = ReplyLine::Ready;
  } else if (word == "move") {
    std::string_view r;
    const std::string_view x = firstWord(rest, r);
    if (rest == "none") {
      // The move keeps its default, NoMove.
      reply.kind = ReplyLine::Answer;
    } else if (parseInt(x, reply.move.x) && parseInt(r, reply.move.r)) {
      // Column and rotation are only known to be integers here, not to lie on the board.
      reply.kind = ReplyLine::Answer;
    } else {
      // In "move 3 z" the 3 is already stored when z fails, so the half-read move is wiped.
      reply.move = NoMove;
    }
  }
  return reply;
}
