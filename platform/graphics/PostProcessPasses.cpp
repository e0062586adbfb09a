#include "platform/graphics/PostProcessPasses.h"

#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {
namespace {

// The parameter as the effect uses it: the stored value when overridden, else the default.
template <class T>
T Resolved(const ParameterOverride<T>& parameter, const T& fallback) {
  return parameter.overrideState ? parameter.value : fallback;
}

const Vignette* ActiveVignette(const PostProcessProfile& profile) {
  const Vignette* vignette = profile.TryGet<Vignette>();
  return vignette && vignette->enabled ? vignette : nullptr;
}

Material& FinalPass() {
  static Ref<Material> material;
  if (!material) {
    Material* made = Material::Create(Shader::Find("Hidden/Tavrin/PostProcess/Final"));
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    material = made;
  }
  return *material.Get();
}

void SetVignette(Material& pass, const Vignette* vignette) {
  // An effect that is off runs as its defaults, which leave the picture unchanged.
  static const Vignette defaults;
  const Vignette& source = vignette ? *vignette : defaults;
  Vector2 center = Resolved(source.center, defaults.center.value);
  pass.SetColor("_VignetteColor", Resolved(source.color, defaults.color.value));
  pass.SetVector("_VignetteCenter", {center.x, center.y, 0, 0});
  pass.SetFloat("_VignetteIntensity", vignette ? Resolved(source.intensity, defaults.intensity.value) : 0.0f);
  pass.SetFloat("_VignetteSmoothness", Resolved(source.smoothness, defaults.smoothness.value));
  pass.SetFloat("_VignetteRoundness", Resolved(source.roundness, defaults.roundness.value));
  pass.SetFloat("_VignetteRounded", Resolved(source.rounded, defaults.rounded.value) ? 1.0f : 0.0f);
}

}  // namespace

PostProcessProfile* PostProcessPasses::ProfileFor(const Camera& camera) {
  const PostProcessLayer* layer = camera.SceneObject()->GetComponent<PostProcessLayer>();
  if (!layer || !layer->IsActiveAndEnabled()) return nullptr;
  for (PostProcessVolume* volume : PostProcessVolume::AllVolumes()) {
    if (!volume->IsActiveAndEnabled() || !volume->IsGlobal()) continue;
    PostProcessProfile* profile = volume->SharedProfile();
    if (profile && ActiveVignette(*profile)) return profile;
  }
  return nullptr;
}

void PostProcessPasses::Run(const PostProcessProfile& profile, RenderTexture& source, RenderTexture& destination) {
  Material& pass = FinalPass();
  SetVignette(pass, ActiveVignette(profile));
  RenderLoop::BlitNow(source, destination, &pass, -1);
}

}  // namespace VornEngine
