// Lights: stored settings, the layers they light, the list of lights, and the scene's sky and ambient settings.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ReflectionProbe.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class LightTest : public Tavrin::Testing::EngineTest {
 protected:
  // Each light gets a scene object of its own, which a test reaches through SceneObject() when it
  // wants to destroy both.
  static Light* MakeLight(const char* name = "Light") { return SceneObject::Create(name)->AddComponent<Light>(); }
};

TEST_F(LightTest, CullingMaskDecidesTheLayersLit) {
  Light* light = MakeLight();
  // Bit n of the mask stands for layer n. A new light has -1, which is all 32 bits set, so both
  // ends of the range are lit.
  EXPECT_EQ(light->CullingMask(), -1);
  EXPECT_TRUE(light->LightsLayer(0));
  EXPECT_TRUE(light->LightsLayer(31));

  // Bits 3 and 31 only. Bit 31 is the sign bit, so the stored mask is negative and must be tested
  // bit by bit, not by its sign.
  light->SetCullingMask(1 << 3 | 1 << 31);
  EXPECT_EQ(light->CullingMask(), 1 << 3 | 1 << 31);
  EXPECT_TRUE(light->LightsLayer(3));
  EXPECT_TRUE(light->LightsLayer(31));
  EXPECT_FALSE(light->LightsLayer(0));
  EXPECT_FALSE(light->LightsLayer(4));
  // Layers outside 0 to 31 have no bit and must answer false; using them as a shift count on a
  // 32-bit int would be undefined.
  EXPECT_FALSE(light->LightsLayer(32));
  EXPECT_FALSE(light->LightsLayer(-1));
}

TEST_F(LightTest, SettingsSurviveInstantiate) {
  Light* light = MakeLight();
  EXPECT_EQ(light->Type(), LightType::Point);
  // A fresh light is a point light, so finding Directional on the copy proves that the type was
  // carried over.
  light->SetType(LightType::Directional);
  light->SetColor({1, 0.5f, 0.25f, 1});
  light->SetIntensity(2.5f);
  light->SetRange(40);
  light->SetSpotAngle(45);
  light->SetShadows(LightShadows::Soft);
  light->SetShadowBias(0.1f);
  Texture2D* cookie = Texture2D::Create(4, 4);
  light->SetCookie(cookie);
  light->SetCullingMask(6);

  Light* copy = Object::Instantiate(light);
  EXPECT_EQ(copy->Type(), LightType::Directional);
  EXPECT_EQ(copy->Color(), (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(copy->Intensity(), 2.5f);
  EXPECT_EQ(copy->Range(), 40);
  EXPECT_EQ(copy->SpotAngle(), 45);
  EXPECT_EQ(copy->Shadows(), LightShadows::Soft);
  EXPECT_EQ(copy->ShadowBias(), 0.1f);
  EXPECT_EQ(copy->Cookie(), cookie);
  EXPECT_EQ(copy->CullingMask(), 6);
  // The copy registers itself as well, and the list keeps the original ahead of it.
  EXPECT_EQ(Light::AllLights(), (std::vector<Light*>{light, copy}));

  // Both lights refer to the same texture without keeping it alive: once it is destroyed, the
  // copy's cookie reads as null.
  Object::DestroyImmediate(cookie);
  EXPECT_EQ(copy->Cookie(), nullptr);
  // Destroying the owning object takes its light off the list at once and leaves the copy there.
  Object::DestroyImmediate(light->SceneObject());
  EXPECT_EQ(Light::AllLights(), (std::vector<Light*>{copy}));
}

TEST_F(LightTest, RenderSettingsStartFromDefaultsInEveryEngine) {
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);
  EXPECT_EQ(RenderSettings::AmbientIntensity(), 1);
  // The default ambient colour is read before anything changes it, so the check after the restart
  // needs no fixed number.
  const Color defaultAmbient = RenderSettings::AmbientLight();

  Material* sky = Material::Create(Shader::Find("Standard"));
  RenderSettings::SetSkybox(sky);
  RenderSettings::SetAmbientLight(Color::red);
  RenderSettings::SetAmbientIntensity(3);
  EXPECT_EQ(RenderSettings::Skybox(), sky);
  EXPECT_EQ(RenderSettings::AmbientLight(), Color::red);
  EXPECT_EQ(RenderSettings::AmbientIntensity(), 3);
  Object::DestroyImmediate(sky);
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);

  // These settings are static and shared by the whole engine, so a restart has to bring the
  // defaults back or one scene's values would leak into the next.
  RestartEngine();
  EXPECT_EQ(RenderSettings::AmbientLight(), defaultAmbient);
  EXPECT_EQ(RenderSettings::AmbientIntensity(), 1);
}

TEST_F(LightTest, ReflectionProbeCountsRenders) {
  ReflectionProbe* probe = SceneObject::Create("Probe")->AddComponent<ReflectionProbe>();
  EXPECT_EQ(probe->Mode(), ReflectionProbeMode::Baked);
  probe->SetMode(ReflectionProbeMode::Custom);
  Texture2D* picture = Texture2D::Create(8, 8);
  probe->SetCustomBakedTexture(picture);
  EXPECT_EQ(probe->CustomBakedTexture(), picture);
  // RenderProbe returns the running number of renders, 1 and then 2, and RenderCount reports the
  // same total without adding to it.
  EXPECT_EQ(probe->RenderProbe(), 1);
  EXPECT_EQ(probe->RenderProbe(), 2);
  EXPECT_EQ(probe->RenderCount(), 2);
}

}  // namespace
