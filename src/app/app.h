#pragma once
// The window's whole state in one record: the game, the input of this frame, the settings the
// user chose, the hover fields and the on-screen controls, the chain playback, the placements
// overlay, the log strip and the frame-rate meter, and the console its lines go to. main builds
// one on its console and hands it to the frame steps; tests and benchmarks build their own,
// each independent of the others.
#include "app/chain_playback.h"
#include "app/log_panel.h"
#include "app/main_loop.h"
#include "app/mouse.h"
#include "app/placement_overlay.h"
#include "app/screen_layout.h"
#include "app/window_settings.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "sys/console.h"

struct App {
  explicit App(Console& printsOn) : console(&printsOn) {}

  // Where the commands, the AIs and the loads print: main's console, or a test's capture.
  Console* console;
  GameState game;
  InputState input;
  WindowSettings settings;
  HoverFields hover;
  // The NEXT count's two buttons, side by side above the NEXT pairs.
  Button nextCountMinus{layout::NextLeft, 120, false, false, false, Minus};
  Button nextCountPlus{298, 120, false, false, false, Plus};
  AiSelector aiSelector;
  ChainPlayback chainPlayback;
  PlacementOverlay placementOverlay;
  LogPanel logPanel;
  FrameRateMeter frameRateMeter;
};
