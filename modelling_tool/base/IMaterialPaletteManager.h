#pragma once
// The material palette service: finds or creates the palette of the open scene, edits its entries and announces
// each change.

#include "platform/engine/Event.h"

namespace VornEngine {
class Material;
class Texture;
}  // namespace VornEngine

namespace Arbelt::DeDudaziv {

class MaterialPalette;

class IMaterialPaletteManager {
 public:
  virtual ~IMaterialPaletteManager() = default;

  // ---- Events ----
  virtual VornEngine::Event<VornEngine::Material*>& MaterialCreated() = 0;
  virtual VornEngine::Event<VornEngine::Material*>& MaterialAdded() = 0;
  virtual VornEngine::Event<VornEngine::Material*>& MaterialRemoved() = 0;
  // The palette was found again after a scene load.
  virtual VornEngine::Event<MaterialPalette*>& PaletteChanged() = 0;
  // (old, new)
  virtual VornEngine::Event<VornEngine::Material*, VornEngine::Material*>& MaterialReplaced() = 0;

  // ---- State ----
  // True once the palette has been found or created; never false again.
  virtual bool IsReady() const = 0;
  virtual MaterialPalette* Palette() const = 0;

  // ---- Editing ----
  // A copy of the default material with the first free name "Material", "Material 1", … appended.
  virtual VornEngine::Material* CreateMaterial() = 0;
  // Appended as it is (no duplicate check); with setUniqueName renamed by CreateMaterial's rule first.
  virtual void AddMaterial(VornEngine::Material* material, bool setUniqueName) = 0;
  // The new material takes the old one's place, or only the old one goes when the new one is already an entry.
  // ArgumentException, with nothing changed, when the old one is not an entry.
  virtual void ReplaceMaterial(VornEngine::Material* oldMaterial, VornEngine::Material* newMaterial) = 0;
  // Its first occurrence leaves the palette; MaterialRemoved is raised even when it was not there.
  virtual void RemoveMaterial(VornEngine::Material* material) = 0;
  // The material's main texture, one undo step; nothing when it already has that texture.
  virtual void ApplyTexture(VornEngine::Material* material, VornEngine::Texture* texture) = 0;
};

}  // namespace Arbelt::DeDudaziv
