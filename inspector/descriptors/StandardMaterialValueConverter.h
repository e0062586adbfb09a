#pragma once
// What the standard material's rows edit where a value decides the material's keywords or blend state: every
// setter derives them again (keywords with the shared workflow, blend state for the current mode), so the material
// keeps drawing as its values say.

#include "core/StandardMaterialUtils.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"

namespace Arbelt::DaRevadi {

class StandardMaterialValueConverter {
 public:
  using BlendMode = QvCommon::StandardMaterialUtils::BlendMode;
  using UVSec = QvCommon::StandardMaterialUtils::UVSec;

  VornEngine::Material* Material() const { return m_material.Get(); }
  void SetMaterial(VornEngine::Material* material) { m_material = material; }

  // "_Mode" as a whole number. Writing the current mode changes nothing; another stores it, sets the blend state
  // up for it and derives the keywords.
  BlendMode Mode() const;
  void SetMode(BlendMode value);
  float Cutoff() const;
  void SetCutoff(float value);
  VornEngine::Texture* MetallicGlossMap() const { return Map("_MetallicGlossMap"); }
  void SetMetallicGlossMap(VornEngine::Texture* value) { SetBlendingMap("_MetallicGlossMap", value); }
  VornEngine::Texture* BumpMap() const { return Map("_BumpMap"); }
  void SetBumpMap(VornEngine::Texture* value) { SetBlendingMap("_BumpMap", value); }
  VornEngine::Texture* ParallaxMap() const { return Map("_ParallaxMap"); }
  void SetParallaxMap(VornEngine::Texture* value) { SetBlendingMap("_ParallaxMap", value); }
  VornEngine::Texture* OcclusionMap() const { return Map("_OcclusionMap"); }
  void SetOcclusionMap(VornEngine::Texture* value) { SetBlendingMap("_OcclusionMap", value); }
  VornEngine::Texture* EmissionMap() const { return Map("_EmissionMap"); }
  void SetEmissionMap(VornEngine::Texture* value) { SetBlendingMap("_EmissionMap", value); }
  VornEngine::Color EmissionColor() const;
  void SetEmissionColor(const VornEngine::Color& value);
  // The detail maps and the second UV set change the keywords only.
  VornEngine::Texture* DetailMask() const { return Map("_DetailMask"); }
  void SetDetailMask(VornEngine::Texture* value) { SetDetailMap("_DetailMask", value); }
  VornEngine::Texture* DetailAlbedoMap() const { return Map("_DetailAlbedoMap"); }
  void SetDetailAlbedoMap(VornEngine::Texture* value) { SetDetailMap("_DetailAlbedoMap", value); }
  VornEngine::Texture* DetailNormalMap() const { return Map("_DetailNormalMap"); }
  void SetDetailNormalMap(VornEngine::Texture* value) { SetDetailMap("_DetailNormalMap", value); }
  UVSec UVSecondary() const;
  void SetUVSecondary(UVSec value);
  // The main texture's scale and offset; nothing else changes.
  VornEngine::Vector2 Tiling() const;
  void SetTiling(const VornEngine::Vector2& value);
  VornEngine::Vector2 Offset() const;
  void SetOffset(const VornEngine::Vector2& value);

 private:
  VornEngine::Texture* Map(const char* name) const;
  void SetBlendingMap(const char* name, VornEngine::Texture* value);
  void SetDetailMap(const char* name, VornEngine::Texture* value);
  void SetKeywords(VornEngine::Material& material) const;
  void SetupBlendMode(VornEngine::Material& material) const;

  VornEngine::Ref<VornEngine::Material> m_material;
};

}  // namespace Arbelt::DaRevadi
