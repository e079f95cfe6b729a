#pragma once
// An external AI as the registry knows it: the name the selector shows, the program with its
// arguments (run without a shell, in the simulator's working directory), how long one answer
// may take and the values it sets for the program's options.
#include <string>
#include <vector>

inline constexpr int DefaultExternalTimeoutMs = 5000;
inline constexpr int MaxExternalTimeoutMs = 600000;

// A value for one of the options a program declares in its greeting (external_options.h).
// It is clamped to the option's range, and rounded for an int option, when it is sent.
struct OptionSetting {
  std::string name;
  double value = 0;
  bool operator==(const OptionSetting&) const = default;
};

struct ExternalAiSpec {
  std::string name;
  std::vector<std::string> command;  // program first; a name without '/' is looked up in PATH
  int timeoutMs = DefaultExternalTimeoutMs;
  // Options left out run at the program's defaults; one the program does not declare is told
  // once on the console and ignored.
  std::vector<OptionSetting> settings;
};
