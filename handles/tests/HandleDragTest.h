#pragma once
// The editor's scene window with its camera at (0, 0, -10) looking along +z, the pointer over the window, an
// object "Cube" at the origin and helpers that drive a handle through scripted mouse frames, as a user would.

#include <gtest/gtest.h>

#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "handles/BaseHandle.h"
#include "handles/HandrelComponent.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles::Tests {

class HandleDragTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::RegisterSceneViewBaseTypes();
    RegisterHandlesTypes();
    // The editor input reads the pointer from the touch library's per-frame snapshot.
    if (!QvCommon::Tapwell::Instance) VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    window = editor->ActiveWindow();
    camera = window->Camera();
    camera->Transform()->SetPosition({0, 0, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    window->SetIsPointerOver(true);
    cube = VornEngine::SceneObject::Create("Cube")->Transform();
    MakeToast();
    Tick();
  }

  // ---- Handles ----
  template <class T>
  T* MakeHandle(std::initializer_list<VornEngine::Transform*> targets) {
    auto* handle = VornEngine::SceneObject::Create("Handle")->AddComponent<T>();
    TransformArray list;
    for (VornEngine::Transform* t : targets) list.emplace_back(t);
    handle->SetTargets(list);
    Tick();
    return handle;
  }
  // World units per 90 pixels at the point, times the handle scale: one handle unit on screen.
  float HandleUnit(const VornEngine::Vector3& at = VornEngine::Vector3::zero) const {
    VornEngine::Ref<HandrelComponent> appearance;
    HandrelComponent::InitializeIfRequired(appearance);
    return HandrelComponent::GetScreenScale(at, *camera) * appearance->HandleScale();
  }

  // ---- Pointer ----
  VornEngine::Vector2 ScreenOf(const VornEngine::Vector3& world) const {
    const VornEngine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void HoverAt(const VornEngine::Vector3& world) {
    Input().MoveMouse(ScreenOf(world));
    Tick();
  }
  // Hovers the grab point, presses, then moves the pointer to each world point in its own frame.
  void Press(const VornEngine::Vector3& grab) {
    HoverAt(grab);
    Input().PressMouseButton(0);
    Tick();
  }
  void DragTo(const VornEngine::Vector3& world) { HoverAt(world); }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
    Tick();
  }

  // ---- Toasts ----
  void MakeToast() {
    toast = VornEngine::SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    auto* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    toast->text = strip->AddComponent<VornEngine::UI::Text>();
  }
  std::string ToastText() const { return toast->text->GetText(); }

  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
  VornEngine::Transform* cube = nullptr;
  QvCommon::Toast* toast = nullptr;
};

}  // namespace Arbelt::QvHandles::Tests
