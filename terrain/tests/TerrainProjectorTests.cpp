// The brush projector in the editor's scene window, driven by the scripted mouse: strokes from press to release,
// one Paint a held frame at the same point without casting again, the cursor parked off any terrain, viewing mode,
// a brush replaced mid-stroke, and the decal's size and shape.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "terrain/Brush.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainProjector.h"
#include "terrain/tests/TopDownFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

// One recorded call to a brush. Begin and end fill in just the name, so the other fields carry
// meaning for "paint" alone.
struct Call {
  std::string what;
  Vector3 position;
  float value = 0;
  float opacity = 0;
};

class RecordingBrush : public Brush {
 public:
  void BeginPaint() override {
    // The base call comes first and keeps the brush's own state going, such as the IsPainting flag
    // that a test reads. Paint below records without calling the base, so this brush changes no
    // heights itself.
    Brush::BeginPaint();
    calls.push_back({"begin"});
  }
  void EndPaint() override {
    Brush::EndPaint();
    calls.push_back({"end"});
  }
  void Paint(const Vector3& position, float value, float opacity) override {
    calls.push_back({"paint", position, value, opacity});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.what);
    return names;
  }
  std::vector<Call> calls;
};

// Stands in for the camera service and notes the cameras asked to make a depth texture. The other
// methods do nothing or answer false.
class DepthRequests : public QvCommon::IRenderPipelineCameraUtility {
 public:
  VornEngine::Event<VornEngine::Camera*, bool>& PostProcessingEnabled() override { return m_event; }
  void Stack(VornEngine::Camera*, VornEngine::Camera*) override {}
  void RequiresDepthTexture(VornEngine::Camera* camera, bool value) override {
    // Requests to turn the depth texture off are left out of the list, so a test sees just the
    // requests to turn it on.
    if (value) requested.push_back(camera);
  }
  bool IsPostProcessingEnabled(VornEngine::Camera*) override { return false; }
  void EnablePostProcessing(VornEngine::Camera*, bool) override {}
  void SetBackgroundColor(VornEngine::Camera*, const VornEngine::Color&) override {}
  void ResetCullingMask(VornEngine::Camera*) override {}
  std::vector<VornEngine::Camera*> requested;

 private:
  VornEngine::Event<VornEngine::Camera*, bool> m_event;
};

// A projector with a recording brush, the pointer on the terrain point (16, 0, 16).
class TerrainProjectorTest : public TopDownFixture {
 protected:
  void SetUp() override {
    TopDownFixture::SetUp();
    projector = CreateTerrainProjector();
    // The decal's renderer sits on the same object as the projector, so moving or scaling the
    // projector moves or scales what is drawn.
    decal = projector->GetComponent<VornEngine::Renderer>();
    brush = std::make_shared<RecordingBrush>();
    projector->SetTerrainBrush(brush);
    // Opacity is set in percent here and reaches the brush as a fraction: 50 arrives in Paint as
    // 0.5.
    projector->SetOpacity(50);
    Hover({16, 0, 16});
  }

  // Runs the frame that notices the press. That frame begins the stroke but does not paint;
  // painting starts with the next held frame.
  void Press() {
    Input().PressMouseButton(0);
    Tick();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
  }

  // Whether the last frame drew the decal's material.
  bool DecalDrawn() {
    // The decal is recognised by its material in the draws of any camera of the last frame. With
    // no frame recorded yet the answer is false.
    const VornEngine::RecordedFrame* frame = Recording().LastFrame();
    if (!frame) return false;
    for (const VornEngine::RecordedCameraRender& render : frame->cameras) {
      for (const VornEngine::RecordedDraw& draw : render.draws) {
        if (draw.command.material == decal->SharedMaterial()) return true;
      }
    }
    return false;
  }

  TerrainProjectorBase* projector = nullptr;
  VornEngine::Renderer* decal = nullptr;
  std::shared_ptr<RecordingBrush> brush;
};

TEST_F(TerrainProjectorTest, AHeldPressPaintsEveryFrameAtTheCursorAndEndsOnReleaseAnywhere) {
  DepthRequests depth;
  QvCommon::IOC::Register<QvCommon::IRenderPipelineCameraUtility>(&depth);
  EXPECT_TRUE(decal->Enabled());
  EXPECT_TRUE(DecalDrawn());
  // The cursor hovers 200 above the ground point, and Paint is given this raised position too, so
  // a brush must not take its y for the height of the terrain.
  EXPECT_NEAR((projector->Transform()->Position() - Vector3(16, 200, 16)).Magnitude(), 0, 1e-3f);

  Press();
  EXPECT_EQ(brush->Names(), std::vector<std::string>{"begin"});
  EXPECT_EQ(brush->Terrain.Get(), terrain);
  EXPECT_EQ(depth.requested, std::vector<VornEngine::Camera*>{camera});
  // Without a collider a new cast would find no terrain: the still pointer keeps the last one.
  VornEngine::Object::DestroyImmediate(collider);
  // Three held frames of a sixtieth of a second give three paints, which with the begin make the
  // four calls expected next.
  Tick(3, 1.0f / 60);
  ASSERT_EQ(brush->calls.size(), 4u);
  for (int k = 1; k < 4; ++k) {
    const Call& paint = brush->calls[k];
    EXPECT_EQ(paint.what, "paint");
    EXPECT_NEAR((paint.position - Vector3(16, 200, 16)).Magnitude(), 0, 1e-3f);
    // The value is 100 times the frame's duration, here 100 / 60 or about 1.67, so the strength of
    // a stroke depends on its time and not on the frame rate.
    EXPECT_NEAR(paint.value, 100.0f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(paint.opacity, 0.5f);
  }

  // Off the screen, so off every window.
  Input().MoveMouse({-50, -50});
  Tick();
  EXPECT_FALSE(window->IsPointerOver());
  EXPECT_FALSE(decal->Enabled());
  EXPECT_FALSE(DecalDrawn());
  Release();
  EXPECT_EQ(brush->calls.back().what, "end");
  // One begin, three paints and one end: the frame spent outside the window added no paint, and it
  // did not end the stroke either.
  EXPECT_EQ(brush->calls.size(), 5u);
  QvCommon::IOC::Unregister<QvCommon::IRenderPipelineCameraUtility>(&depth);
}

// The decal draws only where its camera's depth texture shows a surface: the cursor's camera makes one while the
// cursor shows on it, and the decal's draw reads it.
TEST_F(TerrainProjectorTest, TheCursorsCameraMakesADepthTextureWhileTheCursorShows) {
  using VornEngine::DepthTextureMode;
  EXPECT_EQ(camera->DepthTextureMode(), DepthTextureMode::Depth);
  const VornEngine::Texture* depth = nullptr;
  for (const VornEngine::RecordedCameraRender& render : Recording().LastFrame()->cameras) {
    for (const VornEngine::RecordedDraw& draw : render.draws) {
      const auto& textures = draw.command.values.textures;
      const auto found = textures.find("_CameraDepthTexture");
      // Both conditions are needed, since another draw of the same frame may read the depth
      // texture as well.
      if (draw.command.material == decal->SharedMaterial() && found != textures.end()) depth = found->second.Get();
    }
  }
  EXPECT_NE(depth, nullptr) << "the decal reads the camera's depth";

  Input().MoveMouse({-50, -50});
  Tick();
  EXPECT_EQ(camera->DepthTextureMode(), DepthTextureMode::None) << "a camera that had not asked goes back to none";

  // The camera gets its own request while the cursor is away, so the projector finds it there the
  // next time the cursor shows and must leave it as it was, not reset it to None.
  camera->SetDepthTextureMode(DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
  Hover({16, 0, 16});
  Input().MoveMouse({-50, -50});
  Tick();
  EXPECT_EQ(camera->DepthTextureMode(), DepthTextureMode::Depth | DepthTextureMode::DepthNormals)
      << "a camera that asked itself keeps its request";
}

TEST_F(TerrainProjectorTest, LeftShiftTurnsTheValueNegative) {
  Press();
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  // One frame of 0.05 s gives 100 * 0.05 = 5, and the held key turns it into -5.
  Tick(0.05f);
  ASSERT_EQ(brush->calls.size(), 2u);
  EXPECT_NEAR(brush->calls[1].value, -5, 1e-4f);
}

TEST_F(TerrainProjectorTest, WithNoTerrainUnderThePointerTheCursorIsParkedAndNoStrokeBegins) {
  Hover({40, 0, 16});
  // Parking moves the cursor 10000 units from the camera along each axis instead of leaving it at
  // its last terrain point.
  EXPECT_EQ(projector->Transform()->Position(), camera->Transform()->Position() - Vector3(10000, 10000, 10000));
  // Neither the press nor the held frame after it may begin a stroke, so dragging on from empty
  // space does not start one by itself here.
  Press();
  Tick();
  EXPECT_TRUE(brush->calls.empty());
}

TEST_F(TerrainProjectorTest, ViewingModeBlocksANewStrokeButNotTheEndOfOneRunning) {
  editor->Tools()->SetIsViewing(true);
  Press();
  Release();
  EXPECT_TRUE(brush->calls.empty());

  editor->Tools()->SetIsViewing(false);
  Press();
  // Viewing is turned on with the button still down. The next frame adds no paint, yet the release
  // must still end the stroke, or the brush would stay in its painting state.
  editor->Tools()->SetIsViewing(true);
  Tick();
  Release();
  EXPECT_EQ(brush->Names(), (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TerrainProjectorTest, ABrushReplacedOrLeftMidStrokeEndsItsStrokeFirst) {
  Press();
  auto next = std::make_shared<RecordingBrush>();
  // The old brush gets its end inside this call, with no frame in between, because after the swap
  // the projector no longer has it to end.
  projector->SetTerrainBrush(next);
  EXPECT_EQ(brush->Names(), (std::vector<std::string>{"begin", "end"}));
  // The new brush paints from its own press on, so each of its strokes has its snapshot.
  Tick();
  EXPECT_TRUE(next->calls.empty());

  // The button is still down from the first stroke, so it has to come up before a new press can be
  // seen.
  Release();
  Press();
  // Hiding the projector must end the stroke at once, as a hidden projector can no longer follow
  // the release.
  projector->SceneObject()->SetActive(false);
  EXPECT_EQ(next->Names(), (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(next->IsPainting);
}

TEST_F(TerrainProjectorTest, SizeAndShapeReachTheDecalAndTheBrush) {
  projector->SetSize(4);
  EXPECT_EQ(projector->Transform()->LocalScale().x, 4);
  EXPECT_EQ(projector->Transform()->LocalScale().y, 4);
  // The depth of the decal's box stays at 1000 whatever the brush size; x and y alone follow it.
  EXPECT_EQ(projector->Transform()->LocalScale().z, 1000);
  EXPECT_EQ(projector->Size(), 4);
  // The size is a diameter and the brush wants a radius: 4 gives 2.
  EXPECT_EQ(brush->Radius, 2);

  // One call hands the texture to the brush and to the decal's material, so the cursor shows the
  // shape that will be painted.
  projector->SetBrush(round);
  EXPECT_EQ(projector->Brush(), round);
  EXPECT_EQ(brush->Texture.Get(), round);
  EXPECT_EQ(decal->SharedMaterial()->GetTexture("_MainTex"), round);
}

TEST_F(TerrainProjectorTest, AStrokeOfARealBrushRaisesTheTerrainAndUndoesInOneStep) {
  auto raise = std::make_shared<TerrainBrush>();
  // The brush comes before its texture, so the texture set next goes to this brush.
  projector->SetTerrainBrush(raise);
  projector->SetBrush(opaque);
  Press();
  Tick(3, 0.1f);
  Release();
  // Three frames of 0.1 s at opacity 50 %: 1.5 world units on a terrain 100 high.
  EXPECT_NEAR(Height(16, 16), 0.015f, 1e-5f);
  // The three painted frames form one step: a single undo returns the height to exactly 0 and
  // leaves nothing more to undo.
  Undo().Undo();
  EXPECT_EQ(Height(16, 16), 0);
  EXPECT_FALSE(Undo().CanUndo());
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
