/*
 * Drives the sculpting front end with simulated pointer moves and frames against a real grid and a
 * running worker. A frame casts the brush ray, places the cursor and fills the input record; the
 * stroke calls hand that record to the worker, which changes the grid's working copy. Whole-model
 * commands bypass the ray and act on the locked target. The front end, the worker and the tests
 * share the record, the worker's singleton and the progress values in SculptStatus, so tests that
 * play the worker's part write these directly.
 */
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Tags.h"
#include "tools/sculpting/HCFilterSmoothing.h"
#include "tools/sculpting/LaplacianFilterSmoothing.h"
#include "tools/sculpting/SculptStatus.h"
#include "tools/sculpting/tests/FrontEndFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector3;

// Tests begin with the worker already up, so a stroke can be passed on at once.
class Carvix_RealtimeTest : public Testing::FrontEndFixture {
 protected:
  // A sculptable 8 × 8 grid two units wide facing the camera, and the front end with its running worker.
  void SetUp() override {
    FrontEndFixture::SetUp();
    grid = Sculptable(Grid(8, 2.0f)->SceneObject());
    front = FrontEnd();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against a worker that never started.
    ASSERT_TRUE(WorkerReady());
  }
  // The ray is cast during a frame, so the casting flag and the cursor are up to date only after
  // the tick.
  void PointAt(const Vector3& world) {
    Input().MoveMouse(ScreenOf(world));
    Tick();
  }

  // Plain pointers into the scene, which do not own their components. A test that destroys one of
  // these objects must not use its pointer afterwards.
  Carvix_Model* grid = nullptr;
  Carvix_Realtime* front = nullptr;
};

TEST_F(Carvix_RealtimeTest, SettersChangeTheRecordAndShowTheirToasts) {
  front->CXR_ChangeRadius(0.5f);
  EXPECT_EQ(ToastText(), "Radius: 0.50");
  EXPECT_TRUE(front->showCursorOnce);
  EXPECT_EQ(front->sid->radius, 0.5f);
  // 0.5 - 2.0 would be -1.5; the radius stops at 0.
  front->CXR_ChangeRadius_Sub(2.0f);
  EXPECT_EQ(front->sid->radius, 0.0f);
  // There is no upper limit at this size: 0 + 1234 is stored as it is.
  front->CXR_ChangeRadius_Add(1234.0f);
  EXPECT_EQ(front->sid->radius, 1234.0f);
  // The toast rounds to two decimals and groups the thousands, while the record is meant to keep
  // the number itself.
  front->CXR_ChangeIntensity(1234.567f);
  EXPECT_EQ(ToastText(), "Power: 1,234.57");
  front->CXR_ChangeIntensity_Sub(5000.0f);
  EXPECT_EQ(front->sid->intensity, 0.0f);
  // Together with the pressure of 0.5 set next, the expected alpha is 0.5 × 0.96 × 0.5 × 0.5 =
  // 0.12.
  front->CXR_ChangeIntensity(0.5f);
  front->CXR_ChangePressure(0.5f);
  // Tint: intensity × 0.96 × pressure × 0.5.
  EXPECT_FLOAT_EQ(cursorImage->Color().a, 0.5f * 0.96f * 0.5f * 0.5f);

  auto* preview = VornEngine::SceneObject::Create("Preview");
  // The preview is shown only while the heightmap brush is chosen: state 9 turns it on and state 1
  // turns it off again.
  front->targetHeightmapBrush = preview;
  front->CXR_ChangeBrushState(9);
  EXPECT_TRUE(preview->ActiveSelf());
  EXPECT_EQ(front->sid->addParams->brushState, BrushState::Heightmap);
  front->CXR_ChangeBrushState(1);
  EXPECT_FALSE(preview->ActiveSelf());
  // The preview is hidden at this point, and its rotation must follow all the same.
  front->CXR_ChangeHeightmapBrushRotationOffset(30.0f);
  EXPECT_NEAR(preview->Transform()->LocalEulerAngles().z, 30.0f, 1e-3f);
  // These setters take plain integers that are turned into enum values, so reordering an enum
  // would change what a control selects. The checks below pin the pairs, such as 5 for
  // NoiseDirections::Y.
  front->CXR_ChangeSculptingType(0);
  front->CXR_ChangeNoiseDirection(5);
  front->CXR_ChangeSmoothingType(1);
  front->CXR_ChangeRadiusType(1);
  front->CXR_EnableDisableDistanceLimit(true);
  // Unlike the radius and the intensity, the distance limit may be negative and isn't cut off at
  // 0.
  front->CXR_ChangeDistanceLimit(-0.5f);
  front->CXR_ChangeSetHeightYValue(3.0f);
  const AdditionalParams& p = *front->sid->addParams;
  EXPECT_EQ(p.sculptType, SculptType::VertexNormal);
  EXPECT_EQ(p.noiseDirections, NoiseDirections::Y);
  EXPECT_EQ(p.smoothingType, SmoothingType::HCFilter);
  EXPECT_EQ(p.radiusType, RadiusType::Linear);
  EXPECT_TRUE(p.distanceLimit);
  EXPECT_EQ(p.distanceLimitUnits, -0.5f);
  EXPECT_EQ(p.targetHeight, 3.0f);
}

TEST_F(Carvix_RealtimeTest, TheBrushRayFindsOnlySculptableAllowedModels) {
  // The tag is registered but not given to the grid, so asking for it must refuse a hit that would
  // otherwise count.
  VornEngine::Tags::Register("Sculptable");
  Carvix_Model* other = Sculptable(Grid(2, 1.0f, "Other")->SceneObject());
  other->Transform()->SetPosition({5, 0, -1});
  auto* plain = Grid(2, 1.0f, "Unsculptable")->SceneObject();
  // There is no model here to add a collider, so the test does it. Without one the ray would pass
  // through and the case would be no different from pointing at nothing.
  plain->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(plain->GetComponent<VornEngine::MeshFilter>()->SharedMesh());
  plain->Transform()->SetPosition({-5, 0, -1});
  // One pointer position with the front end's lock and tag settings. An empty tag allows any
  // model.
  struct Case {
    std::string name;
    Vector3 at;
    bool locked;
    std::string tag;
    bool casts;
  };
  const std::vector<Case> cases{
      {"on the grid", {0.3f, 0.2f, 0}, false, "", true},
      {"on nothing", {0, 50, 0}, false, "", false},
      {"on a mesh without a model", {-5, 0, -1}, false, "", false},
      {"on a model without the tag", {0.3f, 0.2f, 0}, false, "Sculptable", false},
      {"on another model than the locked one", {5, 0, -1}, true, "", false},
      {"on the locked one", {0.3f, 0.2f, 0}, true, "", true},
  };
  for (const Case& c : cases) {
    // All three settings are written for each case, so none carries over from the case before.
    front->lockedSculpting = c.locked;
    front->lockedModelTarget = grid;
    front->allowedTag = c.tag;
    PointAt(c.at);
    EXPECT_EQ(front->casting, c.casts) << c.name;
    // The cursor must be visible exactly when the brush casts, so both are held to the same
    // expectation.
    EXPECT_EQ(cursor->ActiveSelf(), c.casts) << c.name;
  }
  // Over the toolbar the brush is off.
  front->lockedSculpting = false;
  front->allowedTag.clear();
  Input().MoveMouse({50, 50});
  Tick();
  EXPECT_FALSE(front->casting);
}

// The editor's scene window is a UI rectangle over the whole view that takes rays (the editor reads the pointer
// over it): the brush still casts over it, and a control above it still hides the brush.
TEST_F(Carvix_RealtimeTest, TheEditorsSceneWindowIsTheViewNotAControl) {
  // Guards the test's premise: if the editor can't be resolved, there is no point in asking
  // whether the brush casts over its scene window.
  ASSERT_NE(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>(), nullptr);
  Tick();
  PointAt({0.3f, 0.2f, 0});
  EXPECT_TRUE(front->casting);
  Input().MoveMouse({50, 50});
  Tick();
  EXPECT_FALSE(front->casting);
}

TEST_F(Carvix_RealtimeTest, TheCursorSitsOnTheHitFacingAlongTheNormal) {
  front->CXR_ChangeRadius(0.3f);
  PointAt({0.3f, 0.2f, 0});
  ASSERT_TRUE(front->casting);
  const VornEngine::Transform* t = cursor->Transform();
  EXPECT_NEAR((t->Position() - Vector3(0.3f, 0.2f, 0)).Magnitude(), 0.0f, 1e-4f);
  // The hit normal faces the camera (-z); the cursor's local -z points along it.
  const Vector3 minusZ = t->Rotation() * Vector3(0, 0, -1);
  EXPECT_NEAR((minusZ - Vector3(0, 0, -1)).Magnitude(), 0.0f, 1e-4f);
  // The cursor is scaled to the brush's diameter: a radius of 0.3 gives 0.6.
  EXPECT_NEAR(t->LocalScale().x, 0.6f, 1e-6f);
  EXPECT_EQ(front->sid->modelInput.Get(), grid);
}

TEST_F(Carvix_RealtimeTest, AGrabKeepsMovingWhileThePointerRestsAwayFromItsStart) {
  front->CXR_ChangeBrushState(static_cast<int>(BrushState::Grab));
  front->CXR_ChangeRadius(0.6f);
  PointAt({0, 0, 0});
  // The grab starts with the pointer at the origin. The move by 0.2 along x afterwards is what
  // gives the grab its direction.
  front->CXR_OnProcessSculpting();
  Input().MoveMouse(ScreenOf({0.2f, 0, 0}));
  Tick();
  ASSERT_TRUE(front->alreadyGrabbing);
  EXPECT_GT(front->sid->addParams->grabDirection.x, 0.0f);
  std::vector<Vector3> seen = Working(*grid);
  // The pointer stays still from here on, yet each call has to move the vertices again, because
  // the pull depends on the distance from the start and not on motion since the last frame.
  for (int rest = 0; rest < 3; ++rest) {
    front->CXR_OnProcessSculpting();
    // The call only hands work to the worker, so the test runs frames until the working copy
    // differs from the last one seen.
    ASSERT_TRUE(TickWhile([&] { return Working(*grid) == seen; }));
    // A new snapshot makes the next round wait for further movement instead of passing on this
    // one.
    seen = Working(*grid);
  }
  front->CXR_OnStopSculpting(true);
  EXPECT_FALSE(front->alreadyGrabbing);
}

TEST_F(Carvix_RealtimeTest, WholeModelCommandsNeedATargetAndWaitForSeams) {
  // A command with the ending of the error it logs when no target is set. The lambdas capture
  // nothing, so they fit a plain function pointer.
  struct Command {
    void (*run)(Carvix_Realtime&);
    std::string missing;
  };
  const Command commands[] = {
      {[](Carvix_Realtime& f) { f.CXR_SubdivideTarget(); }, "Subdivision will be terminated"},
      {[](Carvix_Realtime& f) { f.CXR_SmoothTarget(); }, "Smooth function will be terminated"},
      {[](Carvix_Realtime& f) { f.CXR_FlipTarget(); }, "Flip function will be terminated"}};
  for (const Command& c : commands) {
    c.run(*front);
    EXPECT_TRUE(TakeLog(LogType::Error, "Carvix_Realtime [Sculpting]: Locked model target is missing. " + c.missing));
  }
  front->CXR_TryCloseSeamsTarget(0.1f);
  EXPECT_TRUE(TakeLog(LogType::Error, "Locked model target is missing. TryCloseSeams function will be terminated"));

  front->lockedModelTarget = grid;
  grid->deepSeamsHandler = true;
  std::vector<Vector3> row;
  // With the deep search on, 12000 vertices keep the seam search busy beyond the registration
  // call, which leaves time to issue a command during it.
  for (int i = 0; i < 12000; ++i) row.push_back({static_cast<float>(i), 0, 0});
  grid->meshFilter->SharedMesh()->SetVertices(row);
  grid->meshFilter->SharedMesh()->SetTriangles({});
  grid->RegisterModel(false);
  // The refusal below means something only if the search is still running, so this is checked
  // first.
  ASSERT_TRUE(grid->SeamSearchActive());
  front->CXR_FlipTarget();
  EXPECT_TRUE(TakeLog(LogType::Log, "Carvix_Model [Grid]: You can't process this action. Seams generation is in progress..."));
  // The command has to be turned down before it records an undo step, or the history would hold a
  // change that never took place.
  EXPECT_TRUE(grid->historyRecords.empty());
  ASSERT_TRUE(SeamsDone(*grid));
}

TEST_F(Carvix_RealtimeTest, WholeMeshSmoothingPicksHCUpTo2000Vertices) {
  struct Case {
    int vertices;
    bool hc;
  };
  // The two sizes sit on either side of the switch: 2000 vertices still use the HC filter and 2001
  // use the Laplacian one.
  for (const Case& c : {Case{2000, true}, Case{2001, false}}) {
    std::vector<Vector3> v;
    std::vector<int> t;
    // Rows of 40 vertices with a small ripple in z that gives the filters something to smooth.
    // Vertex 83 is column 3 of row 2 with 83 % 7 = 6, so it lies at (0.3, 0.2, 0.06).
    for (int i = 0; i < c.vertices; ++i) v.push_back({static_cast<float>(i % 40) * 0.1f, static_cast<float>(i / 40) * 0.1f, (i % 7) * 0.01f});
    for (int i = 0; i + 41 < c.vertices; ++i) {
      // Skips the last column. Without this, vertex 39 would form the triangle 39, 79, 40, which
      // stretches from the end of one row to the start of the next.
      if (i % 40 != 39) t.insert(t.end(), {i, i + 40, i + 1});
    }
    Carvix_Model* model = Sculptable(PlainObject(v, t, "Strip" + std::to_string(c.vertices))->SceneObject());
    front->lockedModelTarget = model;
    front->CXR_SmoothTarget();
    // The expected result comes from the same filter functions on the same input, so the vertices
    // can be compared exactly. Another filter or another strength would show up as a difference.
    const std::vector<Vector3> expected = c.hc ? HCFilterSmoothing::HCFilter(v, t, 0.5f)
                                               : LaplacianFilterSmoothing::LaplacianFilter(v, t, 1.5f);
    EXPECT_EQ(Working(*model), expected) << c.vertices;
    EXPECT_EQ(model->meshFilter->SharedMesh()->Vertices(), expected);
    ASSERT_EQ(model->historyRecords.size(), 1u);
    EXPECT_TRUE(model->historyRecords[0].triangles.has_value());
  }
}

TEST_F(Carvix_RealtimeTest, CustomSculptingWithoutAWorkerChangesNothing) {
  // No frame runs after this, since the watchdog would otherwise have a chance to create a new
  // worker before the call.
  VornEngine::Object::DestroyImmediate(Carvix_Thread::Instance->SceneObject());
  const std::vector<Vector3> before = Working(*grid);
  front->CXR_OnCustomSculpting(grid, {0, 0, 0}, {0, 0, -1}, true, 0.5f, 0.5f, true);
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix_Thread doesn't exist in the current scene!"));
  EXPECT_FALSE(front->casting);
  // The missing worker must be noticed before anything is recorded, so that no empty undo step is
  // left behind.
  EXPECT_TRUE(grid->historyRecords.empty());
  EXPECT_EQ(Working(*grid), before);
}

// Each call of a scripted stroke brings a new record, while the worker may still run on a snapshot of an earlier
// one: the stroke's end must stop that one too, and a later stroke must count on, so that its heightmap stamps.
TEST_F(Carvix_RealtimeTest, CustomRecordsGoOnWithTheStrokeTheyReplace) {
  // Makes a separate record on each call, as a script would, aimed at the grid's origin from the
  // camera's side.
  auto record = [&] {
    auto r = std::make_shared<SculptingInputData>();
    r->modelInput = grid;
    r->worldPoint = {0, 0, 0};
    r->normalVector = {0, 0, -1};
    return r;
  };
  auto first = record(), second = record();
  front->CXR_OnCustomSculpting(first, true);
  front->CXR_OnCustomSculpting(second, true);
  // Being replaced doesn't end the first record, as the stroke it belongs to is still going on.
  EXPECT_TRUE(first->KeepRefreshing());
  front->CXR_OnStopSculpting(false);
  EXPECT_FALSE(first->KeepRefreshing());
  EXPECT_FALSE(second->KeepRefreshing());
  auto third = record();
  front->CXR_OnCustomSculpting(third, true);
  // The stroke number goes on across records: if the first stroke is n, this one is n + 1, even
  // though the record is new. A number kept only in the record would start over with each one.
  EXPECT_EQ(third->stroke, first->stroke + 1);
  front->CXR_OnStopSculpting(false);
}

TEST_F(Carvix_RealtimeTest, ALongOperationShowsItsProgressAndRefreshesOnceAtTheEnd) {
  auto* label = VornEngine::SceneObject::Create("Progress");
  label->AddComponent<VornEngine::UI::RectTransform>();
  front->threadOperationProgress = label->AddComponent<VornEngine::UI::Text>();
  // Set by hand because no ray is cast during an operation; it tells the front end which model to
  // refresh at the end.
  front->sid->modelInput = grid;
  // The test plays the worker: threadDone at false means an operation is running, and 0.4567
  // appears as 45.7%.
  SculptStatus::threadDone = false;
  SculptStatus::threadProgress = 0.4567f;
  PointAt({0.5f, 0.5f, 0});
  EXPECT_TRUE(front->threadOperationInProgress);
  EXPECT_FALSE(front->casting);  // no brush ray meanwhile
  EXPECT_EQ(front->threadOperationProgress->GetText(), "Operation in progress: 45.7%");
  {
    std::lock_guard lock(grid->State()->mutex);
    // Only the working copy gets this vertex, so finding it in the shared mesh later proves that
    // the refresh took place.
    grid->State()->working->m_vertices[0] = {7, 7, 7};
  }
  SculptStatus::threadProgress = 0.0f;
  // The change from running to done is what triggers the refresh on the next frame.
  SculptStatus::threadDone = true;
  Tick();
  EXPECT_FALSE(front->threadOperationProgress->Enabled());
  EXPECT_EQ(grid->meshFilter->SharedMesh()->Vertices()[0], Vector3(7, 7, 7));
  // The mesh and collider follow; the write-back waits for the stroke's end.
  EXPECT_TRUE(tool->steps.empty());
  // Cleared after that one refresh, so later frames don't repeat it.
  EXPECT_FALSE(front->threadWasInOperation);
}

TEST_F(Carvix_RealtimeTest, TheWatchdogReplacesAMissingWorkerAndLeavesAStrokeAlone) {
  VornEngine::Object::DestroyImmediate(Carvix_Thread::Instance->SceneObject());
  // Two simulated seconds, which gives the watchdog time to miss the worker and start another.
  Tick(20, 0.1f);
  ASSERT_TRUE(WorkerReady());
  front->sid->modelInput = grid;
  // The stroke is kept open while three more simulated seconds pass. The watchdog must not take
  // the busy worker for a dead one and replace it or add a second thread.
  front->sid->SetKeepRefreshing(true);
  Carvix_Thread::Instance->CX_PassData(front->sid);
  Tick(30, 0.1f);
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 1);
  EXPECT_TRUE(Carvix_Thread::Instance->HasThread());
  // Ends the stroke, so the worker has no reason to go on with the grid.
  front->sid->SetKeepRefreshing(false);
}

TEST_F(Carvix_RealtimeTest, SetUpErrorsDisableTheFrontEnd) {
  struct Case {
    std::string name;
    bool brush;
    bool camera;
    bool vr;
    bool locked;
    std::string message;
  };
  // Each case lacks exactly one requirement and meets the others, so the message can come only
  // from the check it names.
  const std::vector<Case> cases{
      {"no cursor", false, true, false, false, "Target brush object is missing. Please assign target brush field"},
      {"no camera", true, false, false, false, "Main camera object is missing. Please assign main camera field"},
      {"no controller", true, true, true, false, "Target controller object is missing. Please assign target controller field"},
      {"locked without target", true, true, false, true, "Model target object is missing. Please assign model target field to work with 'locked sculpting' feature"},
  };
  for (const Case& c : cases) {
    auto* object = VornEngine::SceneObject::Create("Broken");
    // The object stays inactive while its fields are filled in. Activating it afterwards runs the
    // set-up checks on the finished configuration.
    object->SetActive(false);
    auto* broken = object->AddComponent<Carvix_Realtime>();
    if (c.brush) broken->targetBrush = cursor;
    if (c.camera) broken->mainCamera = camera;
    if (c.vr) broken->targetPlatform = Carvix_Realtime::TargetPlatform::VR;
    broken->lockedSculpting = c.locked;
    object->SetActive(true);
    EXPECT_TRUE(TakeLog(LogType::Error, "Carvix_Realtime [Broken]: " + c.message)) << c.name;
    EXPECT_FALSE(broken->Enabled()) << c.name;
    // Removed at once, so the next case doesn't meet this disabled front end.
    VornEngine::Object::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace Carvix
