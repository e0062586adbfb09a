/*
 * Checks the picture the cut-out mask renderer makes of chosen objects seen over a terrain: its
 * size, which pixels are opaque, how the camera is fitted, and that the objects come back to where
 * they were. The tests build cubes in the scene, call CreateMask and read alpha from the returned
 * texture. Several also look for a scene object named "Root", which must not outlive the call,
 * whether it succeeds or throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/terrain/TerrainData.h"
#include "scene_view/base/GraphicsUtility.h"
#include "terrain/TerrainCutoutMaskRenderer.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using namespace VornEngine;

// Counts every step of any copy's life, so a copy that ran would show.
class Tattler : public ScriptBehaviour {
 public:
  // While this is null nothing is counted. The test sets it after AddComponent has returned, so
  // the creation steps of the original itself stay out of the tally.
  static inline const Tattler* original = nullptr;
  static inline int copySteps = 0;

 protected:
  void OnCreate() override { Count(); }
  void OnEnable() override { Count(); }

 private:
  void OnUpdate() override { Count(); }
  void Count() const {
    if (original && this != original) ++copySteps;
  }
};

// The masks are read back as pixels, so they take the offscreen GL path.
class CutoutMaskTest : public Tavrin::Testing::EngineTest {
 protected:
  bool UsesGlDevice() const override { return true; }

  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Cutout").Component<Tattler, ScriptBehaviour>("Tests.Cutout", "Tattler");
    renderer = SceneObject::Create("Masks")->AddComponent<TerrainCutoutMaskRenderer>();
    data = DataAsset::Create<TerrainData>();
    data->SetHeightmapResolution(33);
    data->SetSize({32, 10, 32});
  }

  // A unit cube scaled to side, its centre at the world point.
  static SceneObject* Cube(const Vector3& centre, float side, Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create("Cube");
    // The parent comes first because SetPosition works in world space: with false as the second
    // argument, attaching afterwards would reinterpret the position as local and move the cube.
    // The scale is local, so side is the world size just as long as the parents are unscaled.
    object->Transform()->SetParent(parent, false);
    object->Transform()->SetPosition(centre);
    object->Transform()->SetLocalScale({side, side, side});
    object->AddComponent<MeshFilter>()->SetSharedMesh(QvCommon::GraphicsUtility::CreateCube(Color::white, {}, 1));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Find("Standard")));
    return object;
  }

  static float Alpha(const Texture2D& picture, int x, int y) { return picture.GetPixel(x, y).a; }

  TerrainCutoutMaskRenderer* renderer = nullptr;
  TerrainData* data = nullptr;
};

TEST_F(CutoutMaskTest, MadeWithAHiddenOrthographicCameraAndServedWhileItLives) {
  Camera* camera = renderer->Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_FALSE(camera->Enabled());
  EXPECT_EQ(camera->CullingMask(), 1 << 15);
  renderer->SetObjectImageLayer(31);
  // The shift is done unsigned and then cast because bit 31 is the sign bit of an int; the mask
  // for layer 31 is therefore a negative number.
  EXPECT_EQ(camera->CullingMask(), static_cast<int>(1u << 31));
  EXPECT_EQ(QvCommon::IOC::Resolve<ITerrainCutoutMaskRenderer>(), renderer);
  Object::DestroyImmediate(renderer);
  EXPECT_EQ(QvCommon::IOC::Resolve<ITerrainCutoutMaskRenderer>(), nullptr);
}

TEST_F(CutoutMaskTest, EmptyListGivesATransparentPicture) {
  Texture2D* picture = renderer->CreateMask(data, {}, true);
  ASSERT_NE(picture, nullptr);
  // The picture is 513 a side although this terrain has 33 height samples a side, so its size does
  // not come from the heightmap resolution.
  EXPECT_EQ(picture->Width(), 513);
  EXPECT_EQ(picture->Height(), 513);
  EXPECT_GT(picture->MipmapCount(), 1);
  const std::vector<Color32> pixels = picture->GetPixels32();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](const Color32& c) { return c.a == 0; }));
  EXPECT_EQ(SceneObject::Find("Root"), nullptr);
}

// The picture's right is world +x, its up world +z; centred on the terrain's middle it spans the terrain.
TEST_F(CutoutMaskTest, TerrainScaleCubeCoversItsFootprint) {
  SceneObject* cube = Cube({8, 0.5f, 8}, 4);  // x and z from 6 to 10
  // Listed twice, as a selection may hold it, it is still pictured once and kept.
  Texture2D* picture = renderer->CreateMask(data, {cube, cube}, true, {16, 0, 16}, Quaternion::Euler(-90, 0, 0));
  const auto pixel = [](float world) { return static_cast<int>(world / 32 * 513); };
  // pixel(8) is 8 / 32 * 513 = 128, and the cube's edges at 6 and 10 fall on pixels 96 and 160.
  // The samples near an edge keep two pixels away from it, so rounding at the border cannot decide
  // the result.
  EXPECT_EQ(Alpha(*picture, pixel(8), pixel(8)), 1);
  EXPECT_EQ(Alpha(*picture, pixel(6) + 2, pixel(9)), 1);
  EXPECT_EQ(Alpha(*picture, pixel(9), pixel(10) - 2), 1);
  EXPECT_EQ(Alpha(*picture, pixel(6) - 2, pixel(8)), 0);
  EXPECT_EQ(Alpha(*picture, pixel(8), pixel(10) + 2), 0);
  EXPECT_EQ(Alpha(*picture, pixel(24), pixel(24)), 0);
  EXPECT_EQ(Alpha(*picture, pixel(8), pixel(24)), 0);
  // A Ref tests false once its object is destroyed, so this shows the cube survived being listed
  // twice before its transform is read.
  ASSERT_TRUE(Ref<SceneObject>(cube));
  EXPECT_EQ(cube->Transform()->Parent(), nullptr);
  EXPECT_EQ(cube->Transform()->Position(), (Vector3{8, 0.5f, 8}));
}

TEST_F(CutoutMaskTest, DeepChildIsPicturedAloneAndGoesBack) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->Transform()->SetPosition({3, 1, 2});
  parent->Transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  SceneObject* middle = Cube({3, 1, 2}, 1, parent->Transform());
  SceneObject* deep = Cube({-4, 2, 5}, 1, middle->Transform());
  Tattler::original = deep->AddComponent<Tattler>();
  Tattler::copySteps = 0;
  const Vector3 before = deep->Transform()->Position();
  const Quaternion rotation = deep->Transform()->Rotation();

  // The cube inherits a 30 degree turn about y, so its half extent in the box is 0.5 * (cos 30 +
  // sin 30), about 0.683. A face 0.5 from the middle then lies about 256 * 0.5 / 0.683, or 187
  // pixels, out.
  Texture2D* picture = renderer->CreateMask(data, {deep}, false);
  // A frame passes so that a copy left alive in the scene would get its OnUpdate and be counted.
  Tick();

  // Fitted to the deep cube alone, its turned top reaches 187 pixels from the middle every way; with its parent's
  // cube in the box it would be a small square.
  for (const auto& [x, y] : {std::pair{256, 256}, {100, 256}, {256, 420}, {400, 140}})
    EXPECT_EQ(Alpha(*picture, x, y), 1) << x << ", " << y;
  EXPECT_EQ(Tattler::copySteps, 0);
  // Cleared because the pointer is static and would outlive the object it names, leaving later
  // tests to compare against a dead address.
  Tattler::original = nullptr;
  EXPECT_EQ(deep->Transform()->Parent(), middle->Transform());
  EXPECT_LT((deep->Transform()->Position() - before).Magnitude(), 1e-4f);
  // A quaternion and its negation are the same rotation, so the size of the dot product is
  // compared, not its sign. The tolerances allow for rounding when the object is detached and
  // attached again.
  EXPECT_GT(std::abs(Quaternion::Dot(deep->Transform()->Rotation(), rotation)), 0.99999f);
  EXPECT_EQ(SceneObject::Find("Root"), nullptr);
}

TEST_F(CutoutMaskTest, HalfSizeFollowsTheTerrain) {
  SceneObject* cube = Cube({0, 0, 0}, 1);
  // The half size is half the longer side: 400 x 400 gives 200, and 100 x 300 gives 150, so the
  // whole terrain fits the square picture.
  for (const auto& [x, z, half] : {std::tuple{400.0f, 400.0f, 200.0f}, {100.0f, 300.0f, 150.0f}}) {
    data->SetSize({x, 10, z});
    renderer->CreateMask(data, {cube}, true);
    EXPECT_EQ(renderer->Camera()->OrthographicSize(), half);
  }
}

TEST_F(CutoutMaskTest, RefusalsLeaveTheObjectsAlone) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* cube = Cube({1, 2, 3}, 1, parent->Transform());
  const auto expectRefused = [&](const char* message) {
    try {
      renderer->CreateMask(data, {cube}, false);
      ADD_FAILURE() << "no refusal";
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), message);
    }
    EXPECT_EQ(cube->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(cube->Transform()->Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
  };
  // The two values just outside the valid range. The setter accepts them; the refusal comes from
  // CreateMask.
  for (int layer : {-1, 32}) {
    renderer->SetObjectImageLayer(layer);
    expectRefused("Object Image Layer must specify a valid layer between 0 and 31");
  }
  // The layer is still 32 from the loop, so getting the camera's message here also shows that the
  // camera is checked before the layer.
  renderer->SetCamera(nullptr);
  expectRefused("Object Image Camera must be set");
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
