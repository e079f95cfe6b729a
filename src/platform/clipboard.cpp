// The clipboard: SDL's for the window, a string in memory for the offscreen back end.
#include "platform/context.h"
#include "platform/kit.h"

// Last: the X11 headers it brings define names such as None and Window as macros and types.
#include <SDL_syswm.h>

namespace kit {

using detail::context;

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// SDL hands the clipboard over as a C string, which a NUL byte in it ends early. Under X11 the
// text is asked for here too, into a property of the window, whose length is the whole text's.
// SDL answers for the window itself while the wait pumps its events. Where that does not work
// (no X11, no owner, an owner that does not answer within a second or sends it in pieces),
// SDL's string stands.
constexpr const char* PasteProperty = "TOKOKUPURO_PASTE";
constexpr Uint32 PasteWaitMs = 1000;

std::optional<std::string> wholeClipboardText() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(context().window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  const Window window = info.info.x11.window;
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  if (XGetSelectionOwner(display, clipboard) == None) return std::nullopt;
  const Atom property = XInternAtom(display, PasteProperty, False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XDeleteProperty(display, window, property);
  XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
  XFlush(display);

  std::optional<std::string> text;
  const Uint32 start = SDL_GetTicks();
  do {
    SDL_PumpEvents();
    Atom type = None;
    int format = 0;
    unsigned long items = 0, bytes = 0;
    unsigned char* data = nullptr;
    // A length of 0 reads nothing and tells the size.
    if (XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &bytes,
                           &data) != Success)
      break;
    if (data) XFree(data);
    if (type == None) {
      SDL_Delay(2);
      continue;
    }
    unsigned long left = 0;
    data = nullptr;
    if (type == utf8 && format == 8 &&
        XGetWindowProperty(display, window, property, 0, static_cast<long>(bytes / 4 + 1), False, utf8, &type,
                           &format, &items, &left, &data) == Success &&
        data && left == 0)
      text.emplace(reinterpret_cast<const char*>(data), items);
    if (data) XFree(data);
    break;
  } while (SDL_GetTicks() - start < PasteWaitMs);
  XDeleteProperty(display, window, property);
  return text;
}
#else
std::optional<std::string> wholeClipboardText() { return std::nullopt; }
#endif

}  // namespace

int setClipboardText(const std::string& text) {
  if (!detail::started()) return -1;
  if (detail::offscreen()) {
    context().clipboard = text;
    return 0;
  }
  return SDL_SetClipboardText(text.c_str()) == 0 ? 0 : -1;
}

std::optional<std::string> clipboardText() {
  if (!detail::started()) return std::nullopt;
  std::string text;
  if (detail::offscreen()) {
    text = context().clipboard.value_or("");
  } else {
    if (std::optional<std::string> whole = wholeClipboardText()) {
      text = std::move(*whole);
    } else if (char* held = SDL_GetClipboardText()) {
      text = held;
      SDL_free(held);
    }
  }
  // SDL gives an empty string both for an empty clipboard and for one it cannot read.
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace kit
