/*
 * Picks a fixed label from the playback's pause flag and pace, and draws it only when it is not
 * empty.
 */
#include "app/playback_status.h"

#include <array>

#include "platform/kit.h"

namespace {

constexpr int StatusLeft = 280;
constexpr int StatusTop = 222;  // under 合計得点, above the AI selector
constexpr std::uint32_t StatusColor = 0xAAAAAA;

}  // namespace

const char* playbackStatusText(const ChainPlayback& p, const GameState& g) {
  // Both tables are indexed by p.pace, so their entries must keep the order of PaceQuarters.
  static constexpr std::array<const char*, PaceQuarters.size()> PaceText{"速度×1/4", "速度×1/2", "", "速度×2"};
  static constexpr std::array<const char*, PaceQuarters.size()> PausedText{
      "一時停止 速度×1/4", "一時停止 速度×1/2", "一時停止", "一時停止 速度×2"};
  // In Control a set pause flag is ignored and the pace text stands alone.
  const bool paused = p.paused && g.stepState != Control;
  return paused ? PausedText[p.pace] : PaceText[p.pace];
}

void drawPlaybackStatus(const ChainPlayback& p, const GameState& g) {
  const char* text = playbackStatusText(p, g);
  if (*text != '\0') kit::drawText(StatusLeft, StatusTop, StatusColor, text);
}
