#pragma once
// Starting a game on a position text: from a file dropped on the window, or from the text on
// the clipboard. A bad text changes nothing and gets a console message that names where it
// came from, the line and the column.
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "sys/console.h"

// Parses `text` and, when it is a position, starts a game on it. `source` names the text in
// the console lines (a path, or the clipboard). Returns whether the game was started.
bool loadPositionText(GameState& g, const std::string& source, std::string_view text, Console& console);

// A dropped file whose content is text is a position file: it loads or gets the position
// message. Returns false, having done nothing, for every other file (one that cannot be read
// included), which is left to the replay loader.
bool loadDroppedPosition(GameState& g, const std::string& path, Console& console);

// Text pasted from the clipboard, held to a dropped file's rules: at most TextFileLimit bytes
// of text (UTF-8 with no control bytes but tab, CR and LF), each refusal with the message a
// dropped file gets. Returns whether the game was started.
bool loadPastedPosition(GameState& g, const std::string& source, std::string_view text, Console& console);
