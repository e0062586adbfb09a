/*
 * Keeps a GL copy of render textures whose pixels also live in a CPU store, and moves pixels
 * between the two. Sync uploads when the texture's version differs from the one held, Bind selects
 * a framebuffer to draw into, MarkDrawn notes that GL is now ahead, and ReadBack brings the result
 * to the CPU. Multisampled targets have a second framebuffer of renderbuffers; drawing goes there,
 * and Resolve copies it into the readable textures before they are used. The flags gpuNewer and
 * needsResolve carry this between calls, so a draw that is not followed by MarkDrawn is not read
 * back.
 */
#include "platform/graphics/GlTargets.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/graphics/GlTexture.h"
#include "platform/graphics/GlTextureCache.h"

namespace VornEngine {

namespace {

GLuint MakeRenderbuffer(GLenum format, int samples, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  return id;
}

// Every target is 8 bits a channel except post-processing's half-float intermediates, which keep linear light
// above 1 for the image passes. Nothing converts to or from sRGB.
GLenum ColourFormat(const RenderTexture& texture) {
  return texture.Format() == RenderTextureFormat::ARGBHalf ? GL_RGBA16F : GL_RGBA8;
}

// Checks whichever framebuffer is bound at the moment.
bool Complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

GlTargets::~GlTargets() {
  for (auto& [id, target] : m_targets) Free(target);
  if (m_pairFramebuffer) glDeleteFramebuffers(1, &m_pairFramebuffer);
  if (m_ambientFramebuffer) glDeleteFramebuffers(1, &m_ambientFramebuffer);
}

// ---- Syncing with the CPU store ----

GlTargets::Target* GlTargets::Sync(RenderTexture& texture) {
  PixelBuffer& pixels = texture.Pixels();  // makes the target on the CPU side first
  if (!texture.IsCreated() || pixels.Width < 1 || pixels.Height < 1) return nullptr;
  Target& target = m_targets[texture.InstanceId()];
  // An equal version means the CPU store has not changed since the last upload, so the GL copy is
  // kept, including anything drawn into it since.
  if (target.texture && target.version == texture.Version() && target.framebuffer) return &target;
  target.texture = &texture;
  // A new version alone reuses the GL objects; only a change of size, sample count or presence of
  // depth remakes them.
  if (!target.framebuffer || target.width != pixels.Width || target.height != pixels.Height ||
      target.samples != texture.AntiAliasing() || target.hasDepth != (texture.DepthBits() > 0)) {
    Make(target, texture);
    if (!target.framebuffer) return nullptr;
  }
  // From here the CPU pixels win: whatever GL had drawn is overwritten, which is why both flags
  // are cleared below.
  Upload(target, pixels);
  glBindTexture(GL_TEXTURE_2D, target.colour);
  GlTextureCache::ApplySampling(texture, false);
  target.version = texture.Version();
  target.gpuNewer = false;
  target.needsResolve = false;
  return &target;
}

// On failure the target is left with framebuffer 0, which Sync tests for. It binds framebuffer 0
// before returning, so callers must bind their own afterwards.
void GlTargets::Make(Target& target, RenderTexture& texture) {
  Free(target);
  target.texture = &texture;
  target.width = texture.Pixels().Width;
  target.height = texture.Pixels().Height;
  target.samples = texture.AntiAliasing();
  target.hasDepth = texture.DepthBits() > 0;
  target.colour = MakeGlTexture(static_cast<GLint>(ColourFormat(texture)), target.width, target.height, GL_RGBA,
                                GL_UNSIGNED_BYTE);
  if (target.hasDepth) {
    target.depth = MakeGlTexture(GL_DEPTH_COMPONENT24, target.width, target.height, GL_DEPTH_COMPONENT, GL_FLOAT);
  }
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
  if (target.depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
  bool complete = Complete();
  // The textures above are single-sample and serve for reading. With more than one sample, drawing
  // gets renderbuffers of its own, and both framebuffers must be complete.
  if (complete && target.samples > 1) {
    target.msColour = MakeRenderbuffer(ColourFormat(texture), target.samples, target.width, target.height);
    if (target.hasDepth) {
      target.msDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, target.samples, target.width, target.height);
    }
    glGenFramebuffers(1, &target.msFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.msFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.msColour);
    if (target.msDepth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.msDepth);
    complete = Complete();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) Free(target);
}

void GlTargets::Upload(Target& target, const PixelBuffer& pixels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, target.colour);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.Colors.data());
  // Depth is uploaded only when the store holds one value per pixel; otherwise the depth texture
  // keeps what it had.
  if (target.depth && pixels.Depth.size() == pixels.Colors.size()) {
    glBindTexture(GL_TEXTURE_2D, target.depth);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.width, target.height, GL_DEPTH_COMPONENT, GL_FLOAT,
                    pixels.Depth.data());
  }
  if (target.msFramebuffer) {
    // Copies the upload into the multisampled side too, since drawing continues there and would
    // otherwise start from old contents. Blits that include depth must use GL_NEAREST.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.msFramebuffer);
    GLbitfield mask = GL_COLOR_BUFFER_BIT | (target.depth ? GL_DEPTH_BUFFER_BIT : 0);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, mask, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// Does nothing for single-sample targets or when nothing was drawn since the last resolve, so
// readers can call it freely. It leaves this target's framebuffers bound.
void GlTargets::Resolve(Target& target) {
  if (!target.needsResolve || !target.msFramebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.msFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  if (target.depth) {
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
  }
  target.needsResolve = false;
}

// ---- Drawing into targets ----

bool GlTargets::Bind(RenderTexture& colour, RenderTexture& depth, RenderTexture* ambient) {
  // Syncing can bind other framebuffers, so the one to draw into is bound only after the targets
  // it needs are synced.
  Target* drawn = Sync(colour);
  if (!drawn) return false;
  Target* ambientTarget = ambient && ambient != &colour ? Sync(*ambient) : nullptr;
  // The second output is used only when colour and depth are one texture and both targets are
  // single-sample and equal in size. Otherwise ambient is ignored and the ordinary paths below
  // run.
  if (ambientTarget && &depth == &colour && drawn->samples == 1 && ambientTarget->samples == 1 &&
      ambientTarget->width == drawn->width && ambientTarget->height == drawn->height) {
    if (!m_ambientFramebuffer) glGenFramebuffers(1, &m_ambientFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ambientFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawn->colour, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, ambientTarget->colour, 0);
    // A target without depth passes 0 here, which detaches the depth left by an earlier use of
    // this shared framebuffer.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, drawn->depth, 0);
    const GLenum outputs[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, outputs);
    // Only the ambient target is marked here; the colour target is left for MarkDrawn.
    ambientTarget->gpuNewer = true;
    return true;
  }
  Target* depthTarget = &depth == &colour ? drawn : Sync(depth);
  // Another texture's depth can be borrowed only if it has depth, matches in size and neither side
  // is multisampled. A 256 x 256 colour with a 128 x 128 depth falls back to the colour target's
  // own framebuffer and whatever depth that has.
  bool pair = depthTarget && depthTarget != drawn && depthTarget->depth && depthTarget->width == drawn->width &&
              depthTarget->height == drawn->height && depthTarget->samples == 1 && drawn->samples == 1;
  if (pair) {
    if (!m_pairFramebuffer) glGenFramebuffers(1, &m_pairFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_pairFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawn->colour, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTarget->depth, 0);
    depthTarget->gpuNewer = true;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn->msFramebuffer ? drawn->msFramebuffer : drawn->framebuffer);
  }
  return true;
}

void GlTargets::MarkDrawn(RenderTexture& target) {
  auto found = m_targets.find(target.InstanceId());
  if (found == m_targets.end()) return;
  found->second.gpuNewer = true;
  // Only multisampled targets draw away from their readable textures, so only they need a resolve.
  found->second.needsResolve = found->second.msFramebuffer != 0;
}

bool GlTargets::Clear(const RenderTexture& texture) {
  auto found = m_targets.find(texture.InstanceId());
  if (found == m_targets.end()) return false;
  Target& target = found->second;
  // False tells the caller that GL has no current copy to clear. An outdated copy is left alone,
  // since the next Sync would upload over it anyway.
  if (!target.texture || !target.framebuffer || target.version != texture.Version()) return false;
  // The scissor box and the write masks limit glClear, so they are opened first; they are not put
  // back.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  const unsigned framebuffers[] = {target.framebuffer, target.msFramebuffer};
  // Clearing both framebuffers leaves them equal, so no resolve is needed afterwards.
  for (unsigned framebuffer : framebuffers) {
    if (!framebuffer) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_COLOR_BUFFER_BIT | (target.depth ? GL_DEPTH_BUFFER_BIT : 0u));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  target.gpuNewer = true;
  target.needsResolve = false;
  return true;
}

// ---- Reading targets ----

unsigned GlTargets::ColourTexture(RenderTexture& texture) {
  Target* target = Sync(texture);
  if (!target) return 0;
  // Shaders read the single-sample texture, so pending multisampled drawing has to be copied into
  // it first.
  Resolve(*target);
  return target->colour;
}

// Returns 0 both when the target cannot be made and when it has no depth.
unsigned GlTargets::DepthTexture(RenderTexture& texture) {
  Target* target = Sync(texture);
  if (!target) return 0;
  Resolve(*target);
  return target->depth;
}

unsigned GlTargets::ResolvedFramebuffer(RenderTexture& texture) {
  Target* target = Sync(texture);
  if (!target) return 0;
  Resolve(*target);
  return target->framebuffer;
}

void GlTargets::ReadBack(const RenderTexture& texture, PixelBuffer& pixels, const PixelBuffer::Block& block) {
  auto found = m_targets.find(texture.InstanceId());
  if (found == m_targets.end()) return;
  Target& target = found->second;
  // A moved version means the CPU store was changed after the last upload, and reading GL's pixels
  // would overwrite that change. The size test keeps the reads within the store.
  if (!target.gpuNewer || target.version != texture.Version() || pixels.Width != target.width ||
      pixels.Height != target.height) {
    return;
  }
  const int x0 = std::max(block.x, 0), y0 = std::max(block.y, 0);
  // The sum is taken in 64 bits so that a huge width cannot overflow. For a target 4 wide, a block
  // at x = -2 with width 5 gives x0 = 0 and x1 = 3, so three columns are read.
  const int x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{block.x} + block.width, target.width));
  const int y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{block.y} + block.height, target.height));
  if (x0 >= x1 || y0 >= y1) return;
  const bool whole = x0 == 0 && y0 == 0 && x1 == target.width && y1 == target.height;
  Resolve(target);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (whole) {
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Colors.data());
    if (target.depth && pixels.Depth.size() == pixels.Colors.size()) {
      glReadPixels(0, 0, target.width, target.height, GL_DEPTH_COMPONENT, GL_FLOAT, pixels.Depth.data());
    }
    // Cleared only after a whole read. A block leaves the rest of the store old, so the flag stays
    // set and later calls still fetch from GL; a block also brings no depth.
    target.gpuNewer = false;
  } else {
    // Rows of the block land at their place in the store's rows.
    glPixelStorei(GL_PACK_ROW_LENGTH, target.width);
    // With the row length set to the target's width, each row advances by a full store row.
    // Reading 2 x 2 at (1, 1) of a target 4 wide fills columns 1 and 2 of rows 1 and 2 and leaves
    // their neighbours untouched.
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Colors.data() + pixels.IndexOf(x0, y0));
    // Back to GL's default, or later reads by other code would be spaced by this target's width.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlTargets::Free(Target& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.msFramebuffer) glDeleteFramebuffers(1, &target.msFramebuffer);
  if (target.colour) glDeleteTextures(1, &target.colour);
  if (target.depth) glDeleteTextures(1, &target.depth);
  if (target.msColour) glDeleteRenderbuffers(1, &target.msColour);
  if (target.msDepth) glDeleteRenderbuffers(1, &target.msDepth);
  // Zeroed names make a second Free harmless and make the next Sync build the target again.
  target.framebuffer = target.msFramebuffer = target.colour = target.depth = target.msColour = target.msDepth = 0;
}

void GlTargets::Prune() {
  for (auto it = m_targets.begin(); it != m_targets.end();) {
    // Entries whose texture reference still tests true are kept; for the others the GL objects are
    // freed before the entry holding their names is erased.
    if (it->second.texture) {
      ++it;
      continue;
    }
    Free(it->second);
    it = m_targets.erase(it);
  }
}

}  // namespace VornEngine
