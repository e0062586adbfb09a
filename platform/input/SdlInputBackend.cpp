#include "platform/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/SdlWindow.h"
#include "platform/input/InputState.h"
#include "platform/input/SdlEventTranslator.h"

namespace VornEngine {

struct SdlInputBackend::Feed {
  SdlEventTranslator translator;
  InputState& state;
};

// ---- Construction ----

SdlInputBackend::SdlInputBackend(SdlWindow& window, InputState& state)
    : m_feed(std::make_shared<Feed>(Feed{SdlEventTranslator(), state})) {
  // Each touch must reach the UI once, as a touch, never also as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::weak_ptr<Feed> feed = m_feed;
  window.SetRawEventHook([feed](const SDL_Event& event) {
    if (std::shared_ptr<Feed> alive = feed.lock()) alive->translator.Translate(event, alive->state);
  });
}

// The window may already be closed here (the engine closes it while tearing down), so nothing touches it; the
// cursor is freed only while SDL's video still runs, as SDL frees every cursor when it stops.
SdlInputBackend::~SdlInputBackend() {
  if (m_cursor && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeCursor(m_cursor);
}

// ---- IInputBackend ----

bool SdlInputBackend::DirectTouchScreenPresent() const {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

void SdlInputBackend::SetTextInputActive(bool active) {
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

std::string SdlInputBackend::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result(text);
  SDL_free(text);
  return result;
}

void SdlInputBackend::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// ---- Cursor ----

void SdlInputBackend::ShowCursor(const CursorState& cursor) {
  Texture2D* texture = cursor.texture.Get();
  SDL_Cursor* shown = nullptr;
  if (texture && cursor.mode == CursorMode::Auto) {
    int width = texture->Width();
    int height = texture->Height();
    std::vector<Color32> texels = texture->GetPixels32();
    // Texture rows run bottom-up, a cursor image's top-down.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color32& texel = texels[static_cast<std::size_t>(height - 1 - y) * width + x];
        std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        out[0] = texel.r;
        out[1] = texel.g;
        out[2] = texel.b;
        out[3] = texel.a;
      }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
      shown = SDL_CreateColorCursor(surface, static_cast<int>(cursor.hotspot.x), static_cast<int>(cursor.hotspot.y));
      SDL_FreeSurface(surface);
    }
    // The arrow is still a working cursor, so a refusal costs only the look.
    if (!shown) Debug::LogWarning(std::string("The cursor image could not be shown: ") + SDL_GetError());
  }
  SDL_SetCursor(shown ? shown : SDL_GetDefaultCursor());
  SDL_ShowCursor(texture && cursor.mode == CursorMode::ForceSoftware ? SDL_DISABLE : SDL_ENABLE);
  if (m_cursor) SDL_FreeCursor(m_cursor);
  m_cursor = shown;
}

}  // namespace VornEngine
