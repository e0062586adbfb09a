/*
 * Makes a GL texture with a single level and gives its id to the caller, who must delete it.
 */
#include "platform/graphics/GlTexture.h"

#include <epoxy/gl.h>

namespace VornEngine {

unsigned MakeGlTexture(int format, int width, int height, unsigned pixelFormat, unsigned type, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, pixelFormat, type, pixels);
  // The default minifying filter needs mipmaps, and a texture without them would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace VornEngine
