#pragma once
// The platform layer: the only code that talks to SDL. One function per operation the
// program needs. Two back ends behind the same functions: a real window, and an offscreen
// 640 x 480 surface drawn by the same software renderer, with scripted input and a
// settable clock, for tests. Operations report 0 for success and -1 for failure.
// The drawing surface (the canvas) is the 640 x 480 picture, or taller when the program adds
// a strip below it (setCanvasHeight); the picture's own pixels never move.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kit {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// Packed 0xRRGGBB colour from its parts.
constexpr std::uint32_t rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}

// --- start and shut-down -------------------------------------------------------------
// Opens the window at `scale` times 640 x 480 with the UTF-8 title (resizable, keeps
// running while inactive, accepts dropped files) and loads the font. Prints the reason on
// standard error and returns -1 when there is no display or no usable Japanese font.
int startWindow(const char* title, int scale = 1);
// The offscreen back end: same renderer and font, no display needed.
int startOffscreen();
void shutdown();
bool isOffscreen();
// Makes the back buffer the drawing target; 0, or -1 when nothing is started.
int selectBackBuffer();
// Dropped files are listed only while this is on; the window starts with it off, the
// offscreen back end with it on.
void acceptDroppedFiles(bool on);

// --- canvas ------------------------------------------------------------------------------
inline constexpr int MaxCanvasHeight = 2 * ScreenHeight;
// Makes the canvas 640 x `height` (ScreenHeight..MaxCanvasHeight): a new back buffer, black,
// and the window (or the scripted window size) resized to the canvas at the scale factor it
// showed before, so that the picture stays as large and the added rows show below it. 0, or
// -1 when nothing is started or the height is out of range.
int setCanvasHeight(int height);
int canvasHeight();

// --- frame -----------------------------------------------------------------------------
// Handles pending window events; 0 to go on, non-zero once the window is being closed.
int pumpMessages();
// Clears the back buffer to black.
int clearScreen();
// Shows the back buffer (window) or keeps it for reading (offscreen).
void present();

// --- drawing (packed 0xRRGGBB colours) ---------------------------------------------------
// Rectangle from (x1, y1) to (x2, y2), the right column and bottom row excluded, so that
// rectangles sharing an edge tile without gaps or overlaps. fill = false draws its outline.
void drawRect(int x1, int y1, int x2, int y2, std::uint32_t color, bool fill);
void fillEllipse(int cx, int cy, int rx, int ry, std::uint32_t color);
void drawLine(int x1, int y1, int x2, int y2, std::uint32_t color, int thickness);
void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint32_t color);
// UTF-8 text, its top-left corner at (x, y), in the 16-pixel font.
void drawText(int x, int y, std::uint32_t color, const std::string& text);
// The same, cut off at x = right (that column and all to its right are left as they were).
void drawTextClipped(int x, int y, std::uint32_t color, const std::string& text, int right);
void drawTextF(int x, int y, std::uint32_t color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The width in pixels that drawText gives `text`; 0 for empty text or when nothing is started.
int textWidth(const std::string& text);
// Alpha blending with opacity 1..255 for the following drawing; 0 switches it off.
void setBlend(int alpha);

// --- input -----------------------------------------------------------------------------
// keys[k] = 1 while the key with DirectInput scan code k is down, else 0.
void readKeys(std::uint8_t keys[256]);
// Mouse position in canvas pixels (0..639 x 0..479 over the picture, whatever the window's
// size; rows from 480 on over a strip below it); -1 on failure.
int mousePosition(int& x, int& y);
// Bit 0 left button, bit 1 right button.
int mouseButtons();
// Mouse wheel notches turned since the last call (positive away from the user), then 0.
int takeMouseWheel();
// Presses seen in the event queue since the last call, then 0: a key or button pressed and
// released again before the program reads the state above still counts. Key repeats do not.
struct Presses {
  std::array<std::int32_t, 256> keys{};  // by DirectInput scan code
  std::int32_t left = 0;
  std::int32_t right = 0;
};
Presses takePresses();

// --- scaling -----------------------------------------------------------------------------
// Where a canvas 640 pixels wide and `canvasHeight` tall sits in a window of the given size:
// the largest whole factor that fits (at least 1) and the top-left corner that centres it.
struct Viewport {
  int scale = 1;
  int x = 0;
  int y = 0;
};
Viewport viewportFor(int windowWidth, int windowHeight, int canvasHeight = ScreenHeight);

// --- time ------------------------------------------------------------------------------
// Milliseconds as a non-negative 31-bit count.
std::int32_t millis();
void sleepMs(int ms);

// --- dropped files ---------------------------------------------------------------------
// The most recently dropped path, removed from the list; nullopt when the list is empty.
std::optional<std::string> takeDroppedFile();
void clearDroppedFiles();

// --- clipboard ---------------------------------------------------------------------------
// UTF-8 text on the desktop's clipboard (the X CLIPBOARD selection under X11), shared with
// other programs; the offscreen back end keeps its own in memory. 0 or -1.
int setClipboardText(const std::string& text);
// The clipboard's text; nullopt when it holds no text or cannot be read.
std::optional<std::string> clipboardText();

// --- offscreen scripting (tests) ---------------------------------------------------------
// Going down counts a press, as does a button going down in scriptMouse.
void scriptKey(int directInputCode, bool down);
// (x, y) in window pixels of the window size set below (640 x 480 at start; setCanvasHeight
// changes it as it changes a real window).
void scriptMouse(int x, int y, int buttons);
void scriptWheel(int steps);
void scriptWindowSize(int width, int height);
void scriptDrop(const std::string& path);
void scriptClose();
void setClock(std::int32_t ms);
// Total milliseconds the program asked to sleep since start (the offscreen sleep only records).
std::int64_t sleptMs();
// The back buffer pixel at (x, y) as 0xRRGGBB (0 outside the canvas).
std::uint32_t pixel(int x, int y);
// Writes the back buffer, the whole canvas, as a BMP (or PNG when the name ends in .png); 0 or -1.
int saveScreenshot(const std::string& path);

// --- key map ---------------------------------------------------------------------------
// DirectInput scan code for an SDL scancode, 0 when the key has none.
int directInputCode(int sdlScancode);

}  // namespace kit
