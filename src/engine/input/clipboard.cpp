/*
 * Uses the desktop's clipboard while the display is on screen, and a string in memory otherwise.
 */
#include "engine/input/clipboard.h"

#include "engine/render/display.h"
#include "engine/render/surface.h"
#include "platform/per_run.h"

namespace qm {
namespace {

std::string ownText;
const PerRun kReset{ownText};

}  // namespace

std::string Clipboard::Text() {
  if (!Display::IsOnScreen()) return ownText;
  // SDL hands over the text's memory, which has to go back through SDL_free.
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  ownText = text;
  if (Display::IsOnScreen()) SDL_SetClipboardText(text.c_str());
}

}  // namespace qm
