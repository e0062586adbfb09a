#pragma once
// The offscreen OpenGL 3.3 core context of pixel tests and tools: EGL on Mesa, surfaceless when the driver offers
// it, else the default display with a 1 x 1 pbuffer. It needs no X11 or Wayland display, so it runs in CI.

#include <memory>
#include <string>

#include "platform/graphics/GlContext.h"

namespace VornEngine {

class EglContext final : public GlContext {
 public:
  // ---- Making ----
  // The process's one offscreen context, made on first use and kept until the process ends, so each engine's device
  // reuses it instead of starting EGL again. InvalidOperationException naming what failed and the packages that
  // provide offscreen GL (libegl-mesa0, libgl1-mesa-dri) when no context can be made.
  static std::shared_ptr<EglContext> Offscreen();
  ~EglContext() override;
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  // How the context was made ("surfaceless" or "pbuffer"), for messages.
  const std::string& Kind() const { return m_kind; }

  // ---- GlContext ----
  void MakeCurrent() override;
  bool HasWindow() const override { return false; }
  void DrawableSize(int& width, int& height) const override;
  void SwapBuffers() override {}

 private:
  EglContext() = default;
  // Empty on success, else why it failed.
  std::string TrySurfaceless();
  std::string TryPbuffer();
  std::string MakeContext(bool withPbuffer);
  void Destroy();

  void* m_display = nullptr;  // EGLDisplay
  void* m_context = nullptr;  // EGLContext
  void* m_surface = nullptr;  // EGLSurface, pbuffer only
  void* m_config = nullptr;   // EGLConfig
  std::string m_kind;
};

}  // namespace VornEngine
