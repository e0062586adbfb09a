/*
 * Builds the process's shared offscreen GL context in up to two attempts. Offscreen tries the
 * surfaceless platform first and a pbuffer second; both go through MakeContext, which picks a
 * config, creates the context and makes it current. The steps of an attempt report failure as text
 * instead of throwing, and when both attempts fail the two reasons are joined into one exception.
 * A failed attempt has to leave the handles null, because the next one reuses the same object.
 */
#include "platform/graphics/EglContext.h"

#include <epoxy/egl.h>

#include <cstdio>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

constexpr const char* kPackages = "libegl-mesa0 and libgl1-mesa-dri";

// eglGetError also resets the stored error, so this has to run before any further EGL call,
// including those in Destroy. The code is written as hex, as in "eglInitialize failed (EGL error
// 0x3001)".
std::string EglError(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

EGLDisplay AsDisplay(void* display) { return static_cast<EGLDisplay>(display); }

}  // namespace

// ---- Making ----

std::shared_ptr<EglContext> EglContext::Offscreen() {
  static std::shared_ptr<EglContext> shared;
  if (shared) {
    shared->MakeCurrent();
    return shared;
  }
  std::shared_ptr<EglContext> context(new EglContext());
  std::string surfaceless = context->TrySurfaceless();
  if (!surfaceless.empty()) {
    std::string pbuffer = context->TryPbuffer();
    if (!pbuffer.empty()) {
      throw InvalidOperationException("No offscreen OpenGL 3.3 core context could be made (surfaceless: " +
                                      surfaceless + "; pbuffer: " + pbuffer + "). Install " + kPackages +
                                      ", and set LIBGL_ALWAYS_SOFTWARE=1 on a machine without a GPU.");
    }
  }
  // Stored after success, so a call that threw leaves the next one free to try again.
  shared = context;
  return shared;
}

EglContext::~EglContext() { Destroy(); }

std::string EglContext::TrySurfaceless() {
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    return "the EGL client has no EGL_MESA_platform_surfaceless";
  }
  m_display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (m_display == EGL_NO_DISPLAY) return EglError("eglGetPlatformDisplayEXT");
  if (!eglInitialize(AsDisplay(m_display), nullptr, nullptr)) {
    std::string why = EglError("eglInitialize");
    // Nulling the display keeps Destroy from terminating one that was not initialised.
    m_display = nullptr;
    return why;
  }
  // A display's own extensions can be queried once it is initialised, not before.
  if (!epoxy_has_egl_extension(AsDisplay(m_display), "EGL_KHR_surfaceless_context")) {
    Destroy();
    return "the display has no EGL_KHR_surfaceless_context";
  }
  std::string why = MakeContext(false);
  if (!why.empty()) {
    Destroy();
    return why;
  }
  m_kind = "surfaceless";
  return {};
}

std::string EglContext::TryPbuffer() {
  m_display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (m_display == EGL_NO_DISPLAY) return EglError("eglGetDisplay");
  if (!eglInitialize(AsDisplay(m_display), nullptr, nullptr)) {
    std::string why = EglError("eglInitialize");
    m_display = nullptr;
    return why;
  }
  std::string why = MakeContext(true);
  if (!why.empty()) {
    Destroy();
    return why;
  }
  m_kind = "pbuffer";
  return {};
}

std::string EglContext::MakeContext(bool withPbuffer) {
  EGLDisplay display = AsDisplay(m_display);
  if (!eglBindAPI(EGL_OPENGL_API)) return EglError("eglBindAPI(OpenGL)");
  // A surface type of 0 asks for no kind of surface; left out, EGL would default to configs that
  // can draw to windows.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     withPbuffer ? EGL_PBUFFER_BIT : 0,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // eglChooseConfig also succeeds with zero matches, hence the check of the count.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found < 1) {
    return "no EGL config renders OpenGL" + std::string(withPbuffer ? " into a pbuffer" : "");
  }
  m_config = config;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (m_context == EGL_NO_CONTEXT) {
    m_context = nullptr;
    return EglError("eglCreateContext(OpenGL 3.3 core)");
  }
  if (withPbuffer) {
    // The single pixel just gives eglMakeCurrent a surface to bind; DrawableSize still reports 0 x
    // 0.
    const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (m_surface == EGL_NO_SURFACE) {
      m_surface = nullptr;
      return EglError("eglCreatePbufferSurface");
    }
  }
  EGLSurface surface = m_surface ? static_cast<EGLSurface>(m_surface) : EGL_NO_SURFACE;
  if (!eglMakeCurrent(display, surface, surface, static_cast<EGLContext>(m_context))) {
    return EglError("eglMakeCurrent");
  }
  return {};
}

// Works from any half-built state and does nothing the second time, as the handles are nulled.
// Unbinding comes first because EGL puts off destroying a context or surface that is still
// current, and eglTerminate comes last because the other calls need the display.
void EglContext::Destroy() {
  if (!m_display) return;
  EGLDisplay display = AsDisplay(m_display);
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (m_surface) eglDestroySurface(display, static_cast<EGLSurface>(m_surface));
  if (m_context) eglDestroyContext(display, static_cast<EGLContext>(m_context));
  eglTerminate(display);
  m_display = m_context = m_surface = m_config = nullptr;
}

// ---- GlContext ----

void EglContext::MakeCurrent() {
  EGLSurface surface = m_surface ? static_cast<EGLSurface>(m_surface) : EGL_NO_SURFACE;
  // Skips the switch when this context is already current on the calling thread, which keeps the
  // device's frequent calls cheap.
  if (eglGetCurrentContext() == static_cast<EGLContext>(m_context)) return;
  if (!eglMakeCurrent(AsDisplay(m_display), surface, surface, static_cast<EGLContext>(m_context))) {
    throw InvalidOperationException(EglError("eglMakeCurrent of the offscreen context"));
  }
}

void EglContext::DrawableSize(int& width, int& height) const {
  width = 0;
  height = 0;
}

}  // namespace VornEngine
