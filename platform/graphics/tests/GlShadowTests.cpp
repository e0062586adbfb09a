#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/tests/GlPixelTest.h"
#include "platform/graphics/tests/ShadowScene.h"
#include "platform/graphics/tests/TestMeshes.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class GlShadows : public GlPixelTest {
 protected:
  // The red channel of the ground where the occluder's shadow falls and where it never does.
  struct Shades {
    int shadowed = 0;
    int lit = 0;
  };

  Shades Render(const ShadowScene& scene, RenderTexture& target) {
    scene.camera->Render();
    auto at = [&](const Vector3& world) {
      Vector3 screen = scene.camera->WorldToScreenPoint(world);
      return static_cast<int>(PixelAt(target, static_cast<int>(screen.x), static_cast<int>(screen.y)).r);
    };
    return {at(ShadowScene::kShadowed), at(ShadowScene::kLit)};
  }
};

TEST_F(GlShadows, ACubeOverAPlaneDarkensThePlaneOnlyWhenEverySwitchAllowsIt) {
  struct Case {
    std::string name;
    void (*change)(ShadowScene&);
    bool darkened;
  };
  const Case cases[] = {
      {"soft shadows", [](ShadowScene&) {}, true},
      {"hard shadows", [](ShadowScene& s) { s.light->SetShadows(LightShadows::Hard); }, true},
      {"a small map", [](ShadowScene& s) { s.light->SetShadowResolution(LightShadowResolution::Low); }, true},
      {"casting shadows only", [](ShadowScene& s) { s.occluder->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly); },
       true},
      {"no shadows on the light", [](ShadowScene& s) { s.light->SetShadows(LightShadows::None); }, false},
      {"casting off", [](ShadowScene& s) { s.occluder->SetShadowCastingMode(ShadowCastingMode::Off); }, false},
      {"receiving off", [](ShadowScene& s) { s.ground->SetReceiveShadows(false); }, false},
      {"strength 0", [](ShadowScene& s) { s.light->SetShadowStrength(0); }, false},
      // Receivers moved towards the light past the cube (about a unit and a half along the light there).
      {"a bias past the cube", [](ShadowScene& s) { s.light->SetShadowBias(3); }, false},
      // 250 texels of a 512-texel map over the scene's 4.1 units: two units up the ground's normal.
      {"a normal bias past the cube",
       [](ShadowScene& s) {
         s.light->SetShadowResolution(LightShadowResolution::Low);
         s.light->SetShadowNormalBias(250);
       },
       false},
      {"a point light", [](ShadowScene& s) { s.light->SetType(LightType::Point); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RenderTexture* target = RenderTexture::Create(96, 96, 24);
    ShadowScene scene = ShadowScene::Make(target, TestMeshes::Cube());
    test.change(scene);
    Shades shades = Render(scene, *target);
    scene.light->SetShadows(LightShadows::None);
    Shades unshadowed = Render(scene, *target);
    EXPECT_EQ(shades.lit, unshadowed.lit) << "nothing shadows the lit point, whatever the bias";
    if (test.darkened) {
      EXPECT_LT(shades.shadowed * 2, unshadowed.shadowed);
    } else {
      EXPECT_EQ(shades.shadowed, unshadowed.shadowed);
    }
    scene.DestroyImmediate();
  }
}

TEST_F(GlShadows, HalfStrengthLeavesHalfTheLightsShare) {
  RenderTexture* target = RenderTexture::Create(96, 96, 24);
  ShadowScene scene = ShadowScene::Make(target, TestMeshes::Cube());
  Shades full = Render(scene, *target);
  scene.light->SetShadowStrength(0.5f);
  Shades half = Render(scene, *target);
  int ambient = full.shadowed;
  EXPECT_NEAR(half.shadowed, ambient + (full.lit - ambient) / 2, 3);
  EXPECT_EQ(half.lit, full.lit);
}

// Across the edge of the cube's shadow (near z = 1.37 under x = 0), a hard shadow is lit or not at every pixel; a
// soft one passes through shades in between.
TEST_F(GlShadows, OnlySoftShadowsShadeTheEdgeInBetween) {
  const LightShadows kinds[] = {LightShadows::Hard, LightShadows::Soft};
  for (LightShadows kind : kinds) {
    SCOPED_TRACE(kind == LightShadows::Soft ? "soft" : "hard");
    RenderTexture* target = RenderTexture::Create(384, 384, 24);
    ShadowScene scene = ShadowScene::Make(target, TestMeshes::Cube());
    scene.light->SetShadows(kind);
    scene.light->SetShadowResolution(LightShadowResolution::Low);
    Shades ends = Render(scene, *target);
    Vector3 from = scene.camera->WorldToScreenPoint({0, 0, 1.2f});
    Vector3 to = scene.camera->WorldToScreenPoint({0, 0, 1.55f});
    int between = 0;
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y) {
      int shade = PixelAt(*target, static_cast<int>(from.x), y).r;
      if (shade > ends.shadowed + 2 && shade < ends.lit - 2) ++between;
    }
    if (kind == LightShadows::Soft) {
      EXPECT_GT(between, 0);
    } else {
      EXPECT_EQ(between, 0);
    }
    scene.DestroyImmediate();
  }
}

// A map drawn for one render is used again while nothing that casts moved, and drawn again as soon as a caster
// moves or its mesh changes, even where the light box stays the same.
TEST_F(GlShadows, TheMapFollowsWhatCastsIntoIt) {
  struct Case {
    std::string name;
    void (*change)(ShadowScene&);
  };
  const Case cases[] = {
      {"the occluder moved away",
       [](ShadowScene& s) { s.occluder->Transform()->SetPosition({0, 0, -8}); }},
      // Every vertex on one of two opposite corners: the same bounds, no area left to cast.
      {"the occluder's mesh flattened within the same bounds",
       [](ShadowScene& s) {
         Mesh* mesh = s.occluder->SceneObject()->GetComponent<MeshFilter>()->SharedMesh();
         std::vector<Vector3> vertices = mesh->Vertices();
         const Bounds bounds = mesh->Bounds();
         for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = i % 2 ? bounds.Max() : bounds.Min();
         mesh->SetVertices(vertices);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RenderTexture* target = RenderTexture::Create(96, 96, 24);
    ShadowScene scene = ShadowScene::Make(target, TestMeshes::Cube());
    const Shades first = Render(scene, *target);
    const Shades again = Render(scene, *target);
    EXPECT_EQ(again.shadowed, first.shadowed) << "the same map, used again";
    ASSERT_LT(first.shadowed * 2, first.lit);
    test.change(scene);
    const Shades changed = Render(scene, *target);
    EXPECT_NEAR(changed.shadowed, changed.lit, 2) << "no shadow left where the occluder's was";
    scene.DestroyImmediate();
  }
}

TEST_F(GlShadows, AnOpenSurfaceFacingAwayFromTheLightCastsOnlyWhenTwoSided) {
  RenderTexture* target = RenderTexture::Create(96, 96, 24);
  ShadowScene scene = ShadowScene::Make(target, TestMeshes::DownFacingSquare());
  Shades culled = Render(scene, *target);
  EXPECT_NEAR(culled.shadowed, culled.lit, 2) << "the light sees only its culled back";

  scene.occluder->SetShadowCastingMode(ShadowCastingMode::TwoSided);
  Shades twoSided = Render(scene, *target);
  EXPECT_LT(twoSided.shadowed * 2, twoSided.lit);
}

}  // namespace
}  // namespace Tavrin::Testing
