/*
 * Checks the settings service from the store up to the objects it steers: scene windows, handles,
 * gizmo scales, directional lights, property editors and the appearance. Most tests start a shell
 * with one Scene window and then add the service. They write through its setters, or straight into
 * SettingsStore to imitate values saved earlier, and read the outcome from the store, the service
 * or the affected object. Order matters in several of them: stored values, themes, the pipeline
 * and the memory size are put in place before the service exists, since it picks them up from
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/SettingsComponent.h"
#include "editor_shell/tests/ShellFixture.h"
#include "handles/IHandrelComponent.h"
#include "handles/RectTool.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::GraphicsQuality;
using QvCommon::SystemOfMeasurement;
using VornEngine::Color;
using VornEngine::LightShadows;
using VornEngine::SceneObject;
using VornEngine::SettingsStore;

// Tests join this with a bare key to reach the store directly, which shows the key and the form a
// setter really uses.
constexpr const char* kPrefix = "Arbelt.DaRevadi.Settings.";

// A property editor that counts the reloads the shell asks for by name.
class CountingEditor : public DaRevadi::PropertyEditor {
 public:
  // Static, so a test can read it without holding the editor instances. It outlives a test for the
  // same reason, and SetUp has to clear it.
  static inline std::vector<bool> reloads;

 protected:
  void ReloadOverride(bool force) override { reloads.push_back(force); }
};

class SettingsComponentTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The registration names PropertyEditor as the base, so a search for property editors can turn
    // up this type too.
    VornEngine::RegisterComponentType<CountingEditor, DaRevadi::PropertyEditor>({.fullName = "Tests.CountingEditor"});
    CountingEditor::reloads.clear();
  }
  void TearDown() override {
    // The gizmo scales and the authoring flag are set through static calls and belong to no object
    // of the shell. Without this reset, a test that changes them would alter the starting point of
    // the next one.
    QvCommon::GizmoUtility::SetHandleScale(1.0f);
    QvCommon::GizmoUtility::SetLineScale(1.0f);
    VornEngine::Application::SetInsideAuthoringEditorForTests(false);
    ShellTest::TearDown();
  }

  // The shell with a Scene window in its start-up layout and the service beside it.
  void StartWithScene() {
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = SceneWindowTemplate();
    // Leaves room for a further Scene window besides the one in the start-up layout.
    slot->MaxWindows = 4;
    Start({.windows = {.builtIn = {{"scene", slot}}}});
    // Added after Start, so the first Scene window already exists when the service wakes. Values a
    // test wants found at that moment must be in the store before this call.
    settings = SceneObject::Create("Settings")->AddComponent<SettingsComponent>();
  }
  std::vector<QvHandles::IRuntimeSceneComponent*> SceneComponents() {
    std::vector<QvHandles::IRuntimeSceneComponent*> found;
    for (VornEngine::Transform* content : manager->GetWindows("Scene"))
      found.push_back(SceneComponentIn(content));
    return found;
  }
  static QvHandles::IRuntimeSceneComponent* SceneComponentIn(VornEngine::Transform* content) {
    auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
    // Resolved from the window's own container and not from the global QvCommon::IOC, so each
    // window yields its own component.
    return window->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  }
  // The type is set before the object may be switched off. Passing false for active gives a light
  // that the service is expected to skip.
  static VornEngine::Light* MakeLight(VornEngine::LightType type, bool active = true) {
    SceneObject* object = SceneObject::Create("Light");
    auto* light = object->AddComponent<VornEngine::Light>();
    light->SetType(type);
    object->SetActive(active);
    return light;
  }
  // Null clears the pipeline. The assets made here are of one type and differ only in name, so it
  // is the name that decides which pipeline the service sees. Initialize comes last because it has
  // to work from the asset just set.
  static void UsePipeline(const char* assetName) {
    VornEngine::RenderPipelineAsset* asset = nullptr;
    if (assetName) {
      asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
      asset->SetName(assetName);
    }
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
    QvCommon::RenderPipelineInfo::Initialize();
  }

  // Null until StartWithScene runs. Tests that create the service in another way use a local
  // pointer instead.
  SettingsComponent* settings = nullptr;
};

TEST_F(SettingsComponentTest, EachSettingReadsItsDefaultAndIsStoredUnderItsKeyInItsForm) {
  StartWithScene();
  // The defaults are read first, while this test has stored nothing. Moving these checks below the
  // table would make them read the values written there.
  EXPECT_TRUE(settings->IsGridVisible());
  EXPECT_FLOAT_EQ(settings->GridOpacity(), 0.33f);
  EXPECT_FALSE(settings->IsGridEnabled());
  EXPECT_TRUE(settings->GridZTest());
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  EXPECT_TRUE(settings->UIAutoScale());
  EXPECT_FLOAT_EQ(settings->UIScale(), 1.0f);
  EXPECT_FALSE(settings->ConstantZoomSpeed());
  EXPECT_FALSE(settings->RotationInvertX());
  EXPECT_FALSE(settings->RotationInvertY());
  EXPECT_FLOAT_EQ(settings->ZoomSensitivity(), 1.0f);
  EXPECT_FLOAT_EQ(settings->MoveSensitivity(), 1.0f);
  EXPECT_FLOAT_EQ(settings->RotationSensitivity(), 1.0f);
  EXPECT_FLOAT_EQ(settings->FreeMovementSmoothSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(settings->FreeRotationSmoothSpeed(), 10.0f);
  EXPECT_EQ(settings->SystemOfMeasurement(), SystemOfMeasurement::Metric);
  EXPECT_EQ(settings->LightColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(settings->ShadowType(), LightShadows::Soft);
  EXPECT_EQ(settings->SelectedThemeIndex(), 0);

  // The key only labels a failure; the lambda in stored decides which entry of the store is looked
  // at.
  struct Case {
    const char* key;
    std::function<void()> set;
    std::function<bool()> stored;
  };
  // The fallback of -99 matches no expected value, so a missing key fails the case instead of
  // passing as a default. The inner lambda captures by value, because it runs long after this
  // helper has returned.
  const auto intIs = [](const char* key, int value) {
    return [=] { return SettingsStore::GetInt(std::string(kPrefix) + key, -99) == value; };
  };
  // Exact comparison is fine here: 2 and 3 have exact float forms, and the store has to return
  // them unchanged.
  const auto floatIs = [](const char* key, float value) {
    return [=] { return SettingsStore::GetFloat(std::string(kPrefix) + key, -99.0f) == value; };
  };
  // Flags are kept as 0 or 1, enums as their number, sizes and speeds as floats, and colours as
  // text. The colour written here equals the default read above, so that row also shows that a
  // setter writes its key even when the value is the default.
  const std::vector<Case> cases = {
      {"IsGridVisible", [&] { settings->SetIsGridVisible(false); }, intIs("IsGridVisible", 0)},
      {"IsGridEnabled", [&] { settings->SetIsGridEnabled(true); }, intIs("IsGridEnabled", 1)},
      {"GridSize", [&] { settings->SetGridSize(2.0f); }, floatIs("GridSize", 2.0f)},
      {"ZoomSpeed", [&] { settings->SetZoomSpeed(3.0f); }, floatIs("ZoomSensitivity", 3.0f)},
      {"SystemOfMeasurement", [&] { settings->SetSystemOfMeasurement(SystemOfMeasurement::Imperial); },
       intIs("SystemOfMeasurement", 1)},
      {"ShadowType", [&] { settings->SetShadowType(LightShadows::Hard); }, intIs("ShadowType", 1)},
      {"GraphicsQuality", [&] { settings->SetGraphicsQuality(GraphicsQuality::Low); }, intIs("GraphicsQuality", 2)},
      {"LightColor", [&] { settings->SetLightColor(Color(1, 1, 1, 1)); },
       [] { return SettingsStore::GetString(std::string(kPrefix) + "LightColor") == "1:1:1:1"; }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_TRUE(c.stored()) << c.key;
  }
  EXPECT_FALSE(SettingsStore::HasKey(std::string(kPrefix) + "ZoomSpeed")) << "zoom speed has no key of its own";
  // Written past the service, whose setter takes only a bool. That the next read sees it also
  // shows that the service goes back to the store and does not answer from the earlier false.
  SettingsStore::SetInt(std::string(kPrefix) + "IsGridVisible", 7);
  EXPECT_TRUE(settings->IsGridVisible()) << "any value but 0 reads true";
}

TEST_F(SettingsComponentTest, ColoursRoundTripInTheInvariantFormAndBadTextReadsTheDefault) {
  StartWithScene();
  // One third has no exact decimal form. Eight digits, 0.33333334, are enough to read the same
  // float back, while fewer would lose its last bits and fail the comparison with odd below.
  const Color odd(0.1f, 1.0f / 3.0f, 0.0f, 0.75f);
  settings->SetLightColor(odd);
  EXPECT_EQ(SettingsStore::GetString(std::string(kPrefix) + "LightColor"), "0.1:0.33333334:0:0.75");
  EXPECT_EQ(settings->LightColor(), odd) << "bit for bit";
  // Too few parts, letters, a decimal comma or a stray character after a number spoil the whole
  // colour: no part is kept on its own, and the colour stored before does not come back either.
  for (const char* text : {"1:1:1", "a:b:c:d", "1,5:1:1:1", "", "1:1:1:1x"}) {
    SettingsStore::SetString(std::string(kPrefix) + "LightColor", text);
    EXPECT_EQ(settings->LightColor(), Color(1, 1, 1, 1)) << text;
  }
  SettingsStore::SetString(std::string(kPrefix) + "LightColor", "0.5:0.5:0.5:1:extra");
  EXPECT_EQ(settings->LightColor(), Color(0.5f, 0.5f, 0.5f, 1)) << "only the first four parts count";
}

TEST_F(SettingsComponentTest, ANewPrefixReadsDefaultsUntilWrittenUnderIt) {
  StartWithScene();
  settings->SetGridSize(4.0f);
  settings->SetSettingsKeyPrefix("Other.");
  // The 4 stays under the old prefix and is not carried over, so the new prefix falls back to the
  // default of 0.5. The last two checks show both entries side by side: 2 under the new prefix, 4
  // under the old.
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  settings->SetGridSize(2.0f);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("Other.GridSize"), 2.0f);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat(std::string(kPrefix) + "GridSize"), 4.0f);
}

TEST_F(SettingsComponentTest, SceneWindowsGetTheirSettingsAfterALayoutAndWhenCreatedLater) {
  // Stored before the service exists, as if saved by an earlier run. Each value differs from its
  // default, so an applied setting can be told from an untouched one.
  SettingsStore::SetFloat(std::string(kPrefix) + "ZoomSensitivity", 2.0f);
  SettingsStore::SetInt(std::string(kPrefix) + "RotationInvertX", 1);
  SettingsStore::SetInt(std::string(kPrefix) + "SystemOfMeasurement", 1);
  StartWithScene();
  ASSERT_EQ(SceneComponents().size(), 1u);
  QvHandles::IRuntimeSceneComponent* first = SceneComponents()[0];
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->ZoomSensitivity(), 1.0f) << "nothing applied before a layout";

  // Raised by hand to stand for a finished layout. Until then the window keeps its own 1.0,
  // although the store already holds 2.0.
  manager->AfterLayout().Raise(manager);
  EXPECT_FLOAT_EQ(first->ZoomSensitivity(), 2.0f);
  EXPECT_TRUE(first->RotationInvertX());
  // The rect tool is optional, so its units are checked only where there is one. The stored 1
  // means Imperial, hence not metric.
  if (first->RectTool()) {
    EXPECT_FALSE(first->RectTool()->Metric());
  }
  // A second layout meets a window that already has its settings; a later change must still reach
  // it.
  manager->AfterLayout().Raise(manager);
  settings->SetZoomSpeed(3.0f);
  EXPECT_FLOAT_EQ(first->ZoomSensitivity(), 3.0f);

  // The editor's scene component binds the editor's first Scene window: the second comes after the first went.
  SceneObject::DestroyImmediate(manager->GetWindows("Scene")[0]->SceneObject());
  // No layout event is raised after this, so the settings have to arrive with the creation itself.
  // The expected 3.0 is the value set last, not the 2.0 stored at the start.
  VornEngine::Transform* later = manager->CreateWindow("scene", true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(later, nullptr);
  QvHandles::IRuntimeSceneComponent* component = SceneComponentIn(later);
  ASSERT_NE(component, nullptr);
  EXPECT_FLOAT_EQ(component->ZoomSensitivity(), 3.0f) << "a window created later gets them at once";
  // The later window must also follow changes made after it was created, not just receive the
  // values once.
  settings->SetIsGridVisible(false);
  EXPECT_FALSE(component->IsGridVisible());
}

TEST_F(SettingsComponentTest, GridOpacityBecomesTheGridColoursAlphaRoundedHalfToEven) {
  StartWithScene();
  auto* handles = QvCommon::IOC::Resolve<QvHandles::IHandrelComponent>();
  ASSERT_NE(handles, nullptr);
  // Setting the opacity also touches the grid's z test for a moment. The value is remembered here,
  // so the check at the end holds whichever way the window starts.
  const bool zTest = SceneComponents()[0]->GridZTest();
  // 0.5 x 255 = 127.5 rounds to the even 128; 2.5 / 255 gives 2.5 and rounds to 2.
  settings->SetGridOpacity(0.5f);
  EXPECT_EQ(handles->Colors()->GridColor.a, 128);
  // The two values together pin the rounding rule: cutting off the fraction would give 127 for the
  // first, and rounding halves up would give 3 for this one.
  settings->SetGridOpacity(2.5f / 255.0f);
  EXPECT_EQ(handles->Colors()->GridColor.a, 2);
  EXPECT_EQ(handles->Colors()->GridColor.r, 255) << "only the alpha changes";
  EXPECT_EQ(SceneComponents()[0]->GridZTest(), zTest) << "flipped twice";
}

TEST_F(SettingsComponentTest, UIScaleComparesDeletesOnNegativeOrNonFiniteAndReports) {
  StartWithScene();
  std::vector<std::pair<float, float>> reports;
  auto connection = settings->UIScaleChanged().Subscribe(
      [&](QvCommon::ISettingsComponent*, float old, float now) { reports.emplace_back(old, now); });
  // This test has stored no scale yet, so the value is compared with the default of 1.0 and found
  // equal.
  settings->SetUIScale(1.0f);
  EXPECT_TRUE(reports.empty()) << "the stored value raises nothing";
  settings->SetUIScale(1.5f);
  // A negative scale is the way to remove the key. The scale then reads its default again, so the
  // report says 1.5 to 1.0 and not 1.5 to -1.
  settings->SetUIScale(-1.0f);
  EXPECT_FALSE(SettingsStore::HasKey(std::string(kPrefix) + "UIScale"));
  settings->SetUIScale(2.0f);
  // NaN is neither below zero nor equal to itself, so a plain sign or equality check would let it
  // through into the store.
  settings->SetUIScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(SettingsStore::HasKey(std::string(kPrefix) + "UIScale")) << "a scale that is no number goes too";
  EXPECT_FLOAT_EQ(settings->UIScale(), 1.0f);
  // Each report pairs the scale read before with the one read after. The two deletions therefore
  // end in 1.0, and the first call, which changed nothing, has no entry.
  const std::vector<std::pair<float, float>> expected = {{1.0f, 1.5f}, {1.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 1.0f}};
  EXPECT_EQ(reports, expected);
}

TEST_F(SettingsComponentTest, EndEditUIScaleAppliesTheChosenOrTheAutomaticScale) {
  StartWithScene();
  // The shell has no foreground scaler here: the appearance's part is its own test's.
  auto* handles = QvCommon::IOC::Resolve<QvHandles::IHandrelComponent>();
  ASSERT_NE(handles, nullptr);
  // The expected scales fit width / 1920, rounded to a tenth and kept between 0.5 and 4. So 1366
  // gives 0.711 and then 0.7, 800 gives 0.417 and is raised to 0.5, 9000 gives 4.69 and is cut to
  // 4, and 2784 gives 1.45, which goes to 1.4.
  struct Case {
    int width;
    float scale;
    float dpi = 96.0f;
  };
  // 2784 and 2976 are ties at 14.5 and 15.5 tenths, which go to the even tenth. A dense screen keeps a unit at least
  // as large as the least scale (0.5) gives it at 96 dpi: a phone's labels stay readable.
  for (const Case& c : {Case{3840, 2.0f}, Case{1366, 0.7f}, Case{800, 0.5f}, Case{9000, 4.0f}, Case{2784, 1.4f},
                        Case{1080, 2.1f, 400.0f}, Case{2048, 1.4f, 264.0f}, Case{3840, 2.0f, 264.0f},
                        Case{2976, 1.6f}}) {
    // The density sets a floor of 0.5 x dpi / 96. At 400 dpi that is 2.08, so a width of 1080 gets
    // 2.1 instead of 0.6; at 264 dpi it is 1.375, which lifts 2048 to 1.4 but leaves 3840 at its
    // larger 2.0.
    SetScreen(c.width, 1080, c.dpi);
    settings->EndEditUIScale();
    EXPECT_FLOAT_EQ(handles->HandleScale(), c.scale) << c.width;
    EXPECT_FLOAT_EQ(QvCommon::GizmoUtility::LineScale(), c.scale) << c.width;
  }
  // The screen is still the last row's 2976, so 1.6 is worked out again. Scaling the current value
  // once more, instead of setting it, would show here.
  settings->EndEditUIScale();
  EXPECT_FLOAT_EQ(QvCommon::GizmoUtility::HandleScale(), 1.6f) << "the same scale again changes nothing";

  // Inside the authoring editor the automatic scale is 1, although the screen is still 2976 wide.
  VornEngine::Application::SetInsideAuthoringEditorForTests(true);
  settings->EndEditUIScale();
  EXPECT_FLOAT_EQ(handles->HandleScale(), 1.0f);

  // The chosen scale counts only while the automatic one is off. It also applies inside the
  // authoring editor, whose flag is still set here.
  settings->SetUIAutoScale(false);
  settings->SetUIScale(1.5f);
  settings->EndEditUIScale();
  EXPECT_FLOAT_EQ(handles->SceneGizmoScale(), 1.5f);
  // Goes straight into the store, so the guard under test is the one on reading and applying, not
  // one in the setter.
  SettingsStore::SetFloat(std::string(kPrefix) + "UIScale", 0.0f);
  settings->EndEditUIScale();
  EXPECT_FLOAT_EQ(handles->HandleScale(), 1.0f) << "a stored 0 would hide everything";

  settings->SetUIScale(1.5f);
  SetScreen(3840, 1080, 96.0f);
  VornEngine::Application::SetInsideAuthoringEditorForTests(false);
  // Switching the automatic scale on applies it at once, without EndEditUIScale: 3840 / 1920 = 2.
  // The chosen 1.5 is dropped from the store as well, so the screen and the flag have to be set
  // before this call.
  settings->SetUIAutoScale(true);
  EXPECT_FLOAT_EQ(handles->HandleScale(), 2.0f);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat(std::string(kPrefix) + "UIScale"), 1.0f);
}

TEST_F(SettingsComponentTest, LightAndQualityDefaultsFollowThePipelineAndTheGraphicsMemory) {
  struct Case {
    const char* pipeline;
    int memory;
    float intensity, strength;
    GraphicsQuality quality;
  };
  // The memory sizes sit on both sides of the two limits: 513 is High and 512 Medium, 257 is
  // Medium and 256 Low. A limit itself thus belongs to the lower quality. Light intensity and
  // shadow strength depend on the pipeline's name alone.
  for (const Case& c : {Case{nullptr, 513, 1, 1, GraphicsQuality::High}, Case{nullptr, 512, 1, 1, GraphicsQuality::Medium},
                        Case{"CinematicRenderPipelineAsset", 257, 10000, 1, GraphicsQuality::Medium},
                        Case{"ScalableRenderPipelineAsset", 256, 2, 0.75f, GraphicsQuality::Low}}) {
    // Pipeline and memory are set before the service is created, so each row's service starts from
    // its own surroundings.
    UsePipeline(c.pipeline);
    VornEngine::SystemInfo::SetGraphicsMemorySize(c.memory);
    auto* service = SceneObject::Create("Settings")->AddComponent<SettingsComponent>();
    EXPECT_FLOAT_EQ(service->LightIntensity(), c.intensity) << c.memory;
    EXPECT_FLOAT_EQ(service->ShadowStrength(), c.strength) << c.memory;
    EXPECT_EQ(service->GraphicsQuality(), c.quality) << c.memory;
    // Destroyed at once, so that no two rows' services exist side by side.
    SceneObject::DestroyImmediate(service->SceneObject());
  }
  // The memory size is set through a static call and would otherwise stay in force for later
  // tests.
  VornEngine::SystemInfo::ResetGraphicsForTests();
}

TEST_F(SettingsComponentTest, DirectionalLightsGetTheStoredLightSettings) {
  StartWithScene();
  VornEngine::Light* sun = MakeLight(VornEngine::LightType::Directional);
  VornEngine::Light* lamp = MakeLight(VornEngine::LightType::Point);
  VornEngine::Light* off = MakeLight(VornEngine::LightType::Directional, false);
  // Taken before any setting is applied, to show later that a light which is not directional keeps
  // its own value.
  const float lampIntensity = lamp->Intensity();
  // A negative intensity is stored as 0. Reading both the service and the light shows that the
  // light gets the limited value and not the -3 passed in.
  settings->SetLightIntensity(-3.0f);
  EXPECT_FLOAT_EQ(settings->LightIntensity(), 0.0f);
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.0f) << "the light gets what was stored";
  settings->SetLightColor(Color(1, 0, 0, 1));
  settings->SetShadowType(LightShadows::None);
  settings->SetShadowStrength(0.25f);
  EXPECT_EQ(sun->Color(), Color(1, 0, 0, 1));
  EXPECT_EQ(sun->Shadows(), LightShadows::None);
  EXPECT_FLOAT_EQ(sun->ShadowStrength(), 0.25f);
  EXPECT_FLOAT_EQ(lamp->Intensity(), lampIntensity);
  EXPECT_NE(off->Color(), Color(1, 0, 0, 1)) << "inactive lights are left alone";

  // A value set on the light itself does not last: ApplySettings writes the stored 0 over the 5.
  sun->SetIntensity(5.0f);
  settings->ApplySettings();
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.0f);
}

TEST_F(SettingsComponentTest, ResetDeletesAllButTheTwoSensitivitiesAndRaisesBeforeApplying) {
  StartWithScene();
  VornEngine::Light* sun = MakeLight(VornEngine::LightType::Directional);
  // The move and rotation sensitivities are the two a reset keeps. The other values set below
  // differ from their defaults, so a key that survives by mistake shows up.
  settings->SetMoveSensitivity(3.0f);
  settings->SetRotationSensitivity(4.0f);
  settings->SetGridSize(2.0f);
  settings->SetFreeMovementSmoothSpeed(2.0f);
  settings->SetLightIntensity(7.0f);
  settings->SetUIAutoScale(false);
  settings->SetUIScale(2.0f);
  settings->SetSystemOfMeasurement(SystemOfMeasurement::Imperial);
  int changes = 0;
  // Subscribed only after the setters above have run, so the count covers the reset alone.
  auto scale = settings->UIScaleChanged().Subscribe([&](QvCommon::ISettingsComponent*, float, float) { ++changes; });
  auto units = settings->SystemOfMeasurementChanged().Subscribe([&] { ++changes; });
  // No light has this intensity, so -1 at the check would mean that the event never came.
  float intensityAtReset = -1;
  auto reset = settings->ResetToDefaultsEvent().Subscribe(
      [&](QvCommon::ISettingsComponent*) { intensityAtReset = sun->Intensity(); });

  // The handler runs inside this call and still finds 7 on the light; on return the light has 1. A
  // listener that needs the defaults in place therefore cannot read them from the scene during the
  // event.
  settings->ResetToDefaults();
  EXPECT_FLOAT_EQ(intensityAtReset, 7.0f) << "raised before the defaults are applied";
  EXPECT_FLOAT_EQ(sun->Intensity(), 1.0f);
  EXPECT_FLOAT_EQ(settings->GridSize(), 0.5f);
  // Read from the window's component, so the reset is seen to reach open windows and not only the
  // store.
  EXPECT_FLOAT_EQ(SceneComponents()[0]->FreeMovementSmoothSpeed(), 10.0f);
  EXPECT_TRUE(settings->UIAutoScale());
  EXPECT_EQ(settings->SystemOfMeasurement(), SystemOfMeasurement::Metric);
  EXPECT_FLOAT_EQ(settings->MoveSensitivity(), 3.0f);
  EXPECT_FLOAT_EQ(settings->RotationSensitivity(), 4.0f);
  // Scale and units did change, from 2 to 1 and from Imperial to Metric. Listeners that must
  // follow a reset need ResetToDefaultsEvent for it.
  EXPECT_EQ(changes, 0) << "a reset raises no change events";
}

TEST_F(SettingsComponentTest, ThemesLoadDarkFirstAndSelectingAppliesTheirColours) {
  // Returns a maker and not an asset, since Register takes a function that produces the theme.
  const auto theme = [](const char* name) {
    return [name] {
      auto* asset = VornEngine::DataAsset::Create<ThemeAsset>();
      asset->SetName(name);
      asset->Colors->Primary = Color(0.1f, 0.2f, 0.3f, 1);
      return asset;
    };
  };
  // Registered before the service exists, because it loads its themes from here. Dark is put
  // second on purpose, so its first place in the list cannot come from the order of registration.
  VornEngine::Resources::Register<ThemeAsset>("Themes/Blue", theme("Blue"));
  VornEngine::Resources::Register<ThemeAsset>("Themes/Dark", theme("Dark"));
  VornEngine::Resources::Register<ThemeAsset>("Themes/Light", theme("Light"));
  StartWithScene();
  std::vector<std::string> names;
  for (ThemeAsset* t : settings->Themes()) names.push_back(t->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Dark", "Blue", "Light"}));
  EXPECT_EQ(settings->SelectedTheme()->Name(), "Dark");

  std::vector<ThemeAsset*> changes;
  auto connection = settings->SelectedThemeChanged().Subscribe(
      [&](QvCommon::ISettingsComponent*, ThemeAsset*, ThemeAsset* now) { changes.push_back(now); });
  // Dark is already selected. Choosing it again still hands its colours to the appearance, which
  // the check below relies on.
  settings->SetSelectedThemeIndex(0);
  EXPECT_TRUE(changes.empty()) << "the same theme again applies but announces nothing";
  auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
  EXPECT_EQ(appearance->Colors(), settings->Themes()[0]->Colors);

  // A theme that is not in the list is appended when it is selected: three themes become four, and
  // the new one gets index 3.
  auto* extra = VornEngine::DataAsset::Create<ThemeAsset>();
  settings->SetSelectedTheme(extra);
  EXPECT_EQ(settings->Themes().size(), 4u);
  EXPECT_EQ(settings->SelectedThemeIndex(), 3);
  EXPECT_EQ(changes, std::vector<ThemeAsset*>{extra});
  // Index 9 lies beyond the four themes. It is not pulled back to the last one; the selection
  // simply reads null, so callers must expect that.
  settings->SetSelectedThemeIndex(9);
  EXPECT_EQ(settings->SelectedTheme(), nullptr);
  settings->SetThemes({});
  EXPECT_TRUE(settings->Themes().empty());
}

TEST_F(SettingsComponentTest, AUnitsChangeReloadsActivePropertyEditorsWithForceAndAnnouncesIt) {
  StartWithScene();
  SceneObject::Create("Editor")->AddComponent<CountingEditor>();
  SceneObject* hidden = SceneObject::Create("Hidden");
  hidden->AddComponent<CountingEditor>();
  hidden->SetActive(false);
  int announced = 0;
  auto connection = settings->SystemOfMeasurementChanged().Subscribe([&] { ++announced; });
  settings->SetSystemOfMeasurement(SystemOfMeasurement::Imperial);
  // One entry in all: the active editor was reloaded once, with force, and the hidden one not at
  // all.
  EXPECT_EQ(CountingEditor::reloads, std::vector<bool>{true});
  EXPECT_EQ(announced, 1);
}

TEST_F(SettingsComponentTest, KnownObjectsAreAPrivateCopyAndCustomPanelsKeepDuplicates) {
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  known->Register(SceneObject::CreateTemplate("Cube"), "Objects/Cube");
  SceneObject* object = SceneObject::Create("Settings");
  // Switched off until the field is set, because the service takes its copy of the known objects
  // on waking.
  object->SetActive(false);
  auto* service = object->AddComponent<SettingsComponent>();
  service->m_knownGameObjects = known;
  object->SetActive(true);
  ASSERT_NE(service->KnownGameObjects(), nullptr);
  EXPECT_NE(service->KnownGameObjects(), known);
  EXPECT_EQ(service->KnownGameObjects()->MenuPath(), std::vector<std::string>{"Objects/Cube"});
  // The reference does not keep the copy alive: it turns false once the asset is destroyed, which
  // the last check uses.
  VornEngine::Ref<GameObjectsAsset> copy = service->KnownGameObjects();

  int changes = 0;
  auto connection = service->KnownGameObjectsChanged().Subscribe(
      [&](QvCommon::ISettingsComponent*, GameObjectsAsset*, GameObjectsAsset*) { ++changes; });
  // Unlike the setters for scale and theme, this one does not compare, so listeners must cope with
  // an event in which old and new are the same.
  service->SetKnownGameObjects(service->KnownGameObjects());
  EXPECT_EQ(changes, 1) << "raised even for the same asset";

  SceneObject* panel = SceneObject::CreateTemplate("Panel");
  service->RegisterCustomSettings(panel);
  service->RegisterCustomSettings(panel);
  // The panel was registered twice and one entry goes, so each registration needs its own removal.
  service->UnregsiterCustomSettings(panel);
  EXPECT_EQ(service->CustomSettings().size(), 1u);
  SceneObject::DestroyImmediate(object);
  // The check waits for a tick, so it also holds if the copy is destroyed at the end of a frame
  // and not at once.
  Tick();
  EXPECT_FALSE(copy) << "the copy goes with the service";
}

TEST_F(SettingsComponentTest, TheEditorCanCarryTheServiceWhichItsHolderOffers) {
  // Here the service sits on the editor's own object, so StartWithScene is not used and the
  // fixture's pointer stays null.
  Start({.settings = true});
  auto* service = editor->GetComponent<SettingsComponent>();
  ASSERT_NE(service, nullptr);
  // The global container has to hand out this very instance. The cast makes both sides pointers to
  // the same interface before they are compared.
  EXPECT_EQ(QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>(), static_cast<QvCommon::ISettingsComponent*>(service));
  // This test registers no theme, so the service has to bring one itself.
  EXPECT_EQ(service->SelectedTheme()->Name(), "Dark") << "the built-in theme";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
