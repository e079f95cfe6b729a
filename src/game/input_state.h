#pragma once
// Frames each key and mouse button has been held, sampled once per frame. Key codes are
// DirectInput keyboard scan codes; a command runs when its counter equals 1, on the first
// frame of each press: also of a press released before the frame began, and of one after a
// release that no frame saw. Presses that came faster than the frames wait for the frames
// after, one a frame, so that none is lost and none counted twice.
#include <array>
#include <cstdint>

struct InputState {
  std::array<std::int32_t, 256> keyFrames{};
  std::int32_t mouseLeftFrames = 0;
  std::int32_t mouseRightFrames = 0;
  // Presses seen and not yet given a frame of their own.
  std::array<std::int32_t, 256> waitingKeyPresses{};
  std::int32_t waitingLeftPresses = 0;
  std::int32_t waitingRightPresses = 0;

  bool pressed(int key) const { return keyFrames[key] == 1; }
};

// Key codes the program binds (DirectInput scan codes).
namespace Key {
inline constexpr int Num1 = 0x02, Num2 = 0x03, Num3 = 0x04, Num4 = 0x05, Num5 = 0x06, Num0 = 0x0B;
inline constexpr int Minus = 0x0C;
inline constexpr int R = 0x13, T = 0x14, S = 0x1F, D = 0x20, F = 0x21;
inline constexpr int Z = 0x2C, X = 0x2D, C = 0x2E;
inline constexpr int W = 0x11, Y = 0x15, V = 0x2F;  // the position keys (app)
inline constexpr int F1 = 0x3B;
inline constexpr int Tab = 0x0F, A = 0x1E, Period = 0x34, Space = 0x39;  // chain playback and overlay (app)
inline constexpr int L = 0x26;                                             // the log strip (app)
inline constexpr int Pad7 = 0x47, Pad8 = 0x48, Pad9 = 0x49, PadMinus = 0x4A;
inline constexpr int Pad4 = 0x4B, Pad5 = 0x4C, Pad6 = 0x4D, PadPlus = 0x4E;
inline constexpr int Pad1 = 0x4F, Pad2 = 0x50, Pad3 = 0x51, Pad0 = 0x52;
inline constexpr int UpArrow = 0xC8, LeftArrow = 0xCB, RightArrow = 0xCD, DownArrow = 0xD0;
}  // namespace Key
