#pragma once
// The line protocol between the simulator and an external AI, version 1. UTF-8 text, one
// message a line, each ended by "\n" ("\r\n" is read as well).
//
//   simulator                       program
//   hello 1                         (once, when the program starts)
//                                   hello 1 NAME         the version it speaks and its name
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

inline constexpr int ExternalProtocolVersion = 1;

std::string helloRequest();
std::string positionRequest(int requestNumber, const Board& board, const NextSequence& next);
std::string quitRequest();

struct ReplyLine {
  enum Kind { Hello, Log, Answer, Blank, Unknown };
  Kind kind = Unknown;
  int version = 0;     // Hello
  std::string text;    // Hello: the program's name; Log: the line to print
  Move move = NoMove;  // Answer
};

// What a line from the program says; Unknown for anything the protocol has no place for.
ReplyLine parseReplyLine(std::string_view line);
