/*
 * Turns the text of an AI argument into AiChoice records, and a choice into a callable player. A
 * list is cut at its commas and each item goes through the single-choice parser, which tries a
 * number first, then an exact name.
 */
#include "ai_choice.h"

#include <cstdio>

#include "ai/registry.h"
#include "cli_common.h"

namespace cli {

namespace {
AiChoice builtIn(int number) { return {std::to_string(number), AiName(number), number}; }

void printAiList(std::string_view text) {
  // The view need not end in a null, so the precision bounds what is printed.
  std::fprintf(stderr, "expected an AI number 0..%d or name, found '%.*s'; the AIs are:\n", AiCount - 1,
               static_cast<int>(text.size()), text.data());
  for (int i = 0; i < AiCount; ++i) std::fprintf(stderr, "  %d  %s\n", i, AiName(i));
}
}  // namespace

std::optional<AiChoice> parseAiChoice(std::string_view text) {
  if (const auto n = parseInteger(text, 0, AiCount - 1)) return builtIn(static_cast<int>(*n));
  for (int i = 0; i < AiCount; ++i) {
    if (text == AiName(i)) return builtIn(i);
  }
  printAiList(text);
  return std::nullopt;
}

std::optional<std::vector<AiChoice>> parseAiList(std::string_view text) {
  std::vector<AiChoice> choices;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // After a trailing comma start equals the size, which substr accepts, giving an empty item.
    const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const auto choice = parseAiChoice(item);
    if (!choice) return std::nullopt;
    for (const AiChoice& earlier : choices) {
      // Ids come from the number, so an AI given once by number and once by name still counts as a
      // repeat.
      if (earlier.id == choice->id) {
        std::fprintf(stderr, "--ai: AI %s (%s) is listed twice\n", choice->id.c_str(), choice->name.c_str());
        return std::nullopt;
      }
    }
    choices.push_back(*choice);
    if (comma == std::string_view::npos) return choices;
    start = comma + 1;
  }
}

AiPlayer makeAiPlayer(const AiChoice& choice) {
  // Copied so that the player can outlive the choice.
  const int number = choice.number;
  return [number](Board board, NextSequence next) { return DispatchAi(number, board, next); };
}

}  // namespace cli
