/*
 * Reads and sets the textures and colour of one material, picked by index on a scene object's
 * renderer, through MaterialExt. The material is not stored: each accessor calls Material() again,
 * so one swapped in the meantime is picked up.
 */
#include "scene_view/base/MaterialAcessor.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::QvCommon {

MaterialAcessor::MaterialAcessor(VornEngine::SceneObject* gameObject, int materialIndex)
    : m_gameObject(gameObject), m_materialIndex(materialIndex) {}

VornEngine::Material* MaterialAcessor::Material() const {
  if (!m_gameObject) return nullptr;
  auto* renderer = m_gameObject->GetComponent<VornEngine::Renderer>();
  // The count itself is already out of range: with two materials only 0 and 1 pass. The null
  // returned otherwise goes on to MaterialExt.
  if (!renderer || m_materialIndex < 0 || m_materialIndex >= renderer->MaterialCount()) return nullptr;
  return renderer->SharedMaterials()[m_materialIndex];
}

VornEngine::Texture* MaterialAcessor::MainTexture() const { return MaterialExt::MainTexture(Material()); }

void MaterialAcessor::SetMainTexture(VornEngine::Texture* texture) { MaterialExt::MainTexture(Material(), texture); }

VornEngine::Texture* MaterialAcessor::NormalTexture() const { return MaterialExt::NormalTexture(Material()); }

void MaterialAcessor::SetNormalTexture(VornEngine::Texture* texture) {
  MaterialExt::NormalTexture(Material(), texture, -1);
}

// Reads the same texture as NormalTexture; only the setters differ, this one's passing 0 instead
// of -1.
VornEngine::Texture* MaterialAcessor::NormalTextureZeroSmoothness() const { return NormalTexture(); }

void MaterialAcessor::SetNormalTextureZeroSmoothness(VornEngine::Texture* texture) {
  MaterialExt::NormalTexture(Material(), texture, 0);
}

VornEngine::Color MaterialAcessor::Color() const { return MaterialExt::Color(Material()); }

void MaterialAcessor::SetColor(const VornEngine::Color& color) { MaterialExt::Color(Material(), color); }

}  // namespace Arbelt::QvCommon
