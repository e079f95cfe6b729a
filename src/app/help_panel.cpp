#include "app/help_panel.h"

#include <array>

#include "platform/kit.h"

namespace {

constexpr int PanelOpacity = 128;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

struct KeyRow {
  int y;
  const char* key;
  const char* description;
};

// The panel's own text, not the key table's: it pairs keys on one line, lists P, which is not
// bound, and leaves out D and the position keys. The key texts keep their trailing blanks; the
// description column has its own x, so they do not move anything.
constexpr std::array<KeyRow, 13> KeyRows{{
    {90, "[←][→] ", ": 移動"},
    {110, "[↓]     ", ": 設置"},
    {130, "[Z]      ", ": 左回転"},
    {150, "[X]      ", ": 右回転"},
    {170, "[↑][P]  ", ": 1手戻る"},
    {190, "[F]      ", ": 1手進む"},
    {210, "[0-5]    ", ": 選択色の切り替え"},
    {230, "[R]      ", ": リトライ"},
    {250, "[T]      ", ": 初期化"},
    {270, "[S]      ", ": セーブ"},
    {290, "[C]      ", ": AI実行"},
    {310, "[-][+]   ", ": NEXT表示数増減"},
    {340, "[F1]     ", ": Help表示/非表示"},
}};

}  // namespace

void drawHelpPanel() {
  // Two white fills at half opacity: the inner area ends about three-quarters white and
  // the 5-pixel frame around it about half white.
  kit::setBlend(PanelOpacity);
  kit::drawRect(25, 50, 615, 430, White, true);
  kit::drawRect(30, 55, 610, 425, White, true);
  kit::setBlend(0);

  kit::drawText(60, 70, Black, "操作一覧");
  for (const KeyRow& row : KeyRows) {
    kit::drawText(80, row.y, Black, row.key);
    kit::drawText(170, row.y, Black, row.description);
  }
  kit::drawText(80, 370, Black, "シミュレータ上に.repファイルをD&Dでロード");
  kit::drawText(80, 390, Black, "AIの開発方法はreadme.txt参照");
}
