/*
 * Holds the one input record, zeroed and built on first use.
 */
#include "game/input_state.h"

InputState& theInput() {
  static InputState input;
  return input;
}
