#include "platform/graphics/RegisterGraphicsTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/AudioMixer.h"
#include "platform/graphics/AudioMixerGroup.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Flare.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/graphics/LightShadows.h"
#include "platform/graphics/LightType.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/ModelLoader.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RuntimeAnimatorController.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"

namespace VornEngine {
namespace {

// The values meshes and lights hold, which saved files carry as value records.
// The members the light's inspector rows name: lower camel case of the accessor.
void RegisterLightMembers(Reflection::ModuleBuilder& core) {
  core.Enum<LightType>("VornEngine", "LightType",
                       {{"Spot", LightType::Spot},
                        {"Directional", LightType::Directional},
                        {"Point", LightType::Point},
                        {"Area", LightType::Area}});
  core.Enum<LightShadows>("VornEngine", "LightShadows",
                          {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  core.Enum<LightShadowResolution>("VornEngine", "LightShadowResolution",
                                   {{"FromQualitySettings", LightShadowResolution::FromQualitySettings},
                                    {"Low", LightShadowResolution::Low},
                                    {"Medium", LightShadowResolution::Medium},
                                    {"High", LightShadowResolution::High},
                                    {"VeryHigh", LightShadowResolution::VeryHigh}});
  core.Enum<LightRenderMode>("VornEngine", "LightRenderMode",
                             {{"Auto", LightRenderMode::Auto},
                              {"ForcePixel", LightRenderMode::ForcePixel},
                              {"ForceVertex", LightRenderMode::ForceVertex}});
  core.Class<Light>("VornEngine", "Light")
      .Base<Behaviour>()
      .Property("type", &Light::Type, &Light::SetType)
      .Property("range", &Light::Range, &Light::SetRange)
      .Property("spotAngle", &Light::SpotAngle, &Light::SetSpotAngle)
      .Property("color", &Light::Color, &Light::SetColor)
      .Property("intensity", &Light::Intensity, &Light::SetIntensity)
      .Property("bounceIntensity", &Light::BounceIntensity, &Light::SetBounceIntensity)
      .Property("shadows", &Light::Shadows, &Light::SetShadows)
      .Property("shadowStrength", &Light::ShadowStrength, &Light::SetShadowStrength)
      .Property("shadowResolution", &Light::ShadowResolution, &Light::SetShadowResolution)
      .Property("shadowBias", &Light::ShadowBias, &Light::SetShadowBias)
      .Property("shadowNormalBias", &Light::ShadowNormalBias, &Light::SetShadowNormalBias)
      .Property("shadowNearPlane", &Light::ShadowNearPlane, &Light::SetShadowNearPlane)
      .Property("cookie", &Light::Cookie, &Light::SetCookie)
      .Property("cookieSize", &Light::CookieSize, &Light::SetCookieSize)
      .Property("flare", &Light::Flare, &Light::SetFlare)
      .Property("renderMode", &Light::RenderMode, &Light::SetRenderMode);
}

void RegisterSavedValues() {
  Reflection::ModuleBuilder core = Reflection::Registry::Module("VornEngine.CoreModule");
  core.Struct<BoneWeight>("VornEngine", "BoneWeight")
      .Field("weight0", &BoneWeight::weight0)
      .Field("weight1", &BoneWeight::weight1)
      .Field("weight2", &BoneWeight::weight2)
      .Field("weight3", &BoneWeight::weight3)
      .Field("boneIndex0", &BoneWeight::boneIndex0)
      .Field("boneIndex1", &BoneWeight::boneIndex1)
      .Field("boneIndex2", &BoneWeight::boneIndex2)
      .Field("boneIndex3", &BoneWeight::boneIndex3);
  core.Struct<LightBakingOutput>("VornEngine", "LightBakingOutput");
}

// The assets projects save that nothing here uses: named, with no state (the audio clip with its samples).
void RegisterDataOnlyAssets() {
  RegisterDataAssetType<Flare, DataAsset>({.fullName = "VornEngine.Flare", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Font, DataAsset>(
      {.fullName = "VornEngine.Font", .moduleName = "VornEngine.TextRenderingModule"});
  RegisterDataAssetType<RuntimeAnimatorController, DataAsset>(
      {.fullName = "VornEngine.RuntimeAnimatorController", .moduleName = "VornEngine.AnimationModule"});
  RegisterDataAssetType<Avatar, DataAsset>({.fullName = "VornEngine.Avatar", .moduleName = "VornEngine.AnimationModule"});
  RegisterDataAssetType<AudioClip, DataAsset>(
      {.fullName = "VornEngine.AudioClip", .moduleName = "VornEngine.AudioModule"});
  RegisterDataAssetType<AudioMixer, DataAsset>(
      {.fullName = "VornEngine.AudioMixer", .moduleName = "VornEngine.AudioModule"});
  RegisterDataAssetType<AudioMixerGroup, DataAsset>(
      {.fullName = "VornEngine.AudioMixerGroup", .moduleName = "VornEngine.AudioModule"});
}

// The members the inspector's rows, the gizmos' undo records and the animation paths name: lower camel case of the
// accessor.
void RegisterComponentMembers() {
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder core = Reflection::Registry::Module("VornEngine.CoreModule");
  core.Enum<VornEngine::ShadowCastingMode>("VornEngine", "ShadowCastingMode",
                                           {{"Off", ShadowCastingMode::Off},
                                            {"On", ShadowCastingMode::On},
                                            {"TwoSided", ShadowCastingMode::TwoSided},
                                            {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
  core.Class<MeshFilter>("VornEngine", "MeshFilter")
      .Base<Component>()
      .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
  // The materials travel as one array, read and written whole.
  core.Array<Material*>();
  core.Class<Renderer>("VornEngine", "Renderer")
      .Base<Component>()
      .Property("enabled", &Renderer::Enabled, &Renderer::SetEnabled)
      .Property("shadowCastingMode", &Renderer::ShadowCastingMode, &Renderer::SetShadowCastingMode)
      .Property("receiveShadows", &Renderer::ReceiveShadows, &Renderer::SetReceiveShadows)
      .Property(
          "sharedMaterials",
          [](const Renderer& renderer) { return Reflection::Array<Material*>(renderer.SharedMaterials()); },
          [](Renderer& renderer, const Reflection::Array<Material*>& materials) {
            renderer.SetSharedMaterials(materials.Items());
          });
  core.Class<SkinnedMeshRenderer>("VornEngine", "SkinnedMeshRenderer")
      .Base<Renderer>()
      .Property("localBounds", &SkinnedMeshRenderer::LocalBounds, &SkinnedMeshRenderer::SetLocalBounds);
  RegisterLightMembers(core);
  core.Class<Camera>("VornEngine", "Camera")
      .Base<Behaviour>()
      .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
      .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
      .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask);

  Reflection::ModuleBuilder audio = Reflection::Registry::Module("VornEngine.AudioModule");
  audio.Class<AudioSource>("VornEngine", "AudioSource")
      .Base<Behaviour>()
      .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
      .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
  audio.Class<AudioReverbZone>("VornEngine", "AudioReverbZone")
      .Base<Behaviour>()
      .Property("minDistance", &AudioReverbZone::MinDistance, &AudioReverbZone::SetMinDistance)
      .Property("maxDistance", &AudioReverbZone::MaxDistance, &AudioReverbZone::SetMaxDistance);
}

}  // namespace

void RegisterGraphicsTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  RegisterSavedValues();
  RegisterDataOnlyAssets();
  RegisterMeshTypes();
  RegisterShadingTypes();
  RegisterTextureTypes();
  RegisterModelLoader();
  RegisterSceneRenderingTypes();
  RegisterRenderLoopTypes();
  RegisterComponentMembers();
}

}  // namespace VornEngine
