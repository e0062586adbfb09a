#pragma once
// The base of every texture: size, sampling settings and a version that back ends compare to know when to upload
// again. Texture pixel (0, 0) is the bottom-left one and v = 0 the bottom row. Made as a Texture2D or a
// RenderTexture, or as the described-only Texture3D, Cubemap or Texture2DArray; kept across calls through
// Ref<Texture>.

#include <cstdint>

#include "platform/engine/DataAsset.h"
#include "platform/graphics/FilterMode.h"
#include "platform/graphics/TextureDimension.h"
#include "platform/graphics/TextureWrapMode.h"

namespace VornEngine {

class Texture : public DataAsset {
 public:
  // ---- Size ----
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  virtual TextureDimension Dimension() const { return TextureDimension::Tex2D; }

  // ---- Sampling ----
  VornEngine::FilterMode FilterMode() const { return m_filterMode; }
  void SetFilterMode(VornEngine::FilterMode mode);
  TextureWrapMode WrapMode() const { return m_wrapMode; }
  void SetWrapMode(TextureWrapMode mode);
  int AnisoLevel() const { return m_anisoLevel; }
  void SetAnisoLevel(int level);
  float MipMapBias() const { return m_mipMapBias; }
  void SetMipMapBias(float bias);

  // ---- For back ends ----
  // Changes whenever what a back end uploads changes: applied pixels, size, sampling settings, a target made,
  // released or reset on the CPU. Never goes back, also across copies.
  std::uint64_t Version() const { return m_version; }

 protected:
  Texture();
  Texture& operator=(const Texture& other);

  void SetSize(int width, int height);
  void BumpVersion();
  // Throws ArgumentException naming the parameter unless 1 <= size <= SystemInfo::MaxTextureSize().
  static void CheckSize(int width, int height);

 private:
  int m_width = 0;
  int m_height = 0;
  VornEngine::FilterMode m_filterMode = VornEngine::FilterMode::Bilinear;
  TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
  int m_anisoLevel = 1;
  float m_mipMapBias = 0;
  std::uint64_t m_version;
};

// Registers Texture, Texture2D, Texture3D, Cubemap, Texture2DArray, RenderTexture and Sprite with the engine, and the PNG and JPEG loaders
// with Resources. Called by RegisterGraphicsTypes.
void RegisterTextureTypes();

}  // namespace VornEngine
