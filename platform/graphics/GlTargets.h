#pragma once
// The GL side of render textures: per target a framebuffer of an RGBA8 colour texture and, with depth bits, a
// 24-bit depth texture (so a camera's depth can be attached elsewhere or sampled), plus multisampled buffers that
// are resolved before anything reads them. No sRGB formats anywhere.
//
// The CPU store of RenderTexture is the truth whenever the target's Version() changed since the device last looked
// (made, released, resized or reset on the CPU): the GL copy is then made again and filled from it. After the GPU
// drew into a target, ReadBack fills the store with glReadPixels (RGBA, unsigned bytes, pack alignment 1), bottom row
// first as the store keeps it; a read of a block fills that block's colours alone and leaves the GPU copy the newer
// one, so the next whole read still fills everything. Needs the device's context current.

#include <cstdint>
#include <unordered_map>

#include "platform/engine/Ref.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"

namespace VornEngine {

class GlTargets {
 public:
  GlTargets() = default;
  ~GlTargets();
  GlTargets(const GlTargets&) = delete;
  GlTargets& operator=(const GlTargets&) = delete;

  // ---- Drawing into targets ----
  // Binds colour's framebuffer for drawing, with depth's depth buffer when depth is another target of the same
  // size and sample count. With ambient (single-sampled, of colour's size), drawing also writes fragment output 1
  // into it. False when the colour target cannot be made (nothing is bound then).
  bool Bind(RenderTexture& colour, RenderTexture& depth, RenderTexture* ambient = nullptr);
  // The bound target's GPU copy is newer than its CPU store from now on.
  void MarkDrawn(RenderTexture& target);
  // Clears the GPU copy to (0, 0, 0, 0) with depth 1, which is newer than the CPU store from then on; false when
  // the target has no current GPU copy. Leaves no framebuffer bound.
  bool Clear(const RenderTexture& target);

  // ---- Reading targets ----
  // The colour texture to sample, resolved and up to date; 0 when the target cannot be made.
  unsigned ColourTexture(RenderTexture& target);
  // The depth texture to sample (0 near to 1 far, in r), resolved; 0 when the target has no depth.
  unsigned DepthTexture(RenderTexture& target);
  // Fills pixels (only the colours of the block, clipped to the target, when it is not all of it) from the GPU copy
  // when it is newer; leaves them alone otherwise.
  void ReadBack(const RenderTexture& target, PixelBuffer& pixels, const PixelBuffer::Block& block);
  // The framebuffer holding the resolved colour, for copying to the window; 0 when it cannot be made.
  unsigned ResolvedFramebuffer(RenderTexture& target);

  // Frees the GL copies of targets that were destroyed.
  void Prune();

 private:
  struct Target {
    Ref<RenderTexture> texture;
    std::uint64_t version = 0;
    int width = 0, height = 0, samples = 1;
    bool hasDepth = false;
    unsigned framebuffer = 0, colour = 0, depth = 0;                        // single-sampled, sampled by shaders
    unsigned msFramebuffer = 0, msColour = 0, msDepth = 0;                  // multisampled, drawn into
    bool gpuNewer = false;     // drawn since the CPU store was filled
    bool needsResolve = false;  // the multisampled buffers hold newer pixels than the textures
  };

  Target* Sync(RenderTexture& texture);
  void Make(Target& target, RenderTexture& texture);
  void Upload(Target& target, const PixelBuffer& pixels);
  void Resolve(Target& target);
  static void Free(Target& target);

  std::unordered_map<int, Target> m_targets;  // by instance id
  unsigned m_pairFramebuffer = 0;     // colour of one target with the depth of another
  unsigned m_ambientFramebuffer = 0;  // a target with a second colour output beside it
};

}  // namespace VornEngine
