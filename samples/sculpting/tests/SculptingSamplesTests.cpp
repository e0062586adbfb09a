/*
 * Drives the sculpting samples through simulated frames, mouse, wheel and keys, with the real
 * sculpting worker running beside them. Because the worker finishes in its own time, the tests
 * tick while a condition holds and then compare the model's working copy, the shown mesh and the
 * two history lists, one on the model and one on the worker. SculptingSamplesTest supplies a front
 * end set up for scripted sculpting, and HeightmapSampleTest adds a floor and a stamp to it. The
 * last test loads the complete sample scene and sculpts it with the mouse.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UIFactory.h"
#include "samples/sculpting/CXExampleCustomHeightmapSculpting.h"
#include "samples/sculpting/CXExampleCustomSculpting.h"
#include "samples/sculpting/CXExampleFirstPersonController.h"
#include "samples/sculpting/CXExampleOrbitalCamera.h"
#include "samples/sculpting/CXExampleUIHandler.h"
#include "samples/sculpting/SculptingSampleScene.h"
#include "tools/sculpting/CarvixGeometry.h"
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"
#include "tools/sculpting/SculptStatus.h"
#include "tools/sculpting/tests/FrontEndFixture.h"

namespace Carvix::Examples {
namespace {

using VornEngine::KeyCode;
using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// Adds the scripted front end to the shared fixture, which provides the camera, grids, input and
// ticking used below.
class SculptingSamplesTest : public Testing::FrontEndFixture {
 protected:
  // The front end with custom sculpting on, as the scripted samples need it, and its running worker.
  Carvix_Realtime* CustomFrontEnd() {
    auto* object = SceneObject::Create("CustomSculpting");
    // Camera and customSculpting are set before the object becomes active, so the front end starts
    // with both in place.
    object->SetActive(false);
    auto* front = object->AddComponent<Carvix_Realtime>();
    front->mainCamera = camera;
    front->customSculpting = true;
    object->SetActive(true);
    // EXPECT rather than ASSERT: a fatal assertion returns without a value and cannot stand in a
    // function that returns a pointer.
    EXPECT_TRUE(WorkerReady());
    return front;
  }
};

// The probe's path lies over a 4 × 4 grid turned to face up under it; the panel reads the model's statistics every
// frame while the worker sculpts it.
TEST_F(SculptingSamplesTest, TheScriptedProbeSculptsOneStepPerStroke) {
  // 16 cells a side give 17 × 17 = 289 vertices, the count the panel is expected to show below.
  VornEngine::MeshFilter* ground = Grid(16, 4.0f, "Ground");
  ground->Transform()->SetPosition({0, -1.5f, 1.5f});
  ground->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  Carvix_Model* model = Sculptable(ground->SceneObject());
  // Kept for two comparisons: any difference shows that the worker has sculpted, and equality at
  // the end shows that undo restored everything.
  const std::vector<Vector3> before = Working(*model);
  Carvix_Realtime* front = CustomFrontEnd();
  front->lockedModelTarget = model;
  auto* panel = SceneObject::Create("Panel")->AddComponent<CXExampleUIHandler>();
  panel->realtimeTarget = front;
  panel->meshInfoTxt = SceneObject::Create("Info")->AddComponent<VornEngine::UI::Text>();

  auto* sample = SceneObject::Create("Probe")->AddComponent<CXExampleCustomSculpting>();
  sample->realtimeSculpting = front;
  sample->probe = sample->Transform();
  sample->targetModel = model;
  // The worker decides when the vertices change, so a fixed number of frames would make this
  // depend on timing.
  ASSERT_TRUE(TickWhile([&] { return Working(*model) == before; }));
  EXPECT_TRUE(sample->doingSculpting);
  EXPECT_NEAR(sample->probe->Position().y, -0.95f, 1e-6f);
  ASSERT_EQ(model->historyRecords.size(), 1u);
  // Raised towards the probe: the sculpted vertices come up out of the ground's plane.
  float highest = -10;
  for (const Vector3& v : Working(*model)) highest = std::max(highest, (ground->Transform()->TransformPoint(v)).y);
  EXPECT_GT(highest, -1.5f);
  // rfind with position 0 can match only at the start, so this tests the first line and leaves the
  // other counts open.
  EXPECT_EQ(panel->meshInfoTxt->GetText().rfind("Vertices: 289\n", 0), 0u) << panel->meshInfoTxt->GetText();
  // Five more frames over the surface must not add steps. The model already has its record, while
  // the worker's list stays empty until the stroke ends.
  Tick(5, 1.0f / 30.0f);
  EXPECT_EQ(model->historyRecords.size(), 1u);
  EXPECT_TRUE(Carvix_Thread::Instance->historyRecords.empty());

  // Off the surface the stroke ends once: one step on the global list, the mesh holds the sculpted vertices.
  ground->Transform()->SetPosition({0, -10, 1.5f});
  Tick();
  EXPECT_FALSE(sample->doingSculpting);
  // One more frame after the stroke's end: a stroke that ended twice would leave a second record
  // on the worker's list.
  Tick();
  EXPECT_EQ(Carvix_Thread::Instance->historyRecords.size(), 1u);
  EXPECT_EQ(model->historyRecords.size(), 1u);
  EXPECT_EQ(ground->SharedMesh()->Vertices(), Working(*model));
  // A single undo must bring back the exact vertices, which confirms that the whole stroke was one
  // step.
  model->UndoHistory();
  EXPECT_EQ(Working(*model), before);
}

// Prepares a floor, a one-pixel brush and the stamping sample, with the mouse already over the
// floor.
class HeightmapSampleTest : public SculptingSamplesTest {
 protected:
  void SetUp() override {
    // The base comes first: the camera and the input used below belong to it.
    SculptingSamplesTest::SetUp();
    // The stamp's marker sits above the hit, so the sample stamps a floor: a grid facing up, seen from above.
    camera->Transform()->SetPosition({0, 5, 0});
    camera->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    const VornEngine::Mesh* floor = Geometry::CarvixGeometry_Plane::GetPrimitive(9, 2, 2, "Floor");
    grid = Sculptable(PlainObject(floor->Vertices(), floor->Triangles(), "Floor")->SceneObject());
    front = CustomFrontEnd();
    auto* brush = VornEngine::DataAsset::Create<Carvix_HeightmapBrushSrc>();
    // One pixel of lightness 1 with a zero offset. customIntensity is left alone, so the sample's
    // own starting value decides the height of a stamp.
    brush->pixelData = std::make_shared<const std::vector<HeightmapPixelData>>(
        std::vector<HeightmapPixelData>{{1.0f, {0, 0, 0}}});
    sample = SceneObject::Create("Stamp")->AddComponent<CXExampleCustomHeightmapSculpting>();
    sample->realtimeSculpting = front;
    sample->mainCam = camera;
    sample->sampleBrush = SceneObject::Create("Marker")->Transform();
    sample->targetModel = grid;
    sample->heightmapBrushObject = brush;
    sample->customRadius = 2.0f;
    // Aims at the world point (0.2, 0, 0.1). The frame after it lets the sample place its marker
    // there before a test begins.
    Input().MoveMouse(ScreenOf({0.2f, 0, 0.1f}));
    Tick();
  }
  // Press and release each get a frame of their own, so the sample sees both edges of the click.
  void Click() {
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // The highest world y of the working copy: the stamp raises the floor along the hit normal.
  float Highest() const {
    // Starting at the floor's level means an unsculpted floor gives 0.
    float highest = 0;
    for (const Vector3& v : Working(*grid)) highest = std::max(highest, grid->Transform()->TransformPoint(v).y);
    return highest;
  }

  // Filled by SetUp for each test; the fixture only refers to these objects and does not delete
  // them.
  Carvix_Model* grid = nullptr;
  Carvix_Realtime* front = nullptr;
  CXExampleCustomHeightmapSculpting* sample = nullptr;
};

TEST_F(HeightmapSampleTest, EachPressStampsOnceAndIsOneStep) {
  // The marker follows the aimed point across the floor and hovers 0.05 above it; its scale is the
  // customRadius of 2 set in SetUp.
  EXPECT_NEAR(sample->sampleBrush->Position().z, 0.1f, 1e-4f);
  EXPECT_NEAR(sample->sampleBrush->Position().y, 0.05f, 1e-4f);
  EXPECT_EQ(sample->sampleBrush->LocalScale(), (Vector3{2, 2, 2}));
  // Held until the worker has stamped; the release ends the stroke, so the next press stamps again.
  for (float height : {0.3f, 0.6f}) {
    Input().PressMouseButton(0);
    ASSERT_TRUE(TickWhile([&] { return Highest() < height - 0.01f; })) << height;
    // The button stays down for three more frames. A repeated stamp would lift the first height
    // from 0.3 to 0.6 and fail the next check.
    Tick(3, 1.0f / 30.0f);
    EXPECT_NEAR(Highest(), height, 1e-4f) << "lightness 1 at intensity 0.3, once a press";
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // Two presses leave two steps on the model and two on the worker's list.
  EXPECT_EQ(grid->historyRecords.size(), 2u);
  EXPECT_EQ(Carvix_Thread::Instance->historyRecords.size(), 2u);
}

// A busy worker skips the frame instead of holding the main thread until it is idle.
TEST_F(HeightmapSampleTest, ABusyWorkerSkipsTheFrame) {
  const Vector3 marker = sample->sampleBrush->Position();
  // The status flags are set by hand to imitate a busy worker. Both forms are tried: not done, and
  // done with progress still above zero.
  SculptStatus::threadDone = false;
  Input().MoveMouse(ScreenOf({-0.5f, 0, -0.5f}));
  Click();
  // The mouse has moved and clicked, yet neither the marker nor the history may react in a skipped
  // frame.
  EXPECT_EQ(sample->sampleBrush->Position(), marker);
  EXPECT_TRUE(grid->historyRecords.empty());
  SculptStatus::threadDone = true;
  SculptStatus::threadProgress = 0.5f;
  Click();
  EXPECT_TRUE(grid->historyRecords.empty());
  // With both flags idle again the next frame runs, and the marker catches up with the mouse at x
  // = -0.5.
  SculptStatus::threadProgress = 0.0f;
  Tick();
  EXPECT_NEAR(sample->sampleBrush->Position().x, -0.5f, 1e-4f);
}

TEST_F(SculptingSamplesTest, TheOrbitCameraKeepsItsLimits) {
  struct Case {
    float angle;
    float clamped;
  };
  // Whole turns are taken off before clamping: 400 becomes 40 and -380 becomes -20, both within
  // -35 to 80, while -400 becomes -40 and stops at -35.
  for (const Case& c : std::vector<Case>{{0, 0}, {100, 80}, {-50, -35}, {400, 40}, {-400, -35}, {-380, -20}}) {
    EXPECT_FLOAT_EQ(CXExampleOrbitalCamera::ClampAngle(c.angle, -35, 80), c.clamped) << c.angle;
  }

  auto* target = SceneObject::Create("Target")->Transform();
  target->SetPosition({1, 2, 3});
  auto* orbit = camera->SceneObject()->AddComponent<CXExampleOrbitalCamera>();
  orbit->mainCamera = camera->Transform();
  orbit->orbitalTarget = target;
  // The camera glides to its place, so it gets two seconds of frames before its position is
  // compared.
  Tick(60, 1.0f / 30.0f);
  // The untouched settings are a height angle of 35 degrees and a distance of 5, which puts the
  // camera near (1, 4.87, -1.10).
  const Vector3 wanted = Vector3{1, 2, 3} + Quaternion::Euler(35, 0, 0) * Vector3{0, 0, -5};
  EXPECT_LT((camera->Transform()->Position() - wanted).Magnitude(), 1e-3f);

  // The wheel zooms within the limits, but not while a key gives it to the brush panel.
  Input().Scroll({0, 100});
  Tick();
  EXPECT_FLOAT_EQ(orbit->distance, 1.5f);
  Input().Scroll({0, -100});
  Tick();
  EXPECT_FLOAT_EQ(orbit->distance, 15.0f);
  for (KeyCode key : {KeyCode::LeftControl, KeyCode::LeftAlt, KeyCode::R}) {
    Input().PressKey(key);
    // A positive scroll zooms in, away from the far limit of 15, so a wheel step that reached the
    // camera would show in the distance.
    Input().Scroll({0, 10});
    Tick();
    Input().ReleaseKey(key);
    EXPECT_FLOAT_EQ(orbit->distance, 15.0f);
  }

  // Only a right drag turns it; the height angle stops at its upper limit.
  Input().MoveMouse({600, 300});
  Tick();
  Input().MoveMouse({700, 300});
  Tick();
  EXPECT_FLOAT_EQ(orbit->x, 0.0f);
  Input().PressMouseButton(1);
  // A frame between the press and the move, so the drag is measured from where the button went
  // down.
  Tick();
  Input().MoveMouse({800, 300});
  Tick();
  EXPECT_GT(orbit->x, 0.0f);
  Input().MoveMouse({800, -3000});
  Tick();
  Input().ReleaseMouseButton(1);
  EXPECT_FLOAT_EQ(orbit->y, 80.0f);
}

TEST_F(SculptingSamplesTest, TheFirstPersonCameraTurnsWithinItsLimitAndKeepsItsHeight) {
  // Settles the mouse at x = 600 before the walker exists. The later move keeps that x, so the
  // walker's sideways angle stays 0.
  Input().MoveMouse({600, 300});
  Tick();
  auto* walker = SceneObject::Create("Walker")->AddComponent<CXExampleFirstPersonController>();
  walker->Transform()->SetPosition({0, 1.7f, 0});
  Input().MoveMouse({600, 3000});  // far up: the height angle stops at the limit
  Tick();
  EXPECT_FLOAT_EQ(walker->rotation.y, 88.0f);
  EXPECT_FLOAT_EQ(walker->rotation.x, 0.0f);
  // Looking steeply up, forward still moves over the ground.
  const Vector3 start = walker->Transform()->Position();
  Input().PressKey(KeyCode::W);
  Tick(10, 1.0f / 30.0f);
  Input().ReleaseKey(KeyCode::W);
  // Even at 88 degrees upwards the walk is level: y is unchanged and the whole movement goes along
  // z.
  const Vector3 moved = walker->Transform()->Position() - start;
  EXPECT_FLOAT_EQ(moved.y, 0.0f);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_GT(moved.z, 0.0f);
}

TEST_F(SculptingSamplesTest, ThePanelShowsTheBrushAndTheMesh) {
  Carvix_Realtime* front = CustomFrontEnd();
  auto* plane = SceneObject::Create("Plane");
  plane->AddComponent<VornEngine::MeshFilter>();
  // Three vertices a side give the 9 vertices expected below, and 2 × 2 cells × 2 triangles × 3
  // corners give the 24.
  plane->AddComponent<Carvix_ProceduralPrimitives>()->priv_planeRes = 3;
  // A frame for the generator to build its mesh before the plane is made sculptable.
  Tick();
  front->lockedModelTarget = Sculptable(plane);

  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  auto* rect = canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  auto* panel = canvas->SceneObject()->AddComponent<CXExampleUIHandler>();
  panel->realtimeTarget = front;
  panel->radiusTxt = VornEngine::UI::UIFactory::CreateText(rect);
  panel->intensityTxt = VornEngine::UI::UIFactory::CreateText(rect);
  panel->meshInfoTxt = VornEngine::UI::UIFactory::CreateText(rect);
  panel->radius = VornEngine::UI::UIFactory::CreateSlider(rect);
  panel->intensity = VornEngine::UI::UIFactory::CreateSlider(rect);
  panel->rotation = VornEngine::UI::UIFactory::CreateSlider(rect);
  panel->rotation->SetMaxValue(360);
  for (int i = 0; i < 9; ++i) panel->tools.emplace_back(VornEngine::UI::UIFactory::CreateButton(rect));

  // Chosen to show rounding to one decimal in both directions: 0.34 goes down to 0.3 and 0.86 up
  // to 0.9.
  front->CXR_ChangeRadius(0.34f);
  front->CXR_ChangeIntensity(0.86f);
  front->CXR_ChangeBrushState(static_cast<int>(BrushState::Lower));
  Tick();
  EXPECT_EQ(panel->radiusTxt->GetText(), "0.3");
  EXPECT_EQ(panel->intensityTxt->GetText(), "0.9");
  EXPECT_EQ(panel->meshInfoTxt->GetText(), "Vertices: 9\nSeams: 0\nTriangles: 24\nNormals: 9\nUVs: 9");
  // Lower is state 2, so the button at index 1 is the disabled one.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(panel->tools[i]->Interactable(), i != 1) << "button " << i;

  struct Case {
    KeyCode key;
    VornEngine::UI::Slider* slider;
    float grows;
  };
  // One scroll unit arrives as 0.1 on the wheel axis: times 0.5 gives 0.05, times 45 gives 4.5.
  for (const Case& c : std::vector<Case>{{KeyCode::LeftControl, panel->radius.Get(), 0.05f},
                                         {KeyCode::LeftAlt, panel->intensity.Get(), 0.05f},
                                         {KeyCode::R, panel->rotation.Get(), 4.5f}}) {
    const float radius = panel->radius->Value(), intensity = panel->intensity->Value(),
                rotation = panel->rotation->Value();
    const float before = c.slider->Value();
    Input().PressKey(c.key);
    Input().Scroll({0, 1});
    Tick();
    Input().ReleaseKey(c.key);
    // A further frame after the release shows that the slider grew once and does not keep growing.
    Tick();
    EXPECT_NEAR(c.slider->Value(), before + c.grows, 1e-5f);
    // The sum may rise only by the tested slider's growth, so a second slider moving along with it
    // would be noticed.
    EXPECT_NEAR(panel->radius->Value() + panel->intensity->Value() + panel->rotation->Value(),
                radius + intensity + rotation + c.grows, 1e-4f)
        << "only one slider moves";
  }
}

TEST_F(SculptingSamplesTest, TheSampleSceneOpensAndSculpts) {
  VornEngine::SceneManager::Register(kSculptingSceneName, &BuildSculptingScene);
  VornEngine::SceneManager::LoadScene(kSculptingSceneName);
  Tick();
  SceneObject* sphere = SceneObject::Find("SculptSphere");
  ASSERT_NE(sphere, nullptr);
  auto* model = sphere->GetComponent<Carvix_Model>();
  ASSERT_NE(model, nullptr);
  // The generator is added before the model in the scene, yet it must end up linked to that model.
  EXPECT_EQ(sphere->GetComponent<Carvix_ProceduralPrimitives>()->model.Get(), model);
  // Seams and worker have to be ready before the press, or the stroke would have nothing to work
  // on.
  ASSERT_TRUE(SeamsDone(*model));
  ASSERT_TRUE(WorkerReady());
  Tick(60, 1.0f / 30.0f);  // the camera settles on its orbit
  auto* panel = SceneObject::Find("BrushPanel")->GetComponent<CXExampleUIHandler>();
  EXPECT_EQ(panel->meshInfoTxt->GetText().rfind("Vertices: 1089\n", 0), 0u) << panel->meshInfoTxt->GetText();
  EXPECT_FALSE(panel->tools[0]->Interactable());  // Raise is the front end's first brush

  const std::vector<Vector3> before = Working(*model);
  auto* view = SceneObject::Find("Main Camera")->GetComponent<VornEngine::Camera>();
  // The sphere's centre projected to the screen is a point where the pointer is sure to meet the
  // surface, wherever the orbit put the camera.
  const Vector3 centre = view->WorldToScreenPoint(sphere->Transform()->Position());
  Input().MoveMouse({centre.x, centre.y});
  Tick();
  Input().PressMouseButton(0);
  ASSERT_TRUE(TickWhile([&] { return Working(*model) == before; }));
  Input().ReleaseMouseButton(0);
  // Ticks until a worker instance exists and holds a record, which marks the finished stroke;
  // after that the shown mesh must equal the working copy.
  ASSERT_TRUE(TickWhile([&] { return !Carvix_Thread::Instance || Carvix_Thread::Instance->historyRecords.empty(); }));
  EXPECT_EQ(model->historyRecords.size(), 1u);
  EXPECT_EQ(model->meshFilter->SharedMesh()->Vertices(), Working(*model));
}

}  // namespace
}  // namespace Carvix::Examples
