// Starts the offscreen kit once for the whole test program.
#include <gtest/gtest.h>

#include "kit/kit.h"

namespace {

class OffscreenKit : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(kit::startOffscreen(), 0); }
  void TearDown() override { kit::shutdown(); }
};

[[maybe_unused]] const ::testing::Environment* const offscreenKit =
    ::testing::AddGlobalTestEnvironment(new OffscreenKit);

}  // namespace
