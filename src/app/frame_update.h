#pragma once
// The game's per-frame update on the window's state: timer, dropped file, mouse and on-screen
// controls, the every-state commands, the step machine, then the position keys.
#include "app/app.h"

void frameUpdate(App& app);
