#pragma once
// A material's colour, main texture (with its scale and offset) and normal texture, read and written through
// whichever property the active pipeline uses, falling back to the standard names. A material with neither
// property (or no material) reads the defaults named below and ignores writes.

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace VornEngine {
class Material;
class Texture;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class MaterialExt {
 public:
  MaterialExt() = delete;

  // ---- Standard property ids ----
  static int MainTexturePropertyID();   // "_MainTex"
  static int NormalTextureProperyID();  // "_BumpMap"
  static int ColorPropertyID();         // "_Color"

  // ---- Colour (default white) ----
  static VornEngine::Color Color(const VornEngine::Material* material);
  static void Color(VornEngine::Material* material, const VornEngine::Color& color);

  // ---- Main texture (default none, scale (1, 1), offset (0, 0)) ----
  static VornEngine::Texture* MainTexture(const VornEngine::Material* material);
  static void MainTexture(VornEngine::Material* material, VornEngine::Texture* texture);
  static VornEngine::Vector2 MainTextureScale(const VornEngine::Material* material);
  static void MainTextureScale(VornEngine::Material* material, const VornEngine::Vector2& scale);
  static VornEngine::Vector2 MainTextureOffset(const VornEngine::Material* material);
  static void MainTextureOffset(VornEngine::Material* material, const VornEngine::Vector2& offset);

  // ---- Normal texture ("_BumpMap" only) ----
  static VornEngine::Texture* NormalTexture(const VornEngine::Material* material);
  // Enables "_NORMALMAP" and sets the texture; unless smoothness is exactly -1 also "_Smoothness" when declared.
  static void NormalTexture(VornEngine::Material* material, VornEngine::Texture* texture, float smoothness);
};

}  // namespace Arbelt::QvCommon
