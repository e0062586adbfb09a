// Post-processing's image passes: which cameras run them and with which values (recording back end), and what the
// vignette does to pixels (offscreen GL).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/tests/GlPixelTest.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

constexpr const char* kFinalPass = "Hidden/Tavrin/PostProcess/Final";

// A camera looking at nothing but its clear colour, with a post-processing layer and a global volume.
struct PostProcessedCamera {
  explicit PostProcessedCamera(RenderTexture* target, const Color& background = Color::white) {
    SceneObject* object = SceneObject::Create("Camera");
    object->Transform()->SetPosition({0, 0, -4});
    camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetTargetTexture(target);
    layer = object->AddComponent<PostProcessLayer>();
    profile = DataAsset::Create<PostProcessProfile>();
    volume = SceneObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->SetIsGlobal(true);
    volume->SetSharedProfile(profile);
    vignette = profile->AddSettings<Vignette>();
  }

  Camera* camera;
  PostProcessLayer* layer;
  PostProcessProfile* profile;
  PostProcessVolume* volume;
  Vignette* vignette;
};

class PostProcessRecording : public EngineTest {
 protected:
  const RecordedCameraRender& LastRender() {
    // A render outside the loop lands in the frame still open.
    static const RecordedCameraRender none;
    const auto& frames = Recording().Frames();
    return frames.empty() || frames.back().cameras.empty() ? none : frames.back().cameras.back();
  }
};

TEST_F(PostProcessRecording, TheCameraDrawsIntoAHalfFloatPictureAndTheFinalPassWritesItsTarget) {
  RenderTexture* target = RenderTexture::Create(32, 16, 24);
  PostProcessedCamera scene(target);
  Mesh* triangle = Mesh::Create();
  triangle->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
  triangle->SetTriangles({0, 1, 2});
  SceneObject* shape = SceneObject::Create("Triangle");
  shape->AddComponent<MeshFilter>()->SetSharedMesh(triangle);
  shape->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefaultMaterial());
  scene.vignette->intensity = {true, 0.7f};
  scene.vignette->smoothness = {false, 0.9f};  // not overridden: the default 0.2 applies
  scene.vignette->color = {true, Color::red};

  scene.camera->Render();

  const RecordedCameraRender& render = LastRender();
  ASSERT_EQ(render.draws.size(), 1u);
  RenderTexture* picture = render.draws[0].target.Get();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture, target);
  EXPECT_EQ(picture->Format(), RenderTextureFormat::ARGBHalf);
  EXPECT_EQ(picture->Width(), 32);
  EXPECT_EQ(picture->Height(), 16);
  EXPECT_GT(picture->DepthBits(), 0);
  ASSERT_EQ(render.blits.size(), 1u);
  const RecordedBlit& pass = render.blits[0];
  EXPECT_EQ(pass.source.Get(), picture);
  EXPECT_EQ(pass.destination.Get(), target);
  ASSERT_TRUE(pass.material.has_value());
  const MaterialSnapshot& values = pass.material->values;
  EXPECT_EQ(values.shaderName, kFinalPass);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteIntensity"), 0.7f);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteSmoothness"), 0.2f);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteRoundness"), 1);
  EXPECT_EQ(values.vectors.at("_VignetteColor"), static_cast<Vector4>(Color::red));
  EXPECT_EQ(values.vectors.at("_VignetteCenter"), Vector4(0.5f, 0.5f, 0, 0));
}

TEST_F(PostProcessRecording, WithoutAnEnabledLayerVolumeOrEffectNoPassRuns) {
  struct Case {
    std::string name;
    void (*change)(PostProcessedCamera&);
  };
  const Case cases[] = {
      {"layer off", [](PostProcessedCamera& s) { s.layer->SetEnabled(false); }},
      {"volume off", [](PostProcessedCamera& s) { s.volume->SetEnabled(false); }},
      {"volume not global", [](PostProcessedCamera& s) { s.volume->SetIsGlobal(false); }},
      {"no profile", [](PostProcessedCamera& s) { s.volume->SetSharedProfile(nullptr); }},
      {"effect off", [](PostProcessedCamera& s) { s.vignette->enabled = false; }},
      {"effect absent", [](PostProcessedCamera& s) { s.profile->RemoveSettings<Vignette>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTexture* target = RenderTexture::Create(8, 8, 24);
    PostProcessedCamera scene(target);
    c.change(scene);
    scene.camera->Render();
    const RecordedCameraRender& render = LastRender();
    EXPECT_TRUE(render.blits.empty());
    ASSERT_FALSE(render.clears.empty());
    EXPECT_EQ(render.clears[0].target.Get(), target);
    SceneObject::DestroyImmediate(scene.camera->SceneObject());
    SceneObject::DestroyImmediate(scene.volume->SceneObject());
  }
}

class PostProcessPixels : public GlPixelTest {};

TEST_F(PostProcessPixels, TheVignetteDarkensTheCornersTowardsItsColourAndSparesTheCentre) {
  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  PostProcessedCamera scene(target);
  scene.vignette->intensity = {true, 1};
  scene.vignette->color = {true, Color::red};
  scene.camera->Render();

  Color32 centre = PixelAt(*target, 32, 32);
  Color32 corner = PixelAt(*target, 0, 0);
  EXPECT_EQ(centre, Color32(255, 255, 255, 255));
  EXPECT_EQ(corner.r, 255);
  EXPECT_LT(corner.g, 10);
  EXPECT_LT(corner.b, 10);
  Color32 between = PixelAt(*target, 8, 8);
  EXPECT_GT(between.g, corner.g);
  EXPECT_LT(between.g, centre.g);
}

TEST_F(PostProcessPixels, AVignetteAtZeroLeavesThePictureUnchanged) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  const Color background(0.2f, 0.6f, 0.4f, 1);
  PostProcessedCamera scene(target, background);
  scene.vignette->intensity = {true, 0};
  scene.vignette->smoothness = {true, 1};
  scene.camera->Render();

  const Color32 expected = background;
  for (int y = 0; y < 16; y += 5) {
    for (int x = 0; x < 16; x += 5) {
      Color32 pixel = PixelAt(*target, x, y);
      EXPECT_LE(std::abs(pixel.r - expected.r), 1);
      EXPECT_LE(std::abs(pixel.g - expected.g), 1);
      EXPECT_LE(std::abs(pixel.b - expected.b), 1);
    }
  }
}

TEST_F(PostProcessPixels, RoundedMakesACircleOnAWideScreenWhereTheDefaultFollowsTheScreen) {
  RenderTexture* target = RenderTexture::Create(128, 64, 24);
  PostProcessedCamera scene(target);
  scene.vignette->intensity = {true, 0.8f};
  scene.camera->Render();
  // Half the width and half the height from the centre are the same screen fraction.
  EXPECT_EQ(PixelAt(*target, 4, 32).g, PixelAt(*target, 64, 60).g);

  scene.vignette->rounded = {true, true};
  scene.camera->Render();
  EXPECT_LT(PixelAt(*target, 4, 32).g, PixelAt(*target, 64, 60).g);
}

}  // namespace
}  // namespace Tavrin::Testing
