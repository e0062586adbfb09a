#pragma once
// What the editing screen asks of the material workspace's settings panel, which lives above it (app/documents).
// Resolved through IOC while a panel exists.

#include "platform/engine/Event.h"

namespace VornEngine {
class Material;
}

namespace Tavrin {

class IMaterialSettings {
 public:
  virtual ~IMaterialSettings() = default;

  // The palette material chosen in the panel, or null.
  virtual VornEngine::Material* GetSelected() = 0;
  // Its index in the palette.
  virtual int SelectedIndex() = 0;
  // Raised after each change the user makes in the panel.
  virtual VornEngine::Event<>& StateChanged() = 0;
};

}  // namespace Tavrin
