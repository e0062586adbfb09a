#pragma once
// The fixture of the samples' scenario tests: the shared engine fixture, with every sample registered by the test
// binary's start (each samples test binary's tests/TestStart.cpp calls StartSamples), and the steps a scenario takes
// on a loaded example scene: find its parts, press keys, drag the pointer over its UI, and let time pass.

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"
#include "testing/EngineTest.h"

namespace Tavrin::Samples::Testing {

// What a samples test binary starts for each test: the samples (and the libraries they link), with what the editor
// libraries keep from one test to the next reset.
void StartSamples(Tavrin::Testing::EngineTest& test);

// The reference fields of the samples' own components that their builders left unset (UnsetReferences(), without
// the fields of the libraries the samples show).
std::vector<std::string> SampleUnsetReferences();

class SampleSceneTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  // Resets what the editor shell keeps in class-wide state, for the test after an editor example.
  void TearDown() override;

  // Loads the registered scene and runs its first frame.
  void LoadSample(const std::string& name);

  // ---- Finding the scene's parts ----
  // The object at "Root/Child/...", from the loaded scenes' roots, inactive objects included; null when none.
  static VornEngine::SceneObject* FindObject(const std::string& path);
  // The object's component; fails the test when the object or the component is missing.
  template <class T>
  T* FindComponent(const std::string& path) {
    VornEngine::SceneObject* object = FindObject(path);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) ADD_FAILURE() << "no such component on \"" << path << "\"";
    return component;
  }

  // ---- Input ----
  void PressKeyForOneFrame(VornEngine::KeyCode key);
  // Holds the key (an axis reads it) for the frames.
  void HoldKey(VornEngine::KeyCode key, int frames);
  enum class Pointer { Mouse, Touch };
  // Presses at `from`, moves in steps to `to` one frame each, and releases there.
  void Drag(VornEngine::Vector2 from, VornEngine::Vector2 to, Pointer pointer = Pointer::Mouse, int steps = 6);
  // The parts of a drag, one frame each step, for a scenario that acts in the middle of one.
  void PressPointer(VornEngine::Vector2 at, Pointer pointer);
  void MovePointer(VornEngine::Vector2 from, VornEngine::Vector2 to, Pointer pointer, int steps);
  void ReleasePointer(Pointer pointer);
  // The screen point at the middle of a UI element.
  static VornEngine::Vector2 CenterOf(const VornEngine::SceneObject& element);

  // ---- Time ----
  void Advance(int frames) { Tick(frames, kFrame); }
};

}  // namespace Tavrin::Samples::Testing
