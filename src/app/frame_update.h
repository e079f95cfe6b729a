#pragma once
// The game's per-frame update on the program's game and input records: timer, dropped
// file, mouse and on-screen controls, the every-state commands, the step machine, then the
// position keys.
void frameUpdate();
