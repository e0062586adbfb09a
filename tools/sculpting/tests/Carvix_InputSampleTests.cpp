/*
 * Drives the sculpting input component with simulated mouse and touch input on an editable cube
 * and checks what arrives at the model, the engine mesh and the write-back steps. Start builds the
 * scene and must come first in a test that uses the cube. MouseDrag and Frames then let real time
 * pass between engine ticks, so that passes on the worker can finish. The usual measure is the
 * number of steps recorded by the tool: a stroke, however it ends, must leave one.
 */
#include <stdexcept>

#include "platform/engine/LogType.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/tests/FrontEndFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Platform = Carvix_Realtime::TargetPlatform;

// Records how the scene view was asked to frame; a transform to frame can be made to throw.
class RecordingPivot : public Arbelt::QvHandles::IScenePivot {
 public:
  VornEngine::Vector3 Pivot() const override { return {}; }
  void SetPivot(const VornEngine::Vector3&) override {}
  VornEngine::Vector3 SecondaryPivot() const override { return {}; }
  void SetSecondaryPivot(const VornEngine::Vector3&) override {}
  VornEngine::Vector3 CameraPosition() const override { return {}; }
  void SetCameraPosition(const VornEngine::Vector3&) override {}
  bool IsOrthographic() const override { return false; }
  void SetIsOrthographic(bool) override {}
  float OrthographicSize() const override { return 0; }
  void SetOrthographicSize(float) override {}
  void Focus() override {}
  void Focus(VornEngine::Transform* transform) override {
    // Thrown before the transform is noted, so a failed call leaves the previous one in framed.
    if (throws) throw std::runtime_error("cannot frame");
    framed = transform;
  }
  void Focus(Arbelt::QvHandles::FocusMode mode) override { allActive = mode == Arbelt::QvHandles::FocusMode::AllActive; }
  void Focus(const VornEngine::Vector3&, float) override {}
  void SetCameraPositionAndPivot(const VornEngine::Vector3&, const VornEngine::Vector3&) override {}
  void SetCameraPositionAndRotation(const VornEngine::Vector3&, const VornEngine::Vector3&) override {}

  bool throws = false;
  VornEngine::Transform* framed = nullptr;
  bool allActive = false;
};

// The editable cube at the origin as the workspace shell leaves it (a model, registered again), the front end with
// a radius that reaches the corners of the face the camera sees, and the driver beside it.
class Carvix_InputSampleTest : public Testing::FrontEndFixture {
 protected:
  void Start(Platform platform, bool multithreading = true) {
    cube = EditableCube();
    model = Sculptable(cube->SceneObject());
    // The model is registered and its seam search finished before the front end exists, so the
    // strokes start on a settled model.
    model->RegisterModel(false);
    ASSERT_TRUE(SeamsDone(*model));
    front = FrontEnd(multithreading);
    front->targetPlatform = platform;
    // From the points used on the face the farthest front corner is about 0.92 away, from (0.2,
    // 0.1), while the back face is at least 1 away and its corners farther. A dab therefore moves
    // front vertices and leaves the back alone.
    front->sid->radius = 1.0f;
    overlay = VornEngine::SceneObject::Create("Overlay");
    // The driver has to sit on the front end's own object; without a Carvix_Realtime there it
    // switches itself off.
    driver = front->SceneObject()->AddComponent<Carvix_InputSample>();
    driver->SculptModeCanvas = overlay;
    ASSERT_TRUE(WorkerReady(multithreading));
    Tick();
  }
  // Screen points on the face the camera sees, off it, and over the toolbar.
  Vector2 OnCube(float x = 0) const { return ScreenOf({x, 0.1f, -0.5f}); }
  Vector2 OffCube() const { return ScreenOf({3, 1, 0}); }
  static Vector2 OverToolbar() { return {60, 60}; }

  // A mouse drag along the points, one frame each, with time for passes.
  void MouseDrag(const std::vector<Vector2>& points) {
    Input().MoveMouse(points.front());
    // The pointer rests on the first point for a frame before the button goes down, so that point
    // is where the press begins, and this decides whether the drag may sculpt.
    Tick();
    Input().PressMouseButton(0);
    for (const Vector2& p : points) {
      Input().MoveMouse(p);
      Frames(4);
    }
    Input().ReleaseMouseButton(0);
    Frames(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The worker runs on real time, not on engine ticks, so ticking alone would give it no
      // chance to finish a pass. Four frames are at least 60 ms for each point.
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
      Tick();
    }
  }
  std::vector<Vector3> EngineVertices() const { return model->meshFilter->SharedMesh()->Vertices(); }
  // The front face's vertices moved out towards the camera; nothing moved on the back.
  void ExpectSculptedOutwards(const std::vector<Vector3>& positions) const {
    bool out = false;
    for (const Vector3& p : positions) {
      // The margin of 0.0001 keeps rounding from counting as sculpting. One moved vertex is
      // enough, but none may go more than 0.1 beyond the face at -0.5.
      out = out || p.z < -0.5f - 1e-4f;
      EXPECT_GE(p.z, -0.6f);
    }
    EXPECT_TRUE(out);
  }

  Arbelt::PlykitIntegration::PKMesh* cube = nullptr;
  Carvix_Model* model = nullptr;
  Carvix_Realtime* front = nullptr;
  Carvix_InputSample* driver = nullptr;
  VornEngine::SceneObject* overlay = nullptr;
};

TEST_F(Carvix_InputSampleTest, AMouseDragIsOneWriteBackOfTheSculptedVertices) {
  Start(Platform::PC);
  MouseDrag({OnCube(-0.1f), OnCube(0), OnCube(0.1f)});
  // Asserted rather than expected, because the lines below index the first step.
  ASSERT_EQ(tool->steps.size(), 1u);
  EXPECT_EQ(tool->steps[0].object, cube->SceneObject());
  // The written-back positions, the engine mesh and the model's working data must agree exactly,
  // so no pass may be left out of the final push.
  EXPECT_EQ(tool->steps[0].positions, EngineVertices());
  EXPECT_EQ(tool->steps[0].positions, Working(*model));
  ExpectSculptedOutwards(tool->steps[0].positions);
  EXPECT_EQ(driver->lastSculptedObject.Get(), cube->SceneObject());
  ASSERT_NE(Carvix_Thread::Instance, nullptr);
  EXPECT_EQ(Carvix_Thread::Instance->historyRecords.size(), 1u);
}

TEST_F(Carvix_InputSampleTest, WithoutMultithreadingTheStrokeRunsOnTheMainThread) {
  Start(Platform::PC, false);
  MouseDrag({OnCube(-0.1f), OnCube(0), OnCube(0.1f)});
  EXPECT_FALSE(Carvix_Thread::Instance->HasThread());
  // Zero live threads shows that none was started at all, not merely that this instance holds
  // none.
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 0);
  ASSERT_EQ(tool->steps.size(), 1u);
  EXPECT_EQ(tool->steps[0].positions, EngineVertices());
  ExpectSculptedOutwards(tool->steps[0].positions);
}

TEST_F(Carvix_InputSampleTest, DesktopEventListsFollowThePointerInOrder) {
  Start(Platform::PC);
  std::vector<std::string> fired;
  auto list = [&](const std::string& name) {
    auto event = std::make_shared<VornEngine::Event<>>();
    event->Subscribe([&fired, name] { fired.push_back(name); });
    return event;
  };
  PCKeyEvents first{"first", VornEngine::KeyCode::None, {list("down 1"), list("hold 1"), list("up 1")}};
  // The missing hold event must be skipped without disturbing the others, so no second hold entry
  // follows "hold 1".
  PCKeyEvents second{"second", VornEngine::KeyCode::None, {list("down 2"), nullptr, list("up 2")}};
  driver->pcInputKeyEvents = {first, second};
  MouseDrag({OnCube()});
  // Two downs, at least one hold and two ups. Holds may repeat while the button is down, so the
  // ups are looked up from the end of the list.
  ASSERT_GE(fired.size(), 5u);
  EXPECT_EQ(fired[0], "down 1");
  EXPECT_EQ(fired[1], "down 2");
  EXPECT_EQ(fired[2], "hold 1");
  EXPECT_EQ(fired[fired.size() - 2], "up 1");
  EXPECT_EQ(fired.back(), "up 2");
}

TEST_F(Carvix_InputSampleTest, AMouseStrokeThatLeavesTheCubeIsWrittenBackOnce) {
  Start(Platform::PC);
  // The button stays down for several frames off the cube and is then released; leaving and
  // releasing together must not give two steps.
  MouseDrag({OnCube(), OnCube(0.1f), OffCube(), OffCube()});
  EXPECT_EQ(tool->steps.size(), 1u);
  ExpectSculptedOutwards(Working(*model));
}

TEST_F(Carvix_InputSampleTest, ATouchStrokeThatLeavesTheCubeIsWrittenBackOnce) {
  Start(Platform::Mobile);
  Input().BeginTouch(0, OnCube());
  Tick();
  // The finger is still down when it leaves the cube, and lifting it afterwards must not add a
  // second step.
  for (Vector2 p : {OnCube(0.1f), OnCube(0.2f), OffCube()}) {
    Input().MoveTouch(0, p);
    Frames(4);
  }
  Input().EndTouch(0);
  Frames(3);
  EXPECT_EQ(tool->steps.size(), 1u);
  ExpectSculptedOutwards(Working(*model));
}

TEST_F(Carvix_InputSampleTest, PressesBegunOverTheUIOrOnNothingNeverSculpt) {
  Start(Platform::PC);
  const std::vector<Vector3> before = Working(*model);
  // The two drags begin over the toolbar and over empty space, then cross the cube with the button
  // held. What lies under the pointer at the press counts, so entering the cube later must not
  // start a stroke.
  MouseDrag({OverToolbar(), OnCube(), OnCube(0.1f)});
  MouseDrag({OffCube(), OnCube(), OnCube(0.1f)});
  EXPECT_TRUE(tool->steps.empty());
  EXPECT_EQ(Working(*model), before);
  EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(Carvix_InputSampleTest, ASecondFingerEndsADesktopStrokeUntilAllAreLifted) {
  Start(Platform::PC);
  Input().BeginTouch(0, OnCube());
  Tick();
  Input().MoveTouch(0, OnCube(0.1f));
  Frames(4);
  Input().BeginTouch(1, OnCube(0.2f));
  Frames(2);
  // The step is there while both fingers are still down: on this platform the second touch itself
  // ends the stroke.
  ASSERT_EQ(tool->steps.size(), 1u);
  const std::vector<Vector3> ended = Working(*model);
  Input().EndTouch(1);
  // One finger is left and moves across the cube, which looks like an ordinary stroke; it must be
  // ignored until it has been lifted too.
  Input().MoveTouch(0, OnCube(-0.1f));
  Frames(4);
  EXPECT_EQ(Working(*model), ended);
  Input().EndTouch(0);
  Frames(2);
  EXPECT_EQ(tool->steps.size(), 1u);
}

TEST_F(Carvix_InputSampleTest, OnTouchScreensASecondFingerNeitherStepsNorEndsAndTwoLiftsEndTogether) {
  Start(Platform::Mobile);
  Input().BeginTouch(0, OnCube());
  Tick();
  Input().MoveTouch(0, OnCube(0.1f));
  Frames(4);
  Input().BeginTouch(1, OnCube(0.2f));
  Frames(3);
  // The same gesture that ends a stroke on the desktop platform writes nothing here; the stroke
  // stays open for as long as both fingers are down.
  EXPECT_TRUE(tool->steps.empty());
  EXPECT_TRUE(driver->doubleTouch);
  // Both lift in one frame: no frame has exactly one touch, and the frame without any ends the stroke.
  Input().EndTouch(0);
  Input().EndTouch(1);
  Frames(3);
  EXPECT_EQ(tool->steps.size(), 1u);
  EXPECT_FALSE(driver->doubleTouch);
  ExpectSculptedOutwards(tool->steps[0].positions);
}

TEST_F(Carvix_InputSampleTest, AStampPressIsOneStep) {
  Start(Platform::PC);
  auto* brush = VornEngine::DataAsset::Create<Carvix_HeightmapBrushSrc>();
  brush->pixelData = std::make_shared<const std::vector<HeightmapPixelData>>(
      std::vector<HeightmapPixelData>{{1.0f, {0, 0, 0}}});
  front->CXR_ChangeHeightmapBrush(brush);
  front->CXR_ChangeBrushState(static_cast<int>(BrushState::Heightmap));
  front->sid->radius = 2.0f;  // the stamp reaches the front corners
  // The same point four times keeps the button down for many frames, which would stamp repeatedly
  // if holding counted as pressing.
  MouseDrag({OnCube(), OnCube(), OnCube(), OnCube()});
  ASSERT_EQ(tool->steps.size(), 1u);
  EXPECT_EQ(tool->steps[0].positions, EngineVertices());
  // One stamp of lightness 1 at intensity 0.15 along the hit normal, however many frames the press lasted.
  float nearest = 0;
  for (const Vector3& p : tool->steps[0].positions) nearest = std::min(nearest, p.z);
  // The front face at -0.5 moves out once by 0.15; a second stamp would reach -0.8.
  EXPECT_NEAR(nearest, -0.65f, 1e-5f);
}

TEST_F(Carvix_InputSampleTest, ReadinessToastsComeInOrder) {
  Start(Platform::PC);
  // Removing the worker's object and clearing the flag takes the driver back to the state before
  // it was ready, which Start had already passed.
  VornEngine::Object::DestroyImmediate(Carvix_Thread::Instance->SceneObject());
  driver->threadInitialized = false;
  Input().MoveMouse(OnCube());
  Input().PressMouseButton(0);
  Tick();
  EXPECT_EQ(ToastText(), "Initializing sculpt mode");
  Input().ReleaseMouseButton(0);
  // The button is up by now, so getting ready does not depend on the press being held.
  ASSERT_TRUE(TickUntil([&] { return driver->threadInitialized; }, 100));
  EXPECT_EQ(ToastText(), "Sculpt mode initialized");
}

TEST_F(Carvix_InputSampleTest, TheOverlayStaysWhileARadiusToastShows) {
  Start(Platform::PC);
  Tick();
  // Hidden before the radius changes, so the change must be what shows it below.
  EXPECT_FALSE(overlay->ActiveSelf());
  front->CXR_ChangeRadius(0.5f);
  Tick();
  EXPECT_TRUE(overlay->ActiveSelf());
  // Fifty ticks of 0.05 s let 2.5 s of engine time pass, enough for the toast to go away.
  Tick(50, 0.05f);
  EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(Carvix_InputSampleTest, FocusFramesTheLastSculptedObjectOrEverything) {
  Start(Platform::PC);
  RecordingPivot pivot;
  driver->SceneComponent = Arbelt::QvCommon::InterfaceRef<Arbelt::QvHandles::IScenePivot>(&pivot);
  // Nothing has been sculpted yet, so there is no last object and the view is asked to frame
  // everything active.
  driver->Focus();
  EXPECT_TRUE(pivot.allActive);
  driver->lastSculptedObject = cube->SceneObject();
  driver->Focus();
  EXPECT_EQ(pivot.framed, cube->Transform());
  pivot.throws = true;
  // The driver catches the exception and logs its text as a plain message; if it escaped, the test
  // would fail here.
  driver->Focus();
  EXPECT_TRUE(TakeLog(LogType::Log, "cannot frame"));
}

TEST_F(Carvix_InputSampleTest, WithoutAFrontEndTheDriverTurnsOff) {
  // This object has no front end beside the driver. The first tick is enough for the driver to
  // report that and disable itself.
  auto* lone = VornEngine::SceneObject::Create("Lone")->AddComponent<Carvix_InputSample>();
  Tick();
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix_InputSample [Lone]: Carvix_Realtime doesn't not exist on the object. "
                                      "Simple input [Carvix_InputSample] handler is going off..."));
  EXPECT_FALSE(lone->Enabled());
}

}  // namespace
}  // namespace Carvix
