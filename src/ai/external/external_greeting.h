#pragma once
// The greeting of an external AI read once, apart from any decision: the program is started,
// says hello with its name (and, in version 2, declares its options), and is told to quit.
// Tools that name an AI after what the program calls itself (--ai-cmd) ask this before any game.
#include <string>
#include <vector>

#include "ai/external/external_ai_spec.h"
#include "ai/external/external_options.h"

struct ExternalGreeting {
  bool ok = false;
  bool started = false;                 // whether the program could be started at all
  std::string name;                     // ok: the NAME of "hello 1 NAME", spaces around it trimmed
  std::string fault;                    // not ok: what went wrong, as the console tells a fault
  std::vector<std::string> errorLines;  // the first lines the program wrote on standard error
  std::vector<OptionDeclaration> options;        // ok: the options declared
  std::vector<std::string> ignoredDeclarations;  // ok: why each other "option" line was ignored
};

// Starts `entry.command`, says "hello 1" and waits at most entry.timeoutMs for the whole greeting
// (log and blank lines in it are passed over), then says quit and stops the program.
ExternalGreeting readExternalGreeting(const ExternalAiSpec& entry);
