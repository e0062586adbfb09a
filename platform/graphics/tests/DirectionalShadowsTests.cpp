/*
 * Renders small scenes through a camera and checks the shadow pass recorded with the camera's
 * render: whether there is one, its settings, its casters and the volume it covers. A test builds
 * a ShadowScene, changes the light or the renderers, renders, and then reads the newest recorded
 * camera entry. The recorded draws are compared with the recorded casters, since a renderer can be
 * in one list and not in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/graphics/DirectionalShadows.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/tests/ShadowScene.h"
#include "platform/graphics/tests/TestMeshes.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class DirectionalShadowsTest : public EngineTest {
 protected:
  // Gives a reference to the newest camera entry of the newest frame, not a copy, so the tests
  // finish reading it before they render again.
  const RecordedCameraRender& Render(Camera& camera) {
    camera.Render();
    return Recording().Frames().back().cameras.back();
  }

  // Keeps the order of the casters, so comparing the result with a list of names checks the order
  // as well as the set.
  static std::vector<std::string> CasterNames(const ShadowPass& pass) {
    std::vector<std::string> names;
    for (const ShadowCaster& caster : pass.casters) names.push_back(caster.renderer->SceneObject()->Name());
    return names;
  }

  // Matches by renderer pointer and gives the first hit. Null means that the renderer was not
  // drawn, which some tests expect. The pointer refers into render and lives no longer than it.
  static const RecordedDraw* DrawOf(const RecordedCameraRender& render, const Renderer* renderer) {
    for (const RecordedDraw& draw : render.draws) {
      if (draw.command.renderer == renderer) return &draw;
    }
    return nullptr;
  }

  // Each object gets a material of its own, so the shader chosen for one has no effect on the
  // others.
  static MeshRenderer* Add(const char* name, const char* shader, const Vector3& at) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(at);
    object->AddComponent<MeshFilter>()->SetSharedMesh(TestMeshes::Cube());
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create(Shader::Find(shader)));
    return renderer;
  }
};

TEST_F(DirectionalShadowsTest, TheCameraRenderRecordsItsShadowPassBeforeItsDraws) {
  ShadowScene scene = ShadowScene::Make(nullptr, TestMeshes::Cube());
  scene.light->SetShadowBias(0.1f);
  scene.occluder->Transform()->SetLocalScale({-1, 1, 1});  // mirrored: its front faces turn the other way
  const RecordedCameraRender& render = Render(*scene.camera);
  // The pass is optional. The ASSERT ends the test here if it is missing, before it is
  // dereferenced.
  ASSERT_TRUE(render.shadows.has_value());
  const ShadowPass& pass = *render.shadows;
  EXPECT_EQ(pass.light, scene.light);
  EXPECT_EQ(pass.resolution, 2048);
  EXPECT_TRUE(pass.soft);
  EXPECT_EQ(pass.strength, 1);
  EXPECT_EQ(pass.depthBias, 0.1f);
  EXPECT_GT(pass.normalBias, 0);
  EXPECT_EQ(CasterNames(pass), (std::vector<std::string>{"Ground", "Occluder"}));
  EXPECT_EQ(pass.casters[1].cull, CullMode::Back) << "the material's own culling";
  // The mirroring scale -1 * 1 * 1 has a negative product, which reverses the winding of the
  // triangles. The occluder therefore needs its culling flipped while the unmirrored ground does
  // not, and the cull mode itself stays Back.
  EXPECT_FALSE(pass.casters[0].flipCulling);
  EXPECT_TRUE(pass.casters[1].flipCulling);
  EXPECT_EQ(pass.casters[1].meshVersion, scene.occluder->GetComponent<MeshFilter>()->SharedMesh()->Version());

  // Everything the camera sees lies inside the map's box.
  Matrix4x4 toMap = pass.projection * pass.view;
  const Renderer* seen[] = {scene.ground, scene.occluder};
  for (const Renderer* renderer : seen) {
    const Vector3 corners[] = {renderer->Bounds().Min(), renderer->Bounds().Max()};
    for (const Vector3& corner : corners) {
      Vector3 p = toMap.MultiplyPoint(corner);
      // The largest absolute coordinate being at most 1 puts x, y and z all within -1 to 1, the
      // range the map covers.
      EXPECT_LE(std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}), 1.0f);
    }
  }
  const RecordedDraw* ground = DrawOf(render, scene.ground);
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->command.receiveShadows);
}

TEST_F(DirectionalShadowsTest, MapSizesFollowTheLightsResolution) {
  struct Case {
    LightShadowResolution resolution;
    int size;
  };
  const Case cases[] = {{LightShadowResolution::Low, 512},
                        {LightShadowResolution::Medium, 1024},
                        {LightShadowResolution::High, 2048},
                        {LightShadowResolution::VeryHigh, 4096},
                        {LightShadowResolution::FromQualitySettings, 2048}};
  // The named steps double from 512 to 4096, and FromQualitySettings gives the same 2048 as High.
  for (const Case& test : cases) EXPECT_EQ(DirectionalShadows::MapSize(test.resolution), test.size);
}

// The renderer's casting mode and its material's shader both decide here. Ground drops out by
// mode, Unlit by shader and FarAside by position, which leaves three casters.
TEST_F(DirectionalShadowsTest, CastingModesAndShadersChooseTheCasters) {
  ShadowScene scene = ShadowScene::Make(nullptr, TestMeshes::Cube());
  scene.ground->SetShadowCastingMode(ShadowCastingMode::Off);
  scene.occluder->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
  MeshRenderer* twoSided = Add("TwoSided", "Standard", {1, 1, 0});
  twoSided->SetShadowCastingMode(ShadowCastingMode::TwoSided);
  Add("DoubleSidedMaterial", "Standard (Double Sided)", {-1, 1, 0});
  Add("Unlit", "Unlit/Texture", {0, 1, 1});
  Add("FarAside", "Standard", {40, 1, 0});  // outside the view and nowhere over what it sees

  const RecordedCameraRender& render = Render(*scene.camera);
  ASSERT_TRUE(render.shadows.has_value());
  EXPECT_EQ(CasterNames(*render.shadows), (std::vector<std::string>{"Occluder", "TwoSided", "DoubleSidedMaterial"}));
  // Both casters end with culling off, but for different reasons: the first through its casting
  // mode, although its Standard shader culls back faces, the second through its double-sided
  // shader.
  EXPECT_EQ(render.shadows->casters[1].cull, CullMode::Off);
  EXPECT_EQ(render.shadows->casters[2].cull, CullMode::Off);
  EXPECT_EQ(DrawOf(render, scene.occluder), nullptr) << "shadows only: cast, never drawn";
  // Casting mode Off takes the ground out of the shadow map only; the camera still draws it.
  EXPECT_NE(DrawOf(render, scene.ground), nullptr);
}

TEST_F(DirectionalShadowsTest, ACasterOutOfViewBetweenTheLightAndTheGroundStillCasts) {
  ShadowScene scene = ShadowScene::Make(nullptr, TestMeshes::Cube());
  // Up the light's ray from the ground's middle, above the camera and out of its view.
  Vector3 towardsLight = -scene.light->Transform()->Forward();
  // Twelve units from the origin against the light's direction, so the light's ray through this
  // cube goes on to the origin.
  MeshRenderer* high = Add("High", "Standard", towardsLight * 12.0f);
  const RecordedCameraRender& render = Render(*scene.camera);
  ASSERT_TRUE(render.shadows.has_value());
  // Confirms the premise first: the cube is not drawn, so its place among the casters cannot come
  // from being visible.
  EXPECT_EQ(DrawOf(render, high), nullptr);
  std::vector<std::string> casters = CasterNames(*render.shadows);
  EXPECT_NE(std::find(casters.begin(), casters.end(), "High"), casters.end());
  Vector3 p = (render.shadows->projection * render.shadows->view).MultiplyPoint(high->Bounds().center);
  // A z below -1 would put the cube's centre in front of the map's near plane. The product applies
  // the view first, then the projection.
  EXPECT_GE(p.z, -1.0f);
}

// Each case takes away one thing the pass depends on and leaves the rest of the scene as Make
// built it, so a missing pass can be traced to that one change.
TEST_F(DirectionalShadowsTest, NoPassWithoutAShadowingLightAReceiverOrACaster) {
  struct Case {
    std::string name;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the scene
    // through the parameter alone.
    void (*change)(ShadowScene&);
  };
  const Case cases[] = {
      {"shadows none", [](ShadowScene& s) { s.light->SetShadows(LightShadows::None); }},
      {"strength 0", [](ShadowScene& s) { s.light->SetShadowStrength(0); }},
      {"a spot light", [](ShadowScene& s) { s.light->SetType(LightType::Spot); }},
      {"the light disabled", [](ShadowScene& s) { s.light->SetEnabled(false); }},
      {"no receiver",
       [](ShadowScene& s) {
         // Ground and occluder are both changed, so that neither is left to receive a shadow.
         s.ground->SetReceiveShadows(false);
         s.occluder->SetReceiveShadows(false);
       }},
      {"no caster",
       [](ShadowScene& s) {
         s.ground->SetShadowCastingMode(ShadowCastingMode::Off);
         s.occluder->SetShadowCastingMode(ShadowCastingMode::Off);
       }},
      {"the light's mask leaves them out", [](ShadowScene& s) { s.light->SetCullingMask(0); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ShadowScene scene = ShadowScene::Make(nullptr, TestMeshes::Cube());
    test.change(scene);
    EXPECT_FALSE(Render(*scene.camera).shadows.has_value());
    // Removes this case's light and renderers at once; otherwise they would still be there when
    // the next case renders and could give it a pass.
    scene.DestroyImmediate();
  }
}

TEST_F(DirectionalShadowsTest, AReplacementRenderDrawsNoShadows) {
  ShadowScene scene = ShadowScene::Make(nullptr, TestMeshes::Cube());
  // Calls the camera directly because the Render helper makes an ordinary render. The first test
  // gets a pass from a scene built the same way, so its absence here comes from the replacement.
  scene.camera->RenderWithReplacement(Shader::Find("Hidden/QvCommon/UnlitColor"), "");
  EXPECT_FALSE(Recording().Frames().back().cameras.back().shadows.has_value());
}

}  // namespace
}  // namespace Tavrin::Testing
