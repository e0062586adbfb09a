#pragma once
// The render workspace's settings panel. It owns the render settings record in force, which the document service
// replaces on a load and copies on a save. For now it keeps the record only: showing it in controls and applying it
// to the scene come with the panel's own controls.

#include "app/documents/PostProcessingSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class UIRenderSettings : public VornEngine::ScriptBehaviour, public IRenderSettings {
 public:
  static VornEngine::Ref<UIRenderSettings> Instance;
  // The record in force; default-made at start-up and whenever a panel starts.
  static PostProcessingSettings ppSettings;

  // Shows the record in force and applies it; with detach the control handlers are off meanwhile.
  void LoadPostProcessingValues(bool detach);

  // ---- IRenderSettings ----
  void AddListeners() override;
  void RemoveListeners() override;
  void UpdateSettings(bool updateTextBoxes) override;
  void UpdateSkyboxReflections() override;
  void ShowOption(int option) override;
  void ResetOptions(int option) override;
  void SetPostProcessingEnabled(bool enabled) override { ppSettings.enablePostProcessing = enabled; }
  bool IsOptionEnabled(int option) const override;
  VornEngine::Event<>& StateChanged() override { return m_stateChanged; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  bool ListenersAdded = false;
  VornEngine::Event<> m_stateChanged;
};

}  // namespace Tavrin
