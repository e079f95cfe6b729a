#pragma once
// One turn: the drop, the chain steps played out by the step machine, the settle that
// brings on the next pair, and the preview of dropping the current pair where it stands.
#include "game/game_state.h"

// Writes the current pair at its cells (overwriting), lets it fall, records the placement
// and either starts the chain (VanishWait) or settles at once.
void dropPair(GameState& g);

// One vanish pass on the live board, scored with chainCount as the step index.
void chainStep(GameState& g);

// Ends the turn: clears row 14, stores the snapshot, advances the move index and brings
// the next pair on at the spawn position.
void settleTurn(GameState& g);

// The first step of every frame: one frame less to wait for the next chain step.
void countDownStepTimer(GameState& g);

// The step machine's half of the frame update: the next half-step of a playing chain.
void advanceChain(GameState& g);

// Recomputes previewBoard, previewChainCount and previewScore.
void updatePreview(GameState& g);
