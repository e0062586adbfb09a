#include "modelling_tool/base/MaterialPalette.h"

namespace Arbelt::DeDudaziv {

bool MaterialPalette::Xray = false;

std::vector<VornEngine::Material*> MaterialPalette::GetMaterialsWithTextures() const {
  std::vector<VornEngine::Material*> textured;
  for (const auto& material : Materials)
    if (material && material->MainTexture()) textured.push_back(material.Get());
  return textured;
}

void MaterialPalette::OnFirstFrame() {
  Xray = false;
  Instance = this;
}

}  // namespace Arbelt::DeDudaziv
