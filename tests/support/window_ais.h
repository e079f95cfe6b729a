#pragma once
// The window's AIs as its main hands them to the selector: here the built-in ones alone.
#include "ai/registry.h"
#include "app/mouse.h"

inline void handBuiltinAisToTheSelector() {
  static AiRegistry builtin;
  theAiSelector().ais = &builtin;
  theAiSelector().names = builtin.names();
}
