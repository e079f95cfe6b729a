#pragma once
// The status line of the chain playback under the scores: shown only when a chain is paused or
// the pace is not ×1, so the default screen is unchanged.
#include "app/chain_playback.h"
#include "game/game_state.h"

// "一時停止" and/or "速度×N", or "" when neither applies.
const char* playbackStatusText(const ChainPlayback& p, const GameState& g);

// Draws that text below the total score.
void drawPlaybackStatus(const ChainPlayback& p, const GameState& g);
