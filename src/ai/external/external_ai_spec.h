#pragma once
// An external AI as the registry knows it: the name the selector shows, the program with its
// arguments (run without a shell, in the simulator's working directory) and how long one
// answer may take.
#include <string>
#include <vector>

inline constexpr int DefaultExternalTimeoutMs = 5000;
inline constexpr int MaxExternalTimeoutMs = 600000;

struct ExternalAiSpec {
  std::string name;
  std::vector<std::string> command;  // program first; a name without '/' is looked up in PATH
  int timeoutMs = DefaultExternalTimeoutMs;
};
