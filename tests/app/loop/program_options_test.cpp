// The program's command line: the scale option and the refusals that print the usage.
#include "app/program_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramOptions, NoArgumentsIsScaleOneAndScaleTakesEveryWholeFactor) {
  ProgramOptions options;
  std::string error;
  ASSERT_TRUE(parseProgramOptions({}, options, error));
  EXPECT_EQ(options.scale, 1);
  for (int n = 1; n <= MaxScale; ++n) {
    ASSERT_TRUE(parseProgramOptions({"--scale", std::to_string(n)}, options, error)) << error;
    EXPECT_EQ(options.scale, n);
  }
}

TEST(ProgramOptions, RefusesWithAMessageNamingTheProblem) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--scale"}, "--scale needs a number"},
      {{"--scale", "0"}, "not '0'"},
      {{"--scale", std::to_string(MaxScale + 1)}, "--scale takes a whole number from 1 to"},
      {{"--scale", "2x"}, "not '2x'"},
      {{"--scale", "-1"}, "not '-1'"},
      {{"--scale", ""}, "not ''"},
      {{"--zoom", "2"}, "unknown argument '--zoom'"},
      {{"--scale", "2", "extra"}, "unknown argument 'extra'"},
  };
  for (const auto& c : cases) {
    ProgramOptions options;
    std::string error;
    EXPECT_FALSE(parseProgramOptions(c.args, options, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_NE(programUsage().find(std::to_string(MaxScale)), std::string::npos);
}

}  // namespace
