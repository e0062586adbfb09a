#include "app/documents/UIRenderSettings.h"

#include <iterator>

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

bool UIRenderSettings::IsOptionEnabled(int option) const {
  // The sections in panel order: lighting, skybox, ambient occlusion, bloom, chromatic aberration, colour grading,
  // depth of field, grain, lens distortion, vignette.
  const bool flags[] = {ppSettings.enableLighting,       ppSettings.enableSkybox,
                        ppSettings.enableAmbientOcclusion, ppSettings.enableBloom,
                        ppSettings.enableChromaticAberration, ppSettings.enableColorGrading,
                        ppSettings.enableDepthOfField,   ppSettings.enableGrain,
                        ppSettings.enableLensDistortion, ppSettings.enableVignette};
  return option >= 0 && option < static_cast<int>(std::size(flags)) && flags[option];
}

}  // namespace Tavrin
