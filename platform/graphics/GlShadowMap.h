#pragma once
// The GL device's shadow map: a square 24-bit depth texture with its framebuffer, read by receivers through a
// comparing sampler (one texel for hard shadows, filtered between texels for soft ones). Needs the device's context
// current.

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
  // The depth texture to read; a 1 x 1 map that lights everything before the first drawing.
  unsigned Texture();

 private:
  void Make(int size);
  void Free();

  unsigned m_framebuffer = 0;
  unsigned m_texture = 0;
  int m_size = 0;
};

}  // namespace VornEngine
