/*
 * Builds a running engine with the editor runtime on top, which a benchmark then steps by hand.
 * The constructor hands type registration to the engine, installs input, a graphics device and a
 * simulated screen, and looks up the editor, scene window and camera that benchmarks read. The
 * pointer methods only queue events in the current input state, and Tick advances the frame that
 * applies them. A scripted drag is therefore a press, a tick, then moves with a tick after each.
 */
#include "scene_view/bench/SceneViewBenchScene.h"

#include <memory>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RegisterCoreTypes.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/JsonSettingsCodec.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

namespace {

// The shared start-up's order, for the layers this binary links.
void RegisterSceneViewBenchTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Formats::JsonSettingsCodec::Install();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  RegisterSceneViewBaseTypes();
  RegisterCoreTypes();
  QvHandles::RegisterHandlesTypes();
  RegisterSceneViewTypes();
}

}  // namespace

SceneViewBenchScene::SceneViewBenchScene(int screenWidth, int screenHeight, bool useGl,
                                         const std::function<void()>& registerMore)
    : m_engine([&registerMore] {
        RegisterSceneViewBenchTypes();
        // Calling an empty std::function throws, and the default argument is empty. The lambda
        // holds registerMore by reference, so it may run only while the constructor's argument is
        // alive.
        if (registerMore) registerMore();
      }) {
  VornEngine::InputSystem::Install(m_engine.Engine());
  if (useGl)
    VornEngine::GraphicsDevices::Install(m_engine.Engine(), VornEngine::GlDevice::Offscreen());
  else
    VornEngine::GraphicsDevices::Install(m_engine.Engine(), std::make_shared<VornEngine::RecordingDevice>());
  VornEngine::Screen::SetSimulated(screenWidth, screenHeight, 96.0f);
  RenderPipelineInfo::Initialize();
  VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
  // These three pointers are looked up once and not refreshed, so they hold for the editor and
  // window that exist now.
  editor = IOC::Resolve<IQvE>();
  sceneWindow = editor->GetWindow(RuntimeWindowType::Scene);
  camera = sceneWindow->Camera();
  camera->Transform()->SetPosition({0, 0, -10});
  camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
  editor->ActivateWindow(sceneWindow);
  // One frame runs before the caller gets control, which keeps first-frame work out of a
  // benchmark's timed loop.
  Tick();
}

// The step is fixed, so 30 ticks are one simulated second however long the frames really take.
void SceneViewBenchScene::Tick() { m_engine.Engine().Tick(1.0f / 30.0f); }

void SceneViewBenchScene::MoveMouse(VornEngine::Vector2 position) {
  VornEngine::InputSystem::Current().State().Push(
      {.kind = VornEngine::InputEvent::Kind::MouseMoved, .position = position});
}

// Only the kind is set; the other fields keep InputEvent's defaults.
void SceneViewBenchScene::PressMouse() {
  VornEngine::InputSystem::Current().State().Push({.kind = VornEngine::InputEvent::Kind::MouseButtonPressed});
}

void SceneViewBenchScene::ReleaseMouse() {
  VornEngine::InputSystem::Current().State().Push({.kind = VornEngine::InputEvent::Kind::MouseButtonReleased});
}

}  // namespace Arbelt::QvCommon
