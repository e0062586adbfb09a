/*
 * Drives a loaded scene by simulated input and reads points and objects back from it. Each key or
 * pointer step changes the input and then ticks a frame, so the scene has seen the change when the
 * helper returns. CenterOf supplies points for the pointer helpers, and Drag is simply their
 * press, move and release in that order. The editor shell's state is static and outlives a test,
 * so TearDown clears it before the shared fixture's own teardown.
 */
#include "samples/testing/SampleSceneTest.h"

#include <array>
#include <sstream>

#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "samples/SampleScenes.h"
#include "editor_shell/GameView.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "platform/graphics/GraphicsSettings.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EditorTestStart.h"
#include "testing/UnsetReferences.h"
#include "tools/sculpting/SculptStatus.h"

namespace Tavrin::Samples::Testing {

void StartSamples(Tavrin::Testing::EngineTest& test) {
  Tavrin::Testing::StartEditorLibraries(test);
  Carvix::SculptStatus::Reset();
  RegisterSamples();
}

std::vector<std::string> SampleUnsetReferences() { return Tavrin::Testing::UnsetReferences("Samples."); }

void SampleSceneTest::TearDown() {
  Arbelt::DaRevadi::GameViewCamera::ResetForTests();
  Arbelt::DaRevadi::RuntimeGameWindow::ResetForTests();
  Arbelt::DaRevadi::GameView::ResetForTests();
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
  Arbelt::QvCommon::RenderPipelineInfo::Initialize();
  Tavrin::Testing::EngineTest::TearDown();
}

void SampleSceneTest::LoadSample(const std::string& name) {
  VornEngine::SceneManager::LoadScene(name);
  Tick(kFrame);
}

// The first part is matched against the root names and the rest go one by one to Transform::Find,
// so "A/B/C" finds root A, then B, then C. Only the first root of a name is searched, even if a
// later one of the same name has the child.
VornEngine::SceneObject* SampleSceneTest::FindObject(const std::string& path) {
  std::stringstream parts(path);
  std::string name;
  std::getline(parts, name, '/');
  VornEngine::Transform* found = nullptr;
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) {
    if (root->Name() == name) {
      found = root->Transform();
      break;
    }
  }
  while (found != nullptr && std::getline(parts, name, '/')) found = found->Find(name);
  return found != nullptr ? found->SceneObject() : nullptr;
}

void SampleSceneTest::PressKeyForOneFrame(VornEngine::KeyCode key) {
  Input().TapKey(key);
  Tick(kFrame);
}

// The key is down for `frames` frames, and one more frame runs after the release so that the scene
// sees it.
void SampleSceneTest::HoldKey(VornEngine::KeyCode key, int frames) {
  Input().PressKey(key);
  Advance(frames);
  Input().ReleaseKey(key);
  Tick(kFrame);
}

// Takes steps + 2 frames, 8 with the default of 6 steps.
void SampleSceneTest::Drag(VornEngine::Vector2 from, VornEngine::Vector2 to, Pointer pointer, int steps) {
  PressPointer(from, pointer);
  MovePointer(from, to, pointer, steps);
  ReleasePointer(pointer);
}

void SampleSceneTest::PressPointer(VornEngine::Vector2 at, Pointer pointer) {
  if (pointer == Pointer::Mouse) {
    // The mouse has to be at the point before its button goes down, while a touch brings its
    // position along.
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
  } else {
    Input().BeginTouch(0, at);
  }
  Tick(kFrame);
}

void SampleSceneTest::MovePointer(VornEngine::Vector2 from, VornEngine::Vector2 to, Pointer pointer, int steps) {
  for (int step = 1; step <= steps; ++step) {
    // The fraction runs from 1/steps to 1, so `from` is not visited again: x from 0 to 60 in 6
    // steps gives 10, 20, up to 60.
    const float f = static_cast<float>(step) / static_cast<float>(steps);
    const VornEngine::Vector2 at{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    if (pointer == Pointer::Mouse) {
      Input().MoveMouse(at);
    } else {
      Input().MoveTouch(0, at);
    }
    Tick(kFrame);
  }
}

void SampleSceneTest::ReleasePointer(Pointer pointer) {
  if (pointer == Pointer::Mouse) {
    Input().ReleaseMouseButton(0);
  } else {
    Input().EndTouch(0);
  }
  Tick(kFrame);
}

VornEngine::Vector2 SampleSceneTest::CenterOf(const VornEngine::SceneObject& element) {
  std::array<VornEngine::Vector3, 4> corners;
  element.GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal opposites: (100, 50) and (300, 90) give (200, 70). World x and y
  // are taken as screen coordinates, without a camera projection.
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace Tavrin::Samples::Testing
