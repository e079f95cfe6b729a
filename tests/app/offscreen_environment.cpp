// Starts the offscreen kit once for the whole test program.
#include "support/offscreen_kit.h"

namespace {
[[maybe_unused]] const ::testing::Environment* const offscreenKit =
    ::testing::AddGlobalTestEnvironment(new OffscreenKit);
}  // namespace
