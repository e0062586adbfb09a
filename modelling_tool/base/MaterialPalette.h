#pragma once
// The document's palette of materials, as far as the element editors, the 2D UV view and the modelling tool's material
// commands use it: the palette entries and, index for index, the modelling and x-ray materials drawn in their place.

#include <cstddef>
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
  // Entry i's modelling material (its colour and texture, unlit) and x-ray material (half transparent) at index i.
  std::vector<VornEngine::Ref<VornEngine::Material>> ModelingMaterials;
  std::vector<VornEngine::Ref<VornEngine::Material>> ModelingXrayMaterials;
  // The palette of the open scene, set when the palette starts.
  static inline VornEngine::Ref<MaterialPalette> Instance;
  // The workspace mode last switched to: 0 modelling, 1 sculpting, 2 materials, 3 UV mapping, 4 texture painting,
  // 5 rendering.
  int CurrentMode = 0;

  // Brings the modelling and x-ray materials in step with Materials; derived materials are only appended or removed
  // at the end, so a renderer holding one keeps it while the palette does not shrink.
  void RefreshMaterials();
  // Swaps every slot of every active editable object to the set that CurrentMode and Xray call for.
  void SwitchBasedOnMode();
  // A new opaque material named after the number of entries of Instance's palette; the caller adds it.
  VornEngine::Material* AddNewMaterial() const;
  // A new list of the entries that have a main texture, in palette order.
  std::vector<VornEngine::Material*> GetMaterialsWithTextures() const;

 protected:
  void OnFirstFrame() override;

 private:
  // Which materials the slots show: the modelling set, or the entries themselves.
  enum class SwitchType { Model = 0, High = 1, Paint = 2 };
  void ReplaceMaterials(SwitchType type);
  // The palette index of a material of any of the three sets; 0 for one found in none.
  std::size_t GetIndex(const VornEngine::Material* material) const;
};

}  // namespace Arbelt::DeDudaziv
