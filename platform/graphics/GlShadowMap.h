#pragma once
// The GL device's shadow map: a square 24-bit depth texture with its framebuffer, read by receivers through a
// comparing sampler (one texel for hard shadows, filtered between texels for soft ones). It remembers the pass it
// was last drawn for, so that a frame whose light box and casters did not move reuses the map instead of drawing
// the same depths again. Needs the device's context current.

#include <optional>

#include "platform/graphics/ShadowPass.h"

namespace VornEngine {

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Binds the map for drawing at size x size texels (remade when the size changes), its viewport set and depth
  // cleared to 1. False, with nothing bound, when GL cannot make it.
  bool BeginDrawing(int size, bool soft);
  // True when the map holds exactly what drawing this pass would give: the same size, filtering, light box and
  // casters (each mesh at the same version, matrix and culling) as the pass noted last.
  bool Holds(const ShadowPass& pass) const;
  // The map now holds this pass's depths; forgotten when the map is remade or drawing into it begins.
  void Remember(const ShadowPass& pass) { m_held = pass; }
  // The depth texture to read; a 1 x 1 map that lights everything before the first drawing.
  unsigned Texture();

 private:
  void Make(int size);
  void Free();

  unsigned m_framebuffer = 0;
  unsigned m_texture = 0;
  int m_size = 0;
  std::optional<ShadowPass> m_held;
};

}  // namespace VornEngine
