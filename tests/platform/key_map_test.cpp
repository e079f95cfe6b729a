/*
 * Checks the translation from SDL scancodes to the DirectInput key codes that the game's key names
 * stand for. One test compares a fixed table of keys with the translation and pins some of the
 * names to literal numbers. The other walks the whole scancode range for codes used twice, then
 * tries values that have no code.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "game/input_state.h"
#include "platform/kit.h"

namespace {

struct KeyCase {
  SDL_Scancode scancode;
  int code;
};

// Every key the game binds, plus the rest of the keypad, by the code the game expects.
const KeyCase BoundKeys[] = {
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_1, Key::Num1},
    {SDL_SCANCODE_2, Key::Num2},
    {SDL_SCANCODE_3, Key::Num3},
    {SDL_SCANCODE_4, Key::Num4},
    {SDL_SCANCODE_5, Key::Num5},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_KP_0, Key::Pad0},
    {SDL_SCANCODE_KP_1, Key::Pad1},
    {SDL_SCANCODE_KP_2, Key::Pad2},
    {SDL_SCANCODE_KP_3, Key::Pad3},
    {SDL_SCANCODE_KP_4, Key::Pad4},
    {SDL_SCANCODE_KP_5, Key::Pad5},
    {SDL_SCANCODE_KP_6, Key::Pad6},
    {SDL_SCANCODE_KP_7, Key::Pad7},
    {SDL_SCANCODE_KP_8, Key::Pad8},
    {SDL_SCANCODE_KP_9, Key::Pad9},
    {SDL_SCANCODE_KP_PLUS, Key::PadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::PadMinus},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
};

TEST(KeyMap, MapsEveryBoundKeyToItsDirectInputCode) {
  for (const auto& [scancode, code] : BoundKeys) {
    EXPECT_EQ(kit::directInputCode(scancode), code) << SDL_GetScancodeName(scancode);
  }
  // The codes the game binds, written out once more against the Key names.
  EXPECT_EQ(Key::Pad0, 0x52);
  EXPECT_EQ(Key::PadPlus, 0x4E);
  EXPECT_EQ(Key::PadMinus, 0x4A);
  // The arrow codes lie above 0x7F, so they need an int or an unsigned byte; in a signed byte they
  // would turn negative and miss their place in a key table.
  EXPECT_EQ(Key::UpArrow, 0xC8);
  EXPECT_EQ(Key::DownArrow, 0xD0);
  EXPECT_EQ(Key::LeftArrow, 0xCB);
  EXPECT_EQ(Key::RightArrow, 0xCD);
}

TEST(KeyMap, NoTwoKeysShareACodeAndUnknownKeysHaveNone) {
  std::map<int, int> scancodeOfCode;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const int code = kit::directInputCode(scancode);
    // Zero means that the key has no code. Many scancodes may share it, so it must not enter the
    // map as a duplicate.
    if (code == 0) continue;
    // Codes index the 256-entry arrays filled by readKeys, so 255 is the highest usable one.
    EXPECT_LT(code, 256);
    // emplace keeps the first entry when the code is already present, so on a clash the iterator
    // still names the earlier key for the message.
    const auto [it, fresh] = scancodeOfCode.emplace(code, scancode);
    EXPECT_TRUE(fresh) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)) << " and "
                       << SDL_GetScancodeName(static_cast<SDL_Scancode>(it->second)) << " share 0x"
                       << std::hex << code;
  }
  // Every letter, digit and function key has a code.
  for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_0; ++s) EXPECT_NE(kit::directInputCode(s), 0) << s;
  // SDL numbers F1 to F12 consecutively, just as A to Z, 1 to 9 and then 0 form one run in the
  // loop above.
  for (int s = SDL_SCANCODE_F1; s <= SDL_SCANCODE_F12; ++s) EXPECT_NE(kit::directInputCode(s), 0) << s;
  EXPECT_EQ(kit::directInputCode(SDL_SCANCODE_UNKNOWN), 0);
  // Values just outside either end of the scancode range must give 0 too, not read beyond a table.
  EXPECT_EQ(kit::directInputCode(-1), 0);
  EXPECT_EQ(kit::directInputCode(SDL_NUM_SCANCODES), 0);
}

}  // namespace
