#pragma once
// The material palette service, as far as its listeners hear it. The tool's own work adds the other members.

#include "platform/engine/Event.h"

namespace Arbelt::DeDudaziv {

class MaterialPalette;

class IMaterialPaletteManager {
 public:
  virtual ~IMaterialPaletteManager() = default;

  // ---- Events ----
  virtual VornEngine::Event<>& PaletteChanged() = 0;
  virtual VornEngine::Event<>& MaterialAdded() = 0;
  virtual VornEngine::Event<>& MaterialRemoved() = 0;
  virtual VornEngine::Event<>& MaterialCreated() = 0;
  virtual VornEngine::Event<>& MaterialReplaced() = 0;

  // ---- The palette ----
  // The palette of the open scene, or null.
  virtual MaterialPalette* Palette() const = 0;
};

}  // namespace Arbelt::DeDudaziv
