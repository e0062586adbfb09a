#pragma once
// An OpenGL 3.3 core context the GL device draws with: offscreen (EglContext) or on the window (SdlGlContext).

#include <string>

namespace VornEngine {

class GlContext {
 public:
  virtual ~GlContext() = default;

  // ---- Use ----
  virtual void MakeCurrent() = 0;
  // Whether there is a window to show the screen target on; offscreen contexts have none.
  virtual bool HasWindow() const = 0;
  // The window's drawable in pixels; 0 x 0 offscreen.
  virtual void DrawableSize(int& width, int& height) const = 0;
  // Shows what was drawn into the default framebuffer; nothing offscreen.
  virtual void SwapBuffers() = 0;
};

}  // namespace VornEngine
