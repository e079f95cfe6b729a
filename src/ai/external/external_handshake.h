#pragma once
// The greeting of an external AI, read the same way when a decision starts the program and
// when a tool starts it once to learn its name: after "hello 1" the program answers
// "hello 1 NAME", or "hello 2 NAME", its option declarations and "ready".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/external/child_process.h"
#include "ai/external/external_options.h"

struct Handshake {
  int version = 0;
  std::string name;                        // as the hello line gives it
  std::vector<OptionDeclaration> options;  // the declarations that hold, in order
  std::vector<std::string> problems;       // one line for each declaration ignored, escaped
};

// Why a greeting failed, in the words the console tells a fault with. With `mayHaveEnded`,
// `what` follows how the program ended, or "closed its output" when it had to be killed.
struct HandshakeFault {
  std::string what;
  bool mayHaveEnded = false;
};

// The most lines a greeting may take, log lines and declarations together.
inline constexpr int MaxGreetingLines = 10000;

// Reads the greeting of `child`, which has been sent "hello 1", until `deadline` (which is
// `timeoutMs` from when it was sent). Log lines go to `logLine`, standard error to `errors`.
std::optional<HandshakeFault> readHandshake(ChildProcess& child, ChildProcess::Clock::time_point deadline,
                                            int timeoutMs, const ChildProcess::ErrorLineSink& errors,
                                            const std::function<void(std::string_view)>& logLine,
                                            Handshake& out);
