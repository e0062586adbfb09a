#include "platform/graphics/GlShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "platform/graphics/GlTexture.h"

namespace VornEngine {

GlShadowMap::~GlShadowMap() { Free(); }

void GlShadowMap::Free() {
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_texture) glDeleteTextures(1, &m_texture);
  m_framebuffer = 0;
  m_texture = 0;
  m_size = 0;
  m_held.reset();
}

namespace {

// A comparing depth texture of size x size texels, filled from depth (null leaves it undefined).
GLuint MakeDepthTexture(int size, const float* depth) {
  const GLuint id = MakeGlTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_FLOAT, depth);
  // A lookup now yields the result of "reference <= stored depth" instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  return id;
}

}  // namespace

void GlShadowMap::Make(int size) {
  Free();
  m_texture = MakeDepthTexture(size, nullptr);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
  // There is no colour attachment, so colour output and reading are turned off; GL 3.3 may
  // otherwise call the framebuffer incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  m_size = size;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Puts the size back to 0, so the next BeginDrawing tries again.
    Free();
  }
}

bool GlShadowMap::BeginDrawing(int size, bool soft) {
  m_held.reset();
  if (size < 1) return false;
  if (size != m_size) Make(size);
  if (!m_framebuffer) return false;
  glBindTexture(GL_TEXTURE_2D, m_texture);
  GLint filter = soft ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the scissor box and the depth mask, so both are set before it.
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  return true;
}

namespace {

// Bit for bit: the matrices' own comparison forgives small differences, and a map is the same only when every
// depth drawn into it would be.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }

// A null mesh equals nothing, not even another null, so a pass containing one is redrawn.
bool SameCaster(const ShadowCaster& a, const ShadowCaster& b) {
  return a.mesh && a.mesh == b.mesh && a.meshVersion == b.meshVersion && a.submesh == b.submesh &&
         SameMatrix(a.matrix, b.matrix) && a.cull == b.cull && a.flipCulling == b.flipCulling;
}

}  // namespace

bool GlShadowMap::Holds(const ShadowPass& pass) const {
  if (!m_held || !m_framebuffer || m_size != pass.resolution) return false;
  const ShadowPass& held = *m_held;
  // Casters are compared in order: the same ones listed differently count as a change.
  return held.soft == pass.soft && SameMatrix(held.view, pass.view) && SameMatrix(held.projection, pass.projection) &&
         std::equal(held.casters.begin(), held.casters.end(), pass.casters.begin(), pass.casters.end(), SameCaster);
}

unsigned GlShadowMap::Texture() {
  if (!m_texture) {
    // No framebuffer: the first drawing makes the real map.
    const float farthest = 1;
    // m_size stays 0, so even a first drawing at size 1 goes through Make.
    m_texture = MakeDepthTexture(1, &farthest);
  }
  return m_texture;
}

}  // namespace VornEngine
