// The render settings record as document text: every member in table order, the constants never written, and a
// tolerant read that keeps defaults for whatever is missing or null.

#include <gmock/gmock.h>

#include <string>

#include "app/documents/PostProcessingSettings.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonStreamReader.h"
#include "platform/formats/JsonWriter.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::PostProcessingSettings;
using ::testing::HasSubstr;

// Checks the settings record in both directions through two small helpers, then the panel that
// holds the live copy. Write turns a record into text and Read turns text back into a record, so a
// test can compare whole records with ==. Exact text is checked only for the defaults; the other
// record tests look at the values read or at the error thrown. The panel test needs the engine
// fixture because it creates scene objects and runs a frame.
std::string Write(const PostProcessingSettings& settings) {
  Formats::JsonWriter writer;
  settings.ToJson(writer);
  return writer.TakeText();
}

// The record is assigned inside the callback, while the reader is on the root value. An exception
// from FromJson passes through to the caller, which the wrong-type test relies on.
PostProcessingSettings Read(const std::string& text) {
  PostProcessingSettings settings;
  Formats::JsonStreamReader::Read(text, [&](Formats::JsonStreamValue& root) {
    settings = PostProcessingSettings::FromJson(root);
  });
  return settings;
}

TEST(PostProcessingSettingsTest, WritesAllMembersInOrderAndNoConstants) {
  const std::string text = Write(PostProcessingSettings());
  Formats::JsonDocument document = Formats::JsonReader::Read(text);
  Formats::JsonNode root = document.Root();
  // A new member changes this count, and one put in before the end also shifts the positions
  // checked below; 121 is the last index of 122.
  ASSERT_EQ(root.Size(), 122u);
  EXPECT_EQ(root.At(0).Name(), "enablePostProcessing");
  EXPECT_EQ(root.At(2).Name(), "defaultLightingColor");
  EXPECT_EQ(root.At(32).Name(), "bloomClamp");
  EXPECT_EQ(root.At(121).Name(), "cameraProjectionType");
  // The commas and neighbours in these strings pin the order and the number format: a float keeps
  // its ".0" (1.0) while an integer has none (3), and 5.6 is written short, without the digits a
  // float adds when widened to double.
  EXPECT_THAT(text, HasSubstr(R"("defaultLightingColor":{"R":1.0,"G":1.0,"B":1.0,"A":1.0},"lightingIntensity":1.0,)"
                              R"("lightingAngleX":50.0,"lightingAngleY":-30.0,)"));
  EXPECT_THAT(text, HasSubstr(R"("skyboxTint2":{"R":0.0,"G":0.0,"B":0.0,"A":1.0})"));
  EXPECT_THAT(text, HasSubstr(R"("skyboxIndex":3,)"));
  EXPECT_THAT(text, HasSubstr(R"("bloomClamp":65472.0,)"));
  EXPECT_THAT(text, HasSubstr(R"("depthOfFieldAperture":5.6,)"));
  EXPECT_THAT(text, HasSubstr(R"("cameraClippingPlaneNear":0.01,)"));
  EXPECT_THAT(text, HasSubstr(R"("renderResolutionWidth":1920,"renderResolutionHeight":1080,)"));
  for (const char* constant : {"defaultLightingIntensity", "defaultLightingAngle", "defaultSkybox"}) {
    EXPECT_THAT(text, ::testing::Not(HasSubstr(constant)));
  }
}

// Equality is exact, so the text must carry enough digits to give back the same float, including a
// very small one such as 1e-5. The index -1 must survive as well.
TEST(PostProcessingSettingsTest, RoundTripKeepsEveryValueAndAlpha) {
  PostProcessingSettings settings;
  settings.enableBloom = true;
  settings.bloomFastMode = false;
  settings.skyboxIndex = -1;
  settings.lightingAngleX = -179.99f;
  settings.vignetteColor = PostProcessingSettings::ColorSerialized(0.1f, 0.2f, 0.3f, 0.25f);
  settings.cameraFieldOfView = 1e-5f;
  settings.renderResolutionHeight = 10000;
  EXPECT_EQ(Read(Write(settings)), settings);
  EXPECT_EQ(settings.vignetteColor.ToColor().a, 0.25f);
}

TEST(PostProcessingSettingsTest, ReadsTolerantly) {
  struct Case {
    const char* name;
    const char* text;
    PostProcessingSettings expected;
  };
  PostProcessingSettings bloom;
  bloom.enableBloom = true;
  bloom.bloomIntensity = 2;
  PostProcessingSettings tint;
  // Only red is given in the text, so green, blue and alpha stay at the default of 1. The text
  // spells the key "r" though the writer uses "R", as component names ignore case too.
  tint.skyboxTint = PostProcessingSettings::ColorSerialized(0.5f, 1, 1, 1);
  const Case cases[] = {
      {"empty object keeps the defaults", "{}", PostProcessingSettings()},
      {"any case, any order", R"({"BLOOMINTENSITY":2,"EnableBloom":true})", bloom},
      {"unknown members skipped", R"({"enableBloom":true,"shine":[1,2],"bloomIntensity":2.0})", bloom},
      {"a null colour keeps its default", R"({"skyboxTint2":null,"lightingColor":null})", PostProcessingSettings()},
      {"a colour missing components keeps them", R"({"skyboxTint":{"r":0.5}})", tint},
      {"values kept unclamped", R"({"skyboxIndex":99})", [] {
         // Reading does not limit the value: 99 comes back as 99, so code that uses the index
         // cannot count on its range.
         PostProcessingSettings s;
         s.skyboxIndex = 99;
         return s;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.expected) << c.name;
}

// Missing and null members are forgiven, but a wrong type is not: a number for a bool, a fraction
// for an integer, an array for a colour. For a colour component the path has both names, as in
// "bloomColor.G".
TEST(PostProcessingSettingsTest, AWrongTypeFailsNamingThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"enableBloom":1})", "enableBloom"},
      {R"({"skyboxIndex":1.5})", "skyboxIndex"},
      {R"({"bloomColor":[1,1,1,1]})", "bloomColor"},
      {R"({"bloomColor":{"G":"x"}})", "bloomColor.G"},
      {R"([])", ""},
  };
  for (const auto& [text, path] : cases) {
    try {
      Read(text);
      // Reached only if the read did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << text;
    } catch (const VornEngine::Exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(path)) << text;
    }
  }
}

class UIRenderSettingsTest : public Tavrin::Testing::EngineTest {};

TEST_F(UIRenderSettingsTest, TheLivePanelAnswersTheInterfaceAndStartsFromTheDefaults) {
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Tavrin::IRenderSettings>(), nullptr);
  // The settings are static and outlive any panel, so a changed value is left there first to show
  // that the panel's start resets them.
  Tavrin::UIRenderSettings::ppSettings.enableBloom = true;
  auto* object = VornEngine::SceneObject::Create("Render");
  auto* panel = object->AddComponent<Tavrin::UIRenderSettings>();
  Tick();
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Tavrin::IRenderSettings>(), panel);
  EXPECT_EQ(Tavrin::UIRenderSettings::ppSettings, PostProcessingSettings());
  // Destroys the panel at once, without waiting for a frame, and the interface must stop resolving
  // with it; otherwise callers would get a pointer to a dead panel.
  VornEngine::Object::DestroyImmediate(object);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<Tavrin::IRenderSettings>(), nullptr);
}

}  // namespace
