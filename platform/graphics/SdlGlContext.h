#pragma once
// The app's OpenGL 3.3 core context on the engine's SDL2 window: 24-bit depth, double buffered, swap interval 1.
// Making it takes the window's presentation over from the engine (the window is made again with OpenGL).

#include <memory>

#include "platform/graphics/GlContext.h"

struct SDL_Window;

namespace VornEngine {

class SdlWindow;

class SdlGlContext final : public GlContext {
 public:
  // ---- Making ----
  // InvalidOperationException with SDL's reason when the window or the context cannot be made.
  static std::shared_ptr<SdlGlContext> OnWindow(SdlWindow& window);
  ~SdlGlContext() override;
  SdlGlContext(const SdlGlContext&) = delete;
  SdlGlContext& operator=(const SdlGlContext&) = delete;

  // ---- GlContext ----
  void MakeCurrent() override;
  bool HasWindow() const override { return true; }
  void DrawableSize(int& width, int& height) const override;
  void SwapBuffers() override;

 private:
  SdlGlContext(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

  SDL_Window* m_window;
  void* m_context;  // SDL_GLContext
};

}  // namespace VornEngine
