#pragma once
// What one decision of an AI came to: its answer, or why it gave none. The caller judges the
// answer: anything but one of the 22 placements leaves the pair where it is. (-1, -1), "move
// none" in the protocol, is an AI's own way to pass; any other answer off the 22 placements
// (an off-by-one column, say) is a wrong answer.
#include <string>

#include "board/board.h"

struct Decision {
  Move move = NoMove;
  std::string fault;  // why the AI gave no answer (an external program's fault); empty when it answered

  Decision() = default;
  Decision(Move answer) : move(answer) {}  // NOLINT: an answer is a decision without a fault
  Decision(Move answer, std::string why) : move(answer), fault(std::move(why)) {}

  bool faulted() const { return !fault.empty(); }
  bool passed() const { return !faulted() && move == NoMove; }
  bool wrongAnswer() const { return !faulted() && !passed() && !isValidPlacement(move); }
  bool placed() const { return !faulted() && isValidPlacement(move); }
};
