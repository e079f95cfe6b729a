// The program's command line: the scale and log strip options and the refusals that print the
// usage.
#include "app/program_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramOptions, NoArgumentsIsScaleOneAndScaleTakesEveryWholeFactor) {
  ProgramOptions options;
  std::string error;
  ASSERT_TRUE(parseProgramOptions({}, options, error));
  EXPECT_EQ(options.scale, 1);
  EXPECT_FALSE(options.logPanel);
  // The same options object serves every pass, so from 2 on it still holds the previous factor and
  // a parse that left it alone would fail.
  for (int n = 1; n <= MaxScale; ++n) {
    ASSERT_TRUE(parseProgramOptions({"--scale", std::to_string(n)}, options, error)) << error;
    EXPECT_EQ(options.scale, n);
  }
}

// The number after --scale must be consumed as its value; otherwise "3" would be refused as an
// unknown argument.
TEST(ProgramOptions, LogPanelGoesWithScaleInEitherOrder) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--log-panel", "--scale", "3"},
                                               std::vector<std::string>{"--scale", "3", "--log-panel"}}) {
    // Fresh for each order, so the flag set by the first cannot satisfy the second.
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parseProgramOptions(args, options, error)) << error;
    EXPECT_TRUE(options.logPanel);
    EXPECT_EQ(options.scale, 3);
  }
}

TEST(ProgramOptions, RefusesWithAMessageNamingTheProblem) {
  // Each message is a fragment looked for anywhere in the error, so the wording around it may
  // change. In the last case --scale takes the next argument as its value even though that is an
  // option itself.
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
      {{"--log-panel=1"}, "unknown argument '--log-panel=1'"},
      {{"--scale", "--log-panel"}, "not '--log-panel'"},
  };
  for (const auto& c : cases) {
    ProgramOptions options;
    std::string error;
    EXPECT_FALSE(parseProgramOptions(c.args, options, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // The usage has to state the current upper limit, so it must follow a change of MaxScale.
  EXPECT_NE(programUsage().find(std::to_string(MaxScale)), std::string::npos);
}

}  // namespace
