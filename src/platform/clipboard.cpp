// The clipboard: SDL's for the window, a string in memory for the offscreen back end.
#include "platform/context.h"
#include "platform/kit.h"

namespace kit {

using detail::context;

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
  } else if (char* held = SDL_GetClipboardText()) {
    text = held;
    SDL_free(held);
  }
  // SDL gives an empty string both for an empty clipboard and for one it cannot read.
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace kit
