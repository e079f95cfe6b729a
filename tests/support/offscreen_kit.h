#pragma once
// The offscreen kit, started once for a whole test program: register it in one source file,
//
//   const ::testing::Environment* const offscreenKit = ::testing::AddGlobalTestEnvironment(new OffscreenKit);
#include <gtest/gtest.h>

#include "platform/kit.h"

class OffscreenKit : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(kit::startOffscreen(), 0); }
  void TearDown() override { kit::shutdown(); }
};
