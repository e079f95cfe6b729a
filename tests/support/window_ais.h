#pragma once
// The window's AIs as its main hands them to the selector: here the built-in ones alone.
#include "ai/registry.h"
#include "app/mouse.h"

inline void handBuiltinAisToTheSelector(AiSelector& selector) {
  static AiRegistry builtin;
  selector.ais = &builtin;
  selector.names = builtin.names();
}
