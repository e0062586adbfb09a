/*
 * Reads and writes one material's Standard shader values, and after writes that affect rendering
 * variants brings the keywords, and where needed the blend state, back in line. Each call fetches
 * the material anew from m_material; without one, getters return a fallback and setters do
 * nothing. Setters store the value first, because the follow-up steps work from the material and
 * are not handed the new value.
 */
#include "inspector/descriptors/StandardMaterialValueConverter.h"

namespace Arbelt::DaRevadi {

using QvCommon::StandardMaterialUtils;

StandardMaterialValueConverter::BlendMode StandardMaterialValueConverter::Mode() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? StandardMaterialUtils::GetBlendMode(*material) : BlendMode::Opaque;
}

void StandardMaterialValueConverter::SetMode(BlendMode value) {
  VornEngine::Material* material = m_material.Get();
  // The null test must come first, since Mode() reports Opaque without a material. An unchanged
  // mode returns early and leaves keywords and blend state as they are.
  if (!material || value == Mode()) return;
  // Has to precede SetupBlendMode, which asks Mode() for the mode and does not receive value.
  material->SetFloat("_Mode", static_cast<float>(value));
  SetupBlendMode(*material);
  SetKeywords(*material);
}

float StandardMaterialValueConverter::Cutoff() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetFloat("_Cutoff") : 0.0f;
}

// Unlike SetMode, this does not compare with the old value, so keywords and blend state are redone
// on each call.
void StandardMaterialValueConverter::SetCutoff(float value) {
  VornEngine::Material* material = m_material.Get();
  if (!material) return;
  material->SetFloat("_Cutoff", value);
  SetKeywords(*material);
  SetupBlendMode(*material);
}

VornEngine::Color StandardMaterialValueConverter::EmissionColor() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetColor("_EmissionColor") : VornEngine::Color();
}

void StandardMaterialValueConverter::SetEmissionColor(const VornEngine::Color& value) {
  VornEngine::Material* material = m_material.Get();
  if (!material) return;
  material->SetColor("_EmissionColor", value);
  SetKeywords(*material);
  SetupBlendMode(*material);
}

StandardMaterialValueConverter::UVSec StandardMaterialValueConverter::UVSecondary() const {
  const VornEngine::Material* material = m_material.Get();
  // Without a material the result is the enumerator whose value is 0.
  return static_cast<UVSec>(material ? material->GetInt("_UVSec") : 0);
}

void StandardMaterialValueConverter::SetUVSecondary(UVSec value) {
  VornEngine::Material* material = m_material.Get();
  if (!material) return;
  material->SetFloat("_UVSec", static_cast<float>(value));
  // The blend state is not set up again here, only the keywords.
  SetKeywords(*material);
}

VornEngine::Vector2 StandardMaterialValueConverter::Tiling() const {
  const VornEngine::Material* material = m_material.Get();
  // The fallback scale of 1 by 1 leaves texture coordinates unscaled; the offset's fallback is a
  // default vector.
  return material ? material->MainTextureScale() : VornEngine::Vector2(1, 1);
}

void StandardMaterialValueConverter::SetTiling(const VornEngine::Vector2& value) {
  // Tiling and offset are plain writes with no keyword or blend step after them.
  if (VornEngine::Material* material = m_material.Get()) material->SetMainTextureScale(value);
}

VornEngine::Vector2 StandardMaterialValueConverter::Offset() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->MainTextureOffset() : VornEngine::Vector2();
}

void StandardMaterialValueConverter::SetOffset(const VornEngine::Vector2& value) {
  if (VornEngine::Material* material = m_material.Get()) material->SetMainTextureOffset(value);
}

VornEngine::Texture* StandardMaterialValueConverter::Map(const char* name) const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetTexture(name) : nullptr;
}

// A null value clears the map, and the keywords are still refreshed so that they follow its
// removal.
void StandardMaterialValueConverter::SetBlendingMap(const char* name, VornEngine::Texture* value) {
  VornEngine::Material* material = m_material.Get();
  if (!material) return;
  material->SetTexture(name, value);
  SetKeywords(*material);
  SetupBlendMode(*material);
}

// Differs from SetBlendingMap in leaving the blend state untouched.
void StandardMaterialValueConverter::SetDetailMap(const char* name, VornEngine::Texture* value) {
  VornEngine::Material* material = m_material.Get();
  if (!material) return;
  material->SetTexture(name, value);
  SetKeywords(*material);
}

void StandardMaterialValueConverter::SetKeywords(VornEngine::Material& material) const {
  StandardMaterialUtils::SetMaterialKeywords(material, StandardMaterialUtils::m_workflowMode);
}

// Applies the mode the material currently has, so callers must store a new mode beforehand.
void StandardMaterialValueConverter::SetupBlendMode(VornEngine::Material& material) const {
  StandardMaterialUtils::SetupMaterialWithBlendMode(material, Mode());
}

}  // namespace Arbelt::DaRevadi
