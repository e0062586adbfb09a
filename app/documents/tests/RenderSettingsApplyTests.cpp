// Applying the render settings record to the scene: the light and sky gating, the fall-back for sky indexes a
// damaged document may hold, the effects in the profile (and only those), and the render camera.

#include <gtest/gtest.h>

#include <vector>

#include "app/documents/PostProcessingSettings.h"
#include "app/documents/SkyMaterials.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::PostProcessingSettings;
using VornEngine::Color;
using VornEngine::Vector3;

// Checks how one settings record is pushed onto a light, a render camera, a post-processing volume
// and the global render settings. Before each test the fixture builds those objects and refills
// the sky list. A test then fills a record, sends it through Apply, and reads the results back
// from the components, the sky materials and the global state. Apply may run several times in one
// test with the record changed in between, and whatever a test does to the profile or the sky list
// must come before the call it should affect.
class RenderSettingsApplyTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    light = VornEngine::SceneObject::Create("Light")->AddComponent<VornEngine::Light>();
    camera = VornEngine::SceneObject::Create("Render Camera")->AddComponent<VornEngine::Camera>();
    volume = VornEngine::SceneObject::Create("Volume")->AddComponent<VornEngine::PostProcessVolume>();
    profile = VornEngine::DataAsset::Create<VornEngine::PostProcessProfile>();
    // The profile starts with no effects. A test adds the ones it needs, which is why the effects
    // test can expect exactly four at the end.
    volume->SetSharedProfile(profile);
    skies = Tavrin::SkyMaterials();
  }

  // Passes the fixture's current sky list, so a test that shortens it first sees the shortened
  // list used.
  void Apply(const PostProcessingSettings& settings) { settings.UpdateValues(*volume, *camera, *light, skies); }

  // Each component may differ by 0.001, so angles read back with a little rounding still match:
  // 19.9995 passes for 20.
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
  }

  // An unweighted sum that leaves alpha out, good only for telling which of two colours is
  // lighter.
  static float Brightness(const Color& c) { return c.r + c.g + c.b; }

  // Plain pointers that the fixture never deletes; SetUp assigns them before each test body runs.
  VornEngine::Light* light = nullptr;
  VornEngine::Camera* camera = nullptr;
  VornEngine::PostProcessVolume* volume = nullptr;
  VornEngine::PostProcessProfile* profile = nullptr;
  std::vector<VornEngine::Material*> skies;
};

TEST_F(RenderSettingsApplyTest, SkiesAreEightOnTheSkyShadersWithDrawnPictures) {
  // The order is that of the sky list: entry 0 is the fall-back, 1 to 3 are drawn from colours,
  // and 4 to 7 share one picture shader.
  const char* shaders[] = {"Tavrin/Skybox/Plain",
                           "Tavrin/Skybox/SingleColor",
                           "Tavrin/Skybox/TwoColorGradient",
                           "Tavrin/Skybox/ThreeColorGradient",
                           "Tavrin/Skybox/Picture",
                           "Tavrin/Skybox/Picture",
                           "Tavrin/Skybox/Picture",
                           "Tavrin/Skybox/Picture"};
  // Stops the test on a wrong size, because the loop indexes the shader names by sky and a longer
  // list would read past their end.
  ASSERT_EQ(skies.size(), 8u);
  // Holds the upper sample of each picture already visited, so every new picture is compared with
  // all earlier ones, six pairs in all.
  std::vector<Color> centres;
  for (std::size_t i = 0; i < skies.size(); ++i) {
    EXPECT_EQ(skies[i]->Shader(), VornEngine::Shader::Find(shaders[i])) << i;
    if (i < 4) continue;
    // The cast gives null for a missing texture as well as for one of another type, and the
    // assertion ends the test before it is used.
    auto* picture = dynamic_cast<VornEngine::Texture2D*>(skies[i]->GetTexture("_MainTex"));
    ASSERT_NE(picture, nullptr) << i;
    // The ground is darker than the sky above the horizon, and the four pictures differ.
    const Color up = picture->GetPixel(picture->Width() / 2, picture->Height() * 3 / 4);
    // Rows count upward from the ground: in a picture 256 rows high the sky sample is row 192 and
    // this one is row 32.
    const Color down = picture->GetPixel(picture->Width() / 2, picture->Height() / 8);
    EXPECT_GT(Brightness(up), Brightness(down)) << i;
    for (const Color& other : centres) EXPECT_NE(other, up) << i;
    centres.push_back(up);
  }
}

// The first four fields go into the record, the last two are the expected outcome. skyEntry is a
// position in the sky list: skyboxIndex plus one when a sky applies, otherwise 0.
struct GatingCase {
  bool postProcessing;
  bool lighting;
  bool sky;
  int skyboxIndex;
  bool lightApplies;
  std::size_t skyEntry;
};

TEST_F(RenderSettingsApplyTest, LightAndSkyApplyOnlyWhenSwitchedOnAndIndexesOutsideTheListFallBack) {
  // Index 3 selects entry 4 and index 6 the last entry, 7. Index 7 would need entry 8, which does
  // not exist, so it falls back to 0, as do the negative ones. The second and fourth rows show
  // that the light and sky switches work independently, and the first that the main switch turns
  // off both.
  const GatingCase cases[] = {
      {false, true, true, 3, false, 0}, {true, false, false, 3, false, 0}, {true, true, false, 3, true, 0},
      {true, false, true, 3, false, 4}, {true, true, true, -1, true, 0},   {true, true, true, 0, true, 1},
      {true, true, true, 1, true, 2},   {true, true, true, 2, true, 3},    {true, true, true, 6, true, 7},
      {true, true, true, 7, true, 0},   {true, true, true, -5, true, 0},   {true, true, true, 1000, true, 0},
  };
  for (const GatingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "post " << c.postProcessing << " light " << c.lighting << " sky " << c.sky
                                    << " index " << c.skyboxIndex);
    PostProcessingSettings settings;
    settings.enablePostProcessing = c.postProcessing;
    settings.enableLighting = c.lighting;
    settings.enableSkybox = c.sky;
    settings.skyboxIndex = c.skyboxIndex;
    // Differs from lightingColor below, so the colour check can tell which of the two was used.
    settings.defaultLightingColor = {0.9f, 0.8f, 0.7f, 1};
    settings.lightingIntensity = 2.5f;
    settings.lightingAngleX = 20;
    settings.lightingAngleY = 70;
    settings.lightingColor = {1, 0, 0, 1};
    settings.skyboxIntensityMultiplier = 3;
    Apply(settings);

    EXPECT_FLOAT_EQ(light->Intensity(), c.lightApplies ? 2.5f : 1.0f);
    // Without lighting, the intensity and angles return to fixed values, while the colour comes
    // from the record's default.
    ExpectNear(light->Transform()->EulerAngles(), c.lightApplies ? Vector3{20, 70, 0} : Vector3{50, 330, 0});
    EXPECT_EQ(light->Color(), c.lightApplies ? Color(1, 0, 0, 1) : Color(0.9f, 0.8f, 0.7f, 1));
    EXPECT_EQ(VornEngine::RenderSettings::Skybox(), skies[c.skyEntry]);
    // The multiplier follows the sky actually chosen, not the switch: index 7 with everything on
    // still gives 1.
    EXPECT_FLOAT_EQ(VornEngine::RenderSettings::AmbientIntensity(), c.skyEntry != 0 ? 3.0f : 1.0f);
  }
}

TEST_F(RenderSettingsApplyTest, EachSkyKindGetsItsOwnProperties) {
  PostProcessingSettings settings;
  settings.enablePostProcessing = settings.enableSkybox = true;
  settings.skyboxExposure = 2;
  settings.skyboxExponent = 3;
  // Each tint fills a different channel, so a tint written to the wrong property fails the
  // comparison.
  settings.skyboxTint = {1, 0, 0, 1};
  settings.skyboxTint2 = {0, 1, 0, 1};
  settings.skyboxTint3 = {0, 0, 1, 1};

  settings.skyboxIndex = 0;  // single colour: exposure and tint, not the gradient's
  Apply(settings);
  EXPECT_FLOAT_EQ(skies[1]->GetFloat("_Exposure"), 2);
  EXPECT_EQ(skies[1]->GetColor("_Tint"), Color(1, 0, 0, 1));
  EXPECT_FALSE(skies[1]->HasProperty("_TopColor"));

  settings.skyboxIndex = 1;
  Apply(settings);
  EXPECT_FLOAT_EQ(skies[2]->GetFloat("_Exp"), 3);
  EXPECT_EQ(skies[2]->GetColor("_TopColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(skies[2]->GetColor("_BottomColor"), Color(0, 1, 0, 1));

  settings.skyboxIndex = 2;
  Apply(settings);
  EXPECT_FLOAT_EQ(skies[3]->GetFloat("_Exp"), 3);
  EXPECT_EQ(skies[3]->GetColor("_TopColor"), Color(1, 0, 0, 1));
  // The second tint moves with the kind of sky: it is the bottom colour of two, but the middle
  // colour of three, where the third tint takes the bottom.
  EXPECT_EQ(skies[3]->GetColor("_MiddleColor"), Color(0, 1, 0, 1));
  EXPECT_EQ(skies[3]->GetColor("_BottomColor"), Color(0, 0, 1, 1));

  // Index 5 selects entry 6, a picture, which takes the same exposure and first tint as the single
  // colour.
  settings.skyboxIndex = 5;
  Apply(settings);
  EXPECT_FLOAT_EQ(skies[6]->GetFloat("_Exposure"), 2);
  EXPECT_EQ(skies[6]->GetColor("_Tint"), Color(1, 0, 0, 1));
}

TEST_F(RenderSettingsApplyTest, EffectsTakeSwitchesOverridesAndValuesWhateverTheWorkspaceSwitch) {
  // Effects must be in the profile before Apply, which fills those it finds and adds none.
  auto* bloom = profile->AddSettings<VornEngine::Bloom>();
  auto* grading = profile->AddSettings<VornEngine::ColorGrading>();
  auto* focus = profile->AddSettings<VornEngine::DepthOfField>();
  auto* vignette = profile->AddSettings<VornEngine::Vignette>();
  PostProcessingSettings settings;  // enablePostProcessing stays false
  settings.enableBloom = true;
  settings.bloomSoftKneeEnabled = true;
  settings.bloomSoftKnee = 0.25f;
  settings.bloomFastModeEnabled = false;
  settings.bloomFastMode = false;
  settings.bloomColor = {0.5f, 0.25f, 1, 1};
  settings.enableColorGrading = false;
  settings.colorGradingTonemappingEnabled = true;
  settings.colorGradingTonemapping = 2;
  settings.colorGradingToneSaturationEnabled = true;
  settings.colorGradingToneSaturation = -100;
  settings.depthOfFieldMaxBlurSizeEnabled = true;
  settings.depthOfFieldMaxBlurSize = 3;
  settings.enableVignette = true;
  // One override flag covers both coordinates, which are joined into a single vector parameter.
  settings.vignetteCenterEnabled = true;
  settings.vignetteCenterX = 0.25f;
  settings.vignetteCenterY = 0.75f;
  settings.vignetteIntensity = 0.6f;
  Apply(settings);

  EXPECT_TRUE(bloom->enabled);
  EXPECT_TRUE(bloom->softKnee.overrideState);
  EXPECT_FLOAT_EQ(bloom->softKnee.value, 0.25f);
  EXPECT_FALSE(bloom->fastMode.overrideState);
  EXPECT_FALSE(bloom->fastMode.value);
  EXPECT_FALSE(bloom->color.overrideState);
  // The value is written even without its override.
  EXPECT_EQ(bloom->color.value, Color(0.5f, 0.25f, 1, 1));
  // A switched-off effect still receives its overrides and values, as the next checks show.
  EXPECT_FALSE(grading->enabled);
  EXPECT_TRUE(grading->tonemapper.overrideState);
  EXPECT_EQ(grading->tonemapper.value, VornEngine::Tonemapper::ACES);
  EXPECT_FLOAT_EQ(grading->saturation.value, -100);
  EXPECT_FALSE(focus->enabled);
  // The blur size is stored as a number and becomes an enumerator: 3 is VeryLarge, just as
  // tonemapping 2 is ACES above.
  EXPECT_EQ(focus->kernelSize.value, VornEngine::KernelSize::VeryLarge);
  EXPECT_TRUE(vignette->enabled);
  EXPECT_TRUE(vignette->center.overrideState);
  EXPECT_FLOAT_EQ(vignette->center.value.x, 0.25f);
  EXPECT_FLOAT_EQ(vignette->center.value.y, 0.75f);
  EXPECT_FALSE(vignette->intensity.overrideState);
  EXPECT_FLOAT_EQ(vignette->intensity.value, 0.6f);
  // The effects the profile lacks are not added.
  EXPECT_EQ(profile->Settings().size(), 4u);
  EXPECT_FALSE(profile->HasSettings<VornEngine::Grain>());
}

// The main post-processing switch is left off here, so the camera values must apply without it.
TEST_F(RenderSettingsApplyTest, CameraTakesProjectionPlacementAndLens) {
  PostProcessingSettings settings;
  settings.cameraProjectionType = 1;
  settings.cameraPositionX = 1;
  settings.cameraPositionY = 2;
  settings.cameraPositionZ = 3;
  settings.cameraRotationX = 10;
  settings.cameraRotationY = 20;
  settings.cameraRotationZ = 30;
  settings.cameraFieldOfView = 35;
  settings.cameraClippingPlaneNear = 0.5f;
  settings.cameraClippingPlaneFar = 250;
  settings.cameraSize = 7;
  Apply(settings);
  EXPECT_TRUE(camera->Orthographic());
  ExpectNear(camera->Transform()->Position(), {1, 2, 3});
  ExpectNear(camera->Transform()->EulerAngles(), {10, 20, 30});
  // The field of view is written even while the camera is orthographic, so both lens values are
  // kept whichever projection is active.
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 35);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 250);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7);

  // Applies the same record again to show that the orthographic flag is also cleared, not only
  // set.
  settings.cameraProjectionType = 0;
  Apply(settings);
  EXPECT_FALSE(camera->Orthographic());
}

TEST_F(RenderSettingsApplyTest, AShortSkyListOrNoProfileNeverReadsPastWhatIsThere) {
  PostProcessingSettings settings;
  settings.enablePostProcessing = settings.enableSkybox = true;
  // Valid for the full list, where it selects entry 7. With three entries left it must fall back,
  // so the bound has to be the list's real length and not a fixed eight.
  settings.skyboxIndex = 6;
  volume->SetSharedProfile(nullptr);
  // Only the fixture's list of pointers shrinks; entry 0, the fall-back, stays in place.
  skies.resize(3);
  Apply(settings);
  EXPECT_EQ(VornEngine::RenderSettings::Skybox(), skies[0]);
  EXPECT_FLOAT_EQ(VornEngine::RenderSettings::AmbientIntensity(), 1);
}

}  // namespace
