#pragma once
// The colour and textures of one material slot of a scene object's renderer, read through MaterialExt. The slot
// is looked up on every access among the renderer's shared materials; without a renderer or such a slot the
// getters give MaterialExt's defaults and the setters do nothing.

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {
class Material;
class Texture;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class MaterialAcessor {
 public:
  MaterialAcessor(VornEngine::SceneObject* gameObject, int materialIndex);

  // ---- Slot ----
  VornEngine::Material* Material() const;

  // ---- Values ----
  VornEngine::Texture* MainTexture() const;
  void SetMainTexture(VornEngine::Texture* texture);
  VornEngine::Texture* NormalTexture() const;
  // Leaves "_Smoothness" as it is.
  void SetNormalTexture(VornEngine::Texture* texture);
  VornEngine::Texture* NormalTextureZeroSmoothness() const;
  // Sets "_Smoothness" to 0 as well.
  void SetNormalTextureZeroSmoothness(VornEngine::Texture* texture);
  VornEngine::Color Color() const;
  void SetColor(const VornEngine::Color& color);

 private:
  VornEngine::Ref<VornEngine::SceneObject> m_gameObject;
  int m_materialIndex;
};

}  // namespace Arbelt::QvCommon
