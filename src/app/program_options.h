#pragma once
// The program's command line: `tokokupuro [--scale N] [--log-panel]`. --scale N, N whole,
// 1..MaxScale, opens the window at N times 640 x 480 (it can be resized afterwards either way);
// --log-panel opens it with the log strip of the console's last lines below the picture.
#include <string>
#include <vector>

inline constexpr int MaxScale = 8;

struct ProgramOptions {
  int scale = 1;
  bool logPanel = false;
};

// Fills `options` from the arguments after the program name; false with `error` set to a
// one-line message for anything else.
bool parseProgramOptions(const std::vector<std::string>& args, ProgramOptions& options, std::string& error);

// The usage line printed after such a message.
std::string programUsage();
