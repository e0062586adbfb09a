// Quality levels and pipeline assets, the graphics settings, and post-processing profiles as data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/PostProcessEffects.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class QualityTest : public Tavrin::Testing::EngineTest {
 protected:
  // Pipelines are data assets, so they come from DataAsset::Create and not from new. The name lets
  // a test recognise the asset when it is read back through the settings.
  static RenderPipelineAsset* MakePipeline(const char* name) {
    RenderPipelineAsset* asset = DataAsset::Create<RenderPipelineAsset>();
    asset->SetName(name);
    return asset;
  }
};

TEST_F(QualityTest, LevelsAreSetByIndexOrNameAndBadOnesKeepTheLevel) {
  // These are the starting values that the other checks build on: three levels with indices 0 to
  // 2, and the last one, High, is current.
  EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(QualitySettings::AntiAliasing(), 1);

  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::SetQualityLevel("Medium");
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

  // The valid indices are 0 to 2, so 3 and -1 are the nearest values outside the range at either
  // end.
  EXPECT_THROW(QualitySettings::SetQualityLevel(3), ArgumentOutOfRangeException);
  EXPECT_THROW(QualitySettings::SetQualityLevel(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(QualitySettings::SetQualityLevel("Ultra"), ArgumentException);
  // Names are matched with their case: "High" exists, but "high" is refused just like the unknown
  // "Ultra".
  EXPECT_THROW(QualitySettings::SetQualityLevel("high"), ArgumentException);
  // Still Medium from the last good call, so a refused call throws without having touched the
  // current level.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

  // A level chosen at run time belongs to the running engine only: after the restart the index
  // goes from 1 back to the starting 2.
  RestartEngine();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityTest, PipelineAssetsPerLevelAndForTheProject) {
  EXPECT_EQ(QualitySettings::RenderPipeline(), nullptr);
  EXPECT_EQ(GraphicsSettings::RenderPipelineAsset(), nullptr);

  RenderPipelineAsset* low = MakePipeline("Low pipeline");
  // Each level has its own pipeline slot, and RenderPipeline() reads the slot of the current
  // level. Filling slot 0 while level 2 is current therefore changes nothing until the level is
  // switched to Low.
  QualitySettings::SetRenderPipelineAssetAt(0, low);
  EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(0), low);
  EXPECT_EQ(QualitySettings::RenderPipeline(), nullptr);  // the current level is High
  QualitySettings::SetQualityLevel("Low");
  EXPECT_EQ(QualitySettings::RenderPipeline(), low);
  EXPECT_THROW(QualitySettings::GetRenderPipelineAssetAt(5), ArgumentOutOfRangeException);

  RenderPipelineAsset* project = MakePipeline("Scriptable");
  GraphicsSettings::SetRenderPipelineAsset(project);
  EXPECT_EQ(GraphicsSettings::RenderPipelineAsset()->Name(), "Scriptable");
  // The setting does not keep the asset alive. Once the asset is destroyed the getter gives null
  // and not a stale pointer.
  Object::DestroyImmediate(project);
  EXPECT_EQ(GraphicsSettings::RenderPipelineAsset(), nullptr);
}

TEST_F(QualityTest, PostProcessProfileHoldsOneSettingsRecordPerEffect) {
  PostProcessProfile* profile = DataAsset::Create<PostProcessProfile>();
  // TryGet only looks: a missing effect gives null, and asking for it does not add a record.
  EXPECT_EQ(profile->TryGet<Bloom>(), nullptr);
  EXPECT_EQ(profile->TryGet<Vignette>(), nullptr);

  Bloom* bloom = profile->AddSettings<Bloom>();
  EXPECT_EQ(profile->TryGet<Bloom>(), bloom);
  EXPECT_EQ(profile->TryGet<Vignette>(), nullptr);
  // A profile holds at most one record per effect type, so a second Bloom throws and leaves the
  // first in place. Code that is unsure should ask TryGet first.
  EXPECT_THROW(profile->AddSettings<Bloom>(), InvalidOperationException);
  EXPECT_FLOAT_EQ(bloom->clamp.value, 65472);
  // A new record carries default values with their override switched off, so a setting counts as
  // overridden only after it is set that way.
  EXPECT_FALSE(bloom->intensity.overrideState);

  Vignette* vignette = profile->AddSettings<Vignette>();
  vignette->enabled = false;
  // The braces fill the override state first and the value second, so this both overrides the
  // centre and moves it to (0.25, 0.75).
  vignette->center = {true, {0.25f, 0.75f}};
  ColorGrading* grading = profile->AddSettings<ColorGrading>();
  grading->tonemapper = {true, Tonemapper::ACES};

  // A copy owns copies of the records.
  PostProcessProfile* copy = Object::Instantiate(profile);
  // Asserted because the lines below dereference the copy's record.
  ASSERT_NE(copy->TryGet<Vignette>(), nullptr);
  EXPECT_NE(copy->TryGet<Vignette>(), vignette);
  EXPECT_FALSE(copy->TryGet<Vignette>()->enabled);
  EXPECT_EQ(copy->TryGet<Vignette>()->center.value, (Vector2{0.25f, 0.75f}));
  EXPECT_EQ(copy->TryGet<ColorGrading>()->tonemapper.value, Tonemapper::ACES);
  // The original is changed after the copy was made. If both profiles shared one record, the copy
  // would now read (0, 0).
  vignette->center.value = {0, 0};
  EXPECT_EQ(copy->TryGet<Vignette>()->center.value, (Vector2{0.25f, 0.75f}));

  profile->RemoveSettings<Bloom>();
  // No Grain record was ever added, so this shows that removing a missing effect is harmless.
  // Vignette and ColorGrading remain, which gives the size of 2 below.
  profile->RemoveSettings<Grain>();
  EXPECT_EQ(profile->TryGet<Bloom>(), nullptr);
  EXPECT_EQ(profile->Settings().size(), 2u);
}

TEST_F(QualityTest, VolumeAndLayerOnObjects) {
  SceneObject* object = SceneObject::Create("Render camera");
  PostProcessLayer* layer = object->AddComponent<PostProcessLayer>();
  EXPECT_TRUE(layer->Enabled());
  PostProcessVolume* volume = object->AddComponent<PostProcessVolume>();
  PostProcessProfile* profile = DataAsset::Create<PostProcessProfile>();
  volume->SetSharedProfile(profile);
  volume->SetIsGlobal(true);
  EXPECT_EQ(volume->SharedProfile(), profile);
  EXPECT_TRUE(volume->IsGlobal());
  EXPECT_EQ(volume->Weight(), 1);
  // The volume refers to the profile without owning it, so destroying the profile leaves the
  // volume alive with a null profile.
  Object::DestroyImmediate(profile);
  EXPECT_EQ(volume->SharedProfile(), nullptr);
}

}  // namespace
