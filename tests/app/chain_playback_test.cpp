// Pausing, stepping and the pace of a playing chain: the half-steps and the scores are those
// of the normal pace, only the frames between them change, and a pause stops none of the
// every-state keys.
#include "app/chain_playback.h"

#include <gtest/gtest.h>

#include "app/playback_status.h"
#include "game/game_fixture.h"
#include "screen_fixture.h"
#include "support/quiet_console.h"

namespace {

class ChainPlaybackTest : public ::testing::Test {
 protected:
  // A game one move in, its pair armed over a two-step chain (40 then 320 points), in an App
  // of its own.
  static App armedGame() {
    App app{quietConsole()};
    newGame(app.game);
    dropAndSettle(app);
    armTwoStepChain(app.game);
    return app;
  }
};

// What a key may change in the game and the window settings, compared as a whole.
struct Visible {
  std::int32_t stepState, moveIndex, redoLimit, chainCount, chainScore, totalScore, nextCount;
  bool helpVisible;
  CellCode editColor;
  Board board;
  bool operator==(const Visible&) const = default;
};

Visible visibleOf(const GameState& g, const WindowSettings& s = {}) {
  return {g.stepState,  g.moveIndex,   g.redoLimit, g.chainCount, g.chainScore, g.totalScore,
          s.nextCount, s.helpVisible, s.editColor, g.board};
}

TEST_F(ChainPlaybackTest, EachPaceSpacesTheSameHalfStepsByItsFactor) {
  struct Case {
    int tabPresses;  // from ×1
    int framesFromFirstVanishToSettle;
  };
  // Three waits of 20 frames at ×1 separate the first vanish from the settle.
  const Case cases[] = {{0, 60}, {1, 30}, {2, 240}, {3, 120}, {4, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabPresses << " presses of Tab");
    App app = armedGame();
    GameState& g = app.game;
    for (int i = 0; i < c.tabPresses; ++i) playFrame(app, pressing({Key::Tab}));
    playFrame(app, pressing({Key::DownArrow}));
    int frames = 0;
    while (g.chainCount == 0) playFrame(app, InputState{});
    while (g.stepState != Control && frames < 1000) {
      playFrame(app, InputState{});
      ++frames;
    }
    EXPECT_EQ(frames, c.framesFromFirstVanishToSettle);
    EXPECT_EQ(g.totalScore, 360);
    EXPECT_EQ(g.history[g.moveIndex].totalScore, 360);
  }
}

TEST_F(ChainPlaybackTest, WhilePausedNothingPlaysAndEachStepIsOneHalfStep) {
  App app = armedGame();
  GameState& g = app.game;
  playFrame(app, pressing({Key::DownArrow}));
  playFrame(app, pressing({Key::Space}));
  ASSERT_EQ(g.stepState, VanishWait);
  const Visible atPause = visibleOf(g);
  playIdleFrames(app, 500);
  EXPECT_EQ(visibleOf(g), atPause);

  struct Half {
    std::int32_t stepState, chainCount, chainScore, totalScore;
  };
  const Half halves[] = {
      {FallWait, 1, 40, 0},       // the reds vanish
      {VanishWait, 1, 40, 0},     // the blue falls beside the blues
      {FallWait, 2, 360, 0},      // the blues vanish
      {Control, 2, 360, 360},     // nothing fires again: the turn settles
  };
  const int movesBefore = g.moveIndex;
  for (const Half& h : halves) {
    SCOPED_TRACE(testing::Message() << "state " << h.stepState << ", chain " << h.chainCount);
    playFrame(app, pressing({Key::Period}));
    EXPECT_EQ(g.stepState, h.stepState);
    EXPECT_EQ(g.chainCount, h.chainCount);
    EXPECT_EQ(g.chainScore, h.chainScore);
    EXPECT_EQ(g.totalScore, h.totalScore);
    const Visible afterStep = visibleOf(g);
    playIdleFrames(app, 100);  // still paused until the settle, then a pair waits for keys
    EXPECT_EQ(visibleOf(g), afterStep);
  }
  EXPECT_EQ(g.moveIndex, movesBefore + 1);
  EXPECT_FALSE(app.chainPlayback.paused) << "the pause ends with its chain";
}

TEST_F(ChainPlaybackTest, PauseAndStepDoNothingWithThePairUnderControl) {
  App app = armedGame();
  GameState& g = app.game;
  const Visible before = visibleOf(g);
  playFrame(app, pressing({Key::Space}));
  playFrame(app, pressing({Key::Period}));
  EXPECT_FALSE(app.chainPlayback.paused);
  EXPECT_EQ(visibleOf(g), before);
  // The next drop plays at once, not paused.
  playFrame(app, pressing({Key::DownArrow}));
  playIdleFrames(app, 20);
  EXPECT_EQ(g.chainCount, 1);
}

TEST_F(ChainPlaybackTest, ResumingGoesOnFromWhereThePauseStopped) {
  App app = armedGame();
  GameState& g = app.game;
  playFrame(app, pressing({Key::DownArrow}));
  playIdleFrames(app, 10);
  playFrame(app, pressing({Key::Space}));  // 11 of the 20 ticks counted
  playIdleFrames(app, 300);
  playFrame(app, pressing({Key::Space}));
  playIdleFrames(app, 8);
  EXPECT_EQ(g.chainCount, 0);
  playIdleFrames(app, 1);
  EXPECT_EQ(g.chainCount, 1) << "the wait goes on with the 9 ticks left";
}

// Every every-state key does on a paused chain what it does on a playing one; the keys that
// bring a pair back under control end the pause with the chain.
TEST_F(ChainPlaybackTest, EveryStateKeysActOnAPausedChainAsOnAPlayingOne) {
  struct Case {
    const char* name;
    int key;
    bool stillPaused;
  };
  const Case cases[] = {
      {"T", Key::T, false},       {"R", Key::R, false},         {"↑", Key::UpArrow, false},
      {"F1", Key::F1, true},      {"3", Key::Num3, true},       {"keypad 5", Key::Pad5, true},
      {"keypad +", Key::PadPlus, true}, {"−", Key::Minus, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same chain just after its first vanish (a full wait ahead), once playing, once paused.
    App playing = armedGame();
    playFrame(playing, pressing({Key::DownArrow}));
    while (playing.game.chainCount == 0) playFrame(playing, InputState{});
    App paused = playing;

    playFrame(playing, pressing({c.key}));
    playFrame(paused, pressing({Key::Space}));
    ASSERT_TRUE(paused.chainPlayback.paused);
    playFrame(paused, pressing({c.key}));

    EXPECT_EQ(visibleOf(paused.game, paused.settings), visibleOf(playing.game, playing.settings));
    EXPECT_EQ(paused.chainPlayback.paused, c.stillPaused);
  }
}

TEST_F(ChainPlaybackTest, StatusShowsOnlyWhenPausedOrNotAtNormalPace) {
  App app = armedGame();
  GameState& g = app.game;
  ChainPlayback& p = app.chainPlayback;
  EXPECT_STREQ(playbackStatusText(p, g), "");
  p.paused = true;  // a pause left over with no chain playing is not shown
  EXPECT_STREQ(playbackStatusText(p, g), "");
  g.stepState = FallWait;
  EXPECT_STREQ(playbackStatusText(p, g), "一時停止");
  const char* const paused[] = {"一時停止 速度×2", "一時停止 速度×1/4", "一時停止 速度×1/2", "一時停止"};
  for (const char* text : paused) {
    cyclePace(p);
    EXPECT_STREQ(playbackStatusText(p, g), text);
  }
  p.paused = false;
  cyclePace(p);
  EXPECT_STREQ(playbackStatusText(p, g), "速度×2");
}

using PlaybackStatusScreenTest = ScreenTest;

TEST_F(PlaybackStatusScreenTest, StatusLineStandsBetweenTheScoresAndTheSelector) {
  // The box under 合計得点 and above the selector: empty by default, text when not at ×1.
  const auto statusPixels = [] { return pixelsOtherThan(280, 218, 460, 242, 0x000000); };
  redraw();
  EXPECT_EQ(statusPixels(), 0);
  cyclePace(app.chainPlayback);
  redraw();
  EXPECT_GT(statusPixels(), 0);
}

}  // namespace
