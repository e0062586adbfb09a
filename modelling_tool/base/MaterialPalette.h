#pragma once
// The document's palette of materials. Every entry has, index for index, a modelling material (cheap, double sided,
// unlit) and an x-ray material (half transparent) drawn in its place; switching the workspace or the x-ray view swaps
// the slots of every editable object between the three sets.

#include <cstddef>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace Arbelt::DeDudaziv {

class MaterialPalette : public VornEngine::ScriptBehaviour {
 public:
  // The workspace modes, numbered as the editing screen's mode drop-down.
  enum class RenderMaterialMode { Modeling = 0, Sculpting = 1, Materials = 2, UVMapping = 3, TexturePainting = 4,
                                  Rendering = 5 };
  // Which set the slots show: the modelling (or x-ray) set, or the entries themselves.
  enum class SwitchType { Model = 0, High = 1, Paint = 2 };
  enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

  // True while the x-ray display is on: hidden elements show through and the face-centre dots are drawn.
  static bool Xray;
  // The palette entries, in palette order.
  std::vector<VornEngine::Ref<VornEngine::Material>> Materials;
  std::vector<VornEngine::Ref<VornEngine::Material>> ModelingMaterials;
  std::vector<VornEngine::Ref<VornEngine::Material>> ModelingXrayMaterials;
  // The palette of the open scene, set when the palette starts.
  static inline VornEngine::Ref<MaterialPalette> Instance;
  // The workspace mode last passed to SwitchBasedOnMode, numbered as RenderMaterialMode.
  int CurrentMode = 0;

  // A material of the standard lit shader set up for the mode; a value outside the enumeration counts as Opaque.
  static void SetupMaterialWithBlendMode(VornEngine::Material& material, BlendMode mode);

  // Brings the modelling and x-ray sets in step with Materials. Derived materials are only appended or destroyed at
  // the end, so a renderer holding one keeps it while the palette does not shrink.
  void RefreshMaterials();
  void SwitchBasedOnMode(int mode);
  // Swaps every slot of every active editable object to the set that CurrentMode and Xray call for.
  void SwitchBasedOnMode();
  void ReplaceMaterials(SwitchType type);

  // The palette index of a material of any of the three sets; 0 for one found in none.
  std::size_t GetIndex(const VornEngine::Material* material) const;
  // The entry (modelling or x-ray material) of the material's index; none when the index is beyond that list.
  VornEngine::Material* GetMaterial(const VornEngine::Material* material) const;
  VornEngine::Material* GetPaintingMaterial(const VornEngine::Material* material) const;
  VornEngine::Material* GetModelingMaterial(const VornEngine::Material* material) const;
  // Each entry's main texture into its modelling and x-ray materials.
  void UpdateTexturesFromPaintable();
  // A new opaque material named after the number of entries of Instance's palette; the caller adds it.
  VornEngine::Material* AddNewMaterial() const;
  // A new list of the entries that have a main texture, in palette order.
  std::vector<VornEngine::Material*> GetMaterialsWithTextures() const;

 protected:
  void OnFirstFrame() override;

 private:
  QvCommon::IQvE* Editor();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::DeDudaziv
