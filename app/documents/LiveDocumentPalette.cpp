/*
 * Forwards the document service's palette calls to the modelling tool's current MaterialPalette.
 * The adapter keeps no palette pointer: each forwarding method looks Instance up again, so a
 * palette that was replaced or has gone is noticed at the next call. Without one, reads give an
 * empty list or 0 and changes do nothing.
 */
#include "app/documents/LiveDocumentPalette.h"

#include "app/editing_screen/UIModalManager.h"
#include "modelling_tool/base/MaterialPalette.h"

namespace Tavrin {

using Arbelt::DeDudaziv::MaterialPalette;

IDocumentPalette* LiveDocumentPalette::Live() {
  // One adapter serves all callers and outlives any palette; null is returned while no palette
  // exists, which callers take as having no materials.
  static LiveDocumentPalette palette;
  return MaterialPalette::Instance ? &palette : nullptr;
}

std::vector<VornEngine::Material*> LiveDocumentPalette::Materials() {
  std::vector<VornEngine::Material*> materials;
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) {
    materials.reserve(palette->Materials.size());
    for (const VornEngine::Ref<VornEngine::Material>& material : palette->Materials) materials.push_back(material.Get());
  }
  return materials;
}

void LiveDocumentPalette::SetMaterials(std::vector<VornEngine::Material*> materials) {
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  if (palette == nullptr) return;
  // Replaces the list alone; GetIndex answers from the material sets, which follow only after
  // RefreshMaterials.
  palette->Materials.assign(materials.begin(), materials.end());
}

int LiveDocumentPalette::GetIndex(VornEngine::Material* material) {
  const MaterialPalette* palette = MaterialPalette::Instance.Get();
  return palette != nullptr ? static_cast<int>(palette->GetIndex(material)) : 0;
}

void LiveDocumentPalette::RefreshMaterials() {
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) palette->RefreshMaterials();
}

void LiveDocumentPalette::SwitchBasedOnMode() {
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) palette->SwitchBasedOnMode(UIModalManager::GetMode());
}

VornEngine::Shader* LiveDocumentPalette::ModelingShader() { return nullptr; }

}  // namespace Tavrin
