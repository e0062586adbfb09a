#include "app/documents/UIRenderSettings.h"

namespace Tavrin {

VornEngine::Ref<UIRenderSettings> UIRenderSettings::Instance;
PostProcessingSettings UIRenderSettings::ppSettings;

void UIRenderSettings::OnFirstFrame() {
  Instance = this;
  ppSettings = PostProcessingSettings();
  LoadPostProcessingValues(false);
  AddListeners();
}

void UIRenderSettings::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void UIRenderSettings::LoadPostProcessingValues(bool detach) {
  if (detach) RemoveListeners();
  if (detach) AddListeners();
}

void UIRenderSettings::AddListeners() { ListenersAdded = true; }
void UIRenderSettings::RemoveListeners() { ListenersAdded = false; }

// The controls that these read and write are the panel's own; until they exist the record stays as it is.
void UIRenderSettings::UpdateSettings(bool) {}
void UIRenderSettings::UpdateSkyboxReflections() {}
void UIRenderSettings::ShowOption(int) {}
void UIRenderSettings::ResetOptions(int) {}

}  // namespace Tavrin
