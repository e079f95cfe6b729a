#pragma once
// The translucent key list shown over the screen while help is on.
void drawHelpPanel();
