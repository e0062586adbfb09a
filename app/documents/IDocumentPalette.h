#pragma once
// What the document service needs of the modelling tool's material palette: its materials in palette order, the
// palette index of a slot's material, and the two refresh steps after a change. Resolved through IOC; without one,
// documents carry no materials and loads leave every slot as the new shape made it.

#include <vector>

#include "platform/graphics/Material.h"

namespace Tavrin {

class IDocumentPalette {
 public:
  virtual ~IDocumentPalette() = default;

  virtual std::vector<VornEngine::Material*> Materials() = 0;
  virtual void SetMaterials(std::vector<VornEngine::Material*> materials) = 0;
  // The material's index in the palette's material sets; 0 when none holds it.
  virtual int GetIndex(VornEngine::Material* material) = 0;
  // Rebuilds the palette's material sets from its materials.
  virtual void RefreshMaterials() = 0;
  // Switches the scene's materials to the current workspace mode.
  virtual void SwitchBasedOnMode() = 0;
  // The shader thumbnails are drawn with; null for the double-sided standard one.
  virtual VornEngine::Shader* ModelingShader() = 0;
};

}  // namespace Tavrin
