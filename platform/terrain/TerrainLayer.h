/*
 * Holds the settings of one terrain layer as plain values behind getters and setters. The setters
 * store what they are given, without checks, and raise no change count on any TerrainData that
 * uses the layer. The terrain drawing therefore reads the diffuse texture, tile size and tile
 * offset again at every draw.
 */
#pragma once
// One painted surface of a terrain: its textures, how they tile, its specular colour and material values, and the
// ranges its diffuse and mask maps are remapped to. Data only: nothing paints or draws terrain layers yet.

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

// TerrainData matches splat weights to layers by object, so editing a layer in place keeps its
// painted weights.
class TerrainLayer : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes layers with DataAsset::Create<TerrainLayer>().
  TerrainLayer() = default;

  // Null when no texture is set; the terrain drawing passes that null on to its material.
  Texture2D* DiffuseTexture() const { return m_diffuseTexture.Get(); }
  void SetDiffuseTexture(Texture2D* texture) { m_diffuseTexture = texture; }
  Texture2D* NormalMapTexture() const { return m_normalMapTexture.Get(); }
  void SetNormalMapTexture(Texture2D* texture) { m_normalMapTexture = texture; }
  Texture2D* MaskMapTexture() const { return m_maskMapTexture.Get(); }
  void SetMaskMapTexture(Texture2D* texture) { m_maskMapTexture = texture; }
  const Vector2& TileSize() const { return m_tileSize; }
  // Any value is kept, but the terrain drawing falls back to 1 x 1 unless both sides are above 0.
  void SetTileSize(const Vector2& size) { m_tileSize = size; }
  const Vector2& TileOffset() const { return m_tileOffset; }
  // In the same units as the tile size: the drawing divides it by that size, so offset 1 on a tile
  // of 4 shifts by a quarter tile.
  void SetTileOffset(const Vector2& offset) { m_tileOffset = offset; }
  const Color& Specular() const { return m_specular; }
  void SetSpecular(const Color& specular) { m_specular = specular; }
  float Metallic() const { return m_metallic; }
  // Not clamped, and neither are the smoothness and normal scale.
  void SetMetallic(float metallic) { m_metallic = metallic; }
  float Smoothness() const { return m_smoothness; }
  void SetSmoothness(float smoothness) { m_smoothness = smoothness; }
  float NormalScale() const { return m_normalScale; }
  void SetNormalScale(float scale) { m_normalScale = scale; }
  const Vector4& DiffuseRemapMin() const { return m_diffuseRemapMin; }
  void SetDiffuseRemapMin(const Vector4& value) { m_diffuseRemapMin = value; }
  const Vector4& DiffuseRemapMax() const { return m_diffuseRemapMax; }
  void SetDiffuseRemapMax(const Vector4& value) { m_diffuseRemapMax = value; }
  const Vector4& MaskMapRemapMin() const { return m_maskMapRemapMin; }
  void SetMaskMapRemapMin(const Vector4& value) { m_maskMapRemapMin = value; }
  const Vector4& MaskMapRemapMax() const { return m_maskMapRemapMax; }
  void SetMaskMapRemapMax(const Vector4& value) { m_maskMapRemapMax = value; }

 private:
  Ref<Texture2D> m_diffuseTexture;
  Ref<Texture2D> m_normalMapTexture;
  Ref<Texture2D> m_maskMapTexture;
  Vector2 m_tileSize{1, 1};
  Vector2 m_tileOffset;
  Color m_specular{0, 0, 0, 0};
  float m_metallic = 0;
  float m_smoothness = 0;
  float m_normalScale = 1;
  // The default ranges run from 0 to 1 in each component, which leaves a map's values as they are.
  Vector4 m_diffuseRemapMin{0, 0, 0, 0};
  Vector4 m_diffuseRemapMax{1, 1, 1, 1};
  Vector4 m_maskMapRemapMin{0, 0, 0, 0};
  Vector4 m_maskMapRemapMax{1, 1, 1, 1};
};

}  // namespace VornEngine
