/*
 * Keeps the one process-wide Context, constructed on first use.
 */
#include "platform/context.h"

namespace kit::detail {

Context& context() {
  static Context c;
  return c;
}

}  // namespace kit::detail
