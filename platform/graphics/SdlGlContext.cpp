/*
 * Makes an OpenGL context on the engine's window and passes current, size and swap calls on to
 * SDL. OnWindow must set the attributes first, then have the window remade, then create the
 * context, since each step reads what the one before left.
 */
#include "platform/graphics/SdlGlContext.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SdlWindow.h"

namespace VornEngine {

// ---- Making ----

std::shared_ptr<SdlGlContext> SdlGlContext::OnWindow(SdlWindow& window) {
  // Before the window is made again: SDL picks its pixel format from these.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
  SDL_Window* sdlWindow = window.TakeOverPresentationWithOpenGl();
  SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
  if (!context) {
    throw InvalidOperationException(std::string("No OpenGL 3.3 core context on the window: ") + SDL_GetError());
  }
  // Without vertical sync the app would draw frames nobody sees.
  SDL_GL_SetSwapInterval(1);
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<SdlGlContext>(new SdlGlContext(sdlWindow, context));
}

// Deletes only the context; the window is not destroyed here.
SdlGlContext::~SdlGlContext() { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context)); }

// ---- GlContext ----

void SdlGlContext::MakeCurrent() {
  // Skips the switch when this context is already current on the calling thread.
  if (SDL_GL_GetCurrentContext() == m_context) return;
  SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context));
}

void SdlGlContext::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_window, &width, &height); }

void SdlGlContext::SwapBuffers() { SDL_GL_SwapWindow(m_window); }

}  // namespace VornEngine
