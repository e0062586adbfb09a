#pragma once
// What the editing screen asks of the materials workspace's settings panel, which lives above it (app/documents).
// Resolved through IOC while a panel exists.

#include "platform/engine/Event.h"

namespace VornEngine {
class Material;
}  // namespace VornEngine

namespace Tavrin {

class IMaterialSettings {
 public:
  virtual ~IMaterialSettings() = default;

  virtual void AddListeners() = 0;
  virtual void RemoveListeners() = 0;
  // Shows the selected palette material in the panel's controls.
  virtual void Refresh() = 0;
  virtual void UpdatePreview() = 0;
  // The selected palette index.
  virtual int SelectedIndex() const = 0;
  virtual void SetSelectedIndex(int index) = 0;
  // The palette material at the selected index (an index past the palette's end is reset to 0 first).
  virtual VornEngine::Material* GetSelected() = 0;
  // Raised after each change the user makes in the panel.
  virtual VornEngine::Event<>& StateChanged() = 0;
};

}  // namespace Tavrin
