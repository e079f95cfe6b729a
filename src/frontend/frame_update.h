#pragma once
// The game's per-frame update on the program's game and input records: timer, dropped
// file, mouse and on-screen controls, the every-state commands, then the step machine.
void frameUpdate();
