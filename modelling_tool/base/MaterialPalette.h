#pragma once
// The document's palette of materials, as far as the element editors and the 2D UV view read it.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace Arbelt::DeDudaziv {

class MaterialPalette : public VornEngine::ScriptBehaviour {
 public:
  // True while the x-ray display is on: hidden elements show through and the face-centre dots are drawn.
  static bool Xray;
  // The palette entries, in palette order.
  std::vector<VornEngine::Ref<VornEngine::Material>> Materials;
  // The palette of the open scene, set when the palette starts.
  static inline VornEngine::Ref<MaterialPalette> Instance;

  // A new list of the entries that have a main texture, in palette order.
  std::vector<VornEngine::Material*> GetMaterialsWithTextures() const;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Arbelt::DeDudaziv
