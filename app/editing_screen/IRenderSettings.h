#pragma once
// What the editing screen asks of the render workspace's settings panel, which lives above it (app/documents).
// Resolved through IOC while a panel exists.

#include "platform/engine/Event.h"

namespace Tavrin {

class IRenderSettings {
 public:
  virtual ~IRenderSettings() = default;

  virtual void AddListeners() = 0;
  virtual void RemoveListeners() = 0;
  // Reads the camera and image fields into the record in force and applies it; with updateTextBoxes the fields are
  // rewritten from the record.
  virtual void UpdateSettings(bool updateTextBoxes) = 0;
  virtual void UpdateSkyboxReflections() = 0;
  // Opens the section of that index (0 lighting … 9 vignette).
  virtual void ShowOption(int option) = 0;
  // Resets the section of that index to the defaults.
  virtual void ResetOptions(int option) = 0;
  // The document's post-processing switch, on only while the render workspace is open.
  virtual void SetPostProcessingEnabled(bool enabled) = 0;
  // Whether the effect of the section of that index is switched on in the document.
  virtual bool IsOptionEnabled(int option) const = 0;
  // Raised after each change the user makes in the panel.
  virtual VornEngine::Event<>& StateChanged() = 0;
};

}  // namespace Tavrin
