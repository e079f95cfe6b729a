#pragma once
// The line protocol between the simulator and an external AI, versions 1 and 2. UTF-8 text,
// one message a line, each ended by "\n" ("\r\n" is read as well).
//
//   simulator                       program
//   hello 1                         (once, when the program starts)
//                                   hello 1 NAME         the version it speaks and its name
//                                   (version 2 only, after "hello 2 NAME":)
//                                   option ...           any number: options (external_options.h)
//                                   ready                the end of its greeting
//   set NAME VALUE                  (version 2: an option's value, when it is not the one the
//                                   program last received; before a request)
//   # position 1                    (one request per decision)
//   14 board lines, row 14 first    log TEXT             any number: lines for the console
//   next:                           move X R             column 1..6 and rotation 0..3,
//   8 lines of 16 pairs                                  or "move none"
//   # go
//   quit                            (when the simulator is done; then its input closes)
//
// A request is a position file as tokokupuro-cli reads it: the board of the game with rows 1
// to 14 (letters . R B Y G *), then the 128 coming pairs with pair 0 the current one.
#include <string>
#include <string_view>

#include "board/board.h"
#include "game/sequence.h"

// The version the simulator greets with. A program that speaks a later one answers with it.
inline constexpr int ExternalProtocolVersion = 1;
inline constexpr int LatestProtocolVersion = 2;

std::string helloRequest();
std::string positionRequest(int requestNumber, const Board& board, const NextSequence& next);
std::string quitRequest();
std::string setRequest(const std::string& option, const std::string& value);

struct ReplyLine {
  enum Kind { Hello, Log, Answer, Blank, Option, Ready, Unknown };
  Kind kind = Unknown;
  int version = 0;     // Hello
  std::string text;    // Hello: the program's name; Log: the line to print; Option: what follows "option "
  Move move = NoMove;  // Answer
};

// What a line from the program says; Unknown for anything the protocol has no place for.
ReplyLine parseReplyLine(std::string_view line);
