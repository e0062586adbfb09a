#include "platform/graphics/RegisterGraphicsTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/graphics/AudioMixer.h"
#include "platform/graphics/AudioMixerGroup.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Flare.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RuntimeAnimatorController.h"
#include "platform/graphics/Texture.h"
#include "platform/reflection/ModuleBuilder.h"

namespace VornEngine {
namespace {

// The values meshes and lights hold, which saved files carry as value records.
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

// The assets projects save that nothing here uses: named, with no state.
void RegisterDataOnlyAssets() {
  RegisterDataAssetType<Flare, DataAsset>({.fullName = "VornEngine.Flare", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Font, DataAsset>(
      {.fullName = "VornEngine.Font", .moduleName = "VornEngine.TextRenderingModule"});
  RegisterDataAssetType<RuntimeAnimatorController, DataAsset>(
      {.fullName = "VornEngine.RuntimeAnimatorController", .moduleName = "VornEngine.AnimationModule"});
  RegisterDataAssetType<AudioMixer, DataAsset>(
      {.fullName = "VornEngine.AudioMixer", .moduleName = "VornEngine.AudioModule"});
  RegisterDataAssetType<AudioMixerGroup, DataAsset>(
      {.fullName = "VornEngine.AudioMixerGroup", .moduleName = "VornEngine.AudioModule"});
}

}  // namespace

void RegisterGraphicsTypes() {
  RegisterSavedValues();
  RegisterDataOnlyAssets();
  RegisterMeshTypes();
  RegisterShadingTypes();
  RegisterTextureTypes();
  RegisterSceneRenderingTypes();
  RegisterRenderLoopTypes();
}

}  // namespace VornEngine
