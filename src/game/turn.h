#pragma once
// One turn: the drop, the chain steps played out by the step machine, the settle that
// brings on the next pair, and the preview of dropping the current pair where it stands.
#include <functional>

#include "board/groups.h"
#include "game/game_state.h"

// Writes the current pair at its cells (overwriting), lets it fall, records the placement
// and either starts the chain (VanishWait) or settles at once.
void dropPair(GameState& g);

// One vanish pass on the live board, scored with chainCount as the step index; returns what
// it erased.
ChainStep chainStep(GameState& g);

// Ends the turn: clears row 14, stores the snapshot, advances the move index and brings
// the next pair on at the spawn position.
void settleTurn(GameState& g);

// The first step of every frame: one frame less to wait for the next chain step.
void countDownStepTimer(GameState& g);

// The step machine's half of the frame update: the next half-step of a playing chain. Returns
// what vanished on this half-step (nothing on a fall or a wait).
ChainStep advanceChain(GameState& g);

// The rest of a dropped pair's turn at once: the step machine with its waits cut to nothing,
// the same half-steps in the same order, up to the settle. `onVanish`, when given, hears of
// every chain step with its score.
using VanishListener = std::function<void(const ChainStep& step, int score)>;
void finishTurn(GameState& g, const VanishListener& onVanish = {});

// The window plays on for ever; a game the tools play ends when the spawn column's top visible
// cell (3, 12) holds a blob after a settle.
inline bool endsGame(const Board& settled) { return settled.at(SpawnColumn, 12) != Empty; }

// Recomputes previewBoard, previewChainCount and previewScore.
void updatePreview(GameState& g);
