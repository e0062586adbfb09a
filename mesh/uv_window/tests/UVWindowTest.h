/*
 * Surrounds the scene component with a working window, camera and simulated mouse, so that tests
 * can aim in texture coordinates and have them turned into pixels. The order is SetUp, then meshes
 * and the tool's selection, then StartScene, then Tap or Drag. Camera placement and Screen share
 * one scale, ten world units to one texture unit, and have to change together with the component's
 * drawing.
 */
#pragma once
// The manual UV editor's fixture with a UV window's scene on the editor's scene window: an orthographic camera at
// (5, 5, -10) showing texture space 0..1 over the whole screen, a selection component with the three handles and a
// box selection, and the scene component under test.

#include "core/RegisterCoreRenderingTypes.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/tests/ManualUVFixture.h"
#include "mesh/uv_window/ManualUVSceneComponent.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::PlykitIntegration::Testing {

class UVWindowTest : public ManualUVFixture {
 protected:
  using SceneObject = VornEngine::SceneObject;

  void BeforeEditor() override {
    QvCommon::RegisterCoreRenderingTypes();
    QvCommon::RegisterSceneViewBaseTypes();
    QvCommon::RegisterSceneViewTypes();
    QvCommon::RenderPipelineInfo::Initialize();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
  }

  void SetUp() override {
    ManualUVFixture::SetUp();
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    window = qve->GetWindow(QvCommon::RuntimeWindowType::Scene);
    camera = window->Camera();
    camera->Transform()->SetPosition({5, 5, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    camera->SetOrthographic(true);
    // The size is half the visible height: 5 above and below y = 5 shows y from 0 to 10, which is
    // v from 0 to 1.
    camera->SetOrthographicSize(5);
    const VornEngine::Rect pixels = camera->PixelRect();
    // Where there is a view root, it is laid over the camera's pixels from the lower left corner,
    // so that the window's area and the camera's screen points agree.
    if (auto* viewRoot = window->ViewRoot()) {
      viewRoot->SetPivot({0, 0});
      viewRoot->SetSizeDelta({pixels.width, pixels.height});
      viewRoot->SetPosition({pixels.x, pixels.y, 0});
    }
    qve->ActivateWindow(window);
    // Set by hand, since no interface event reports the pointer entering the window here.
    window->SetIsPointerOver(true);

    SceneObject* owner = SceneObject::Create("Selection");
    // The owner stays inactive until the handles and the box hang under it, so the selection
    // component wakes with its children in place.
    owner->SetActive(false);
    move = Child<QvHandles::PositionHandle>(owner, "Move");
    rotate = Child<QvHandles::RotationHandle>(owner, "Rotate");
    scale = Child<QvHandles::ScaleHandle>(owner, "Scale");
    box = Child<QvCommon::BoxSelection>(owner, "Box");
    // Child leaves its objects switched off. The box is switched on here, while the handles are
    // left for the selection component.
    box->SceneObject()->SetActive(true);
    selection = owner->AddComponent<QvCommon::RuntimeSelectionComponent>();
    owner->SetActive(true);
    // From here the handles follow the editor's pivot point and not the ordinary scene selection.
    selection->SetSelection(editor->PivotPointSelection());
  }

  // The scene component, started: call after the meshes and the tool's selection are set up.
  ManualUVSceneComponent* StartScene() {
    scene = SceneObject::Create("UVScene")->AddComponent<ManualUVSceneComponent>();
    // The tick lets the new component start before the test reads it.
    Tick();
    return scene;
  }

  template <class T>
  static T* Child(SceneObject* owner, const char* name) {
    SceneObject* object = SceneObject::Create(name);
    // Switched off before the component is added, so that it cannot wake before it has its parent.
    object->SetActive(false);
    object->Transform()->SetParent(owner->Transform(), false);
    return object->AddComponent<T>();
  }

  // Where a texture coordinate shows on screen.
  VornEngine::Vector2 Screen(VornEngine::Vector2 uv) const {
    // For example, (0.5, 0.5) becomes (5, 5, 0), straight ahead of the camera and so the middle of
    // its picture.
    const VornEngine::Vector3 p = camera->WorldToScreenPoint({10 * uv.x, 10 * uv.y, 0});
    return {p.x, p.y};
  }
  // The full height of the picture shows exactly one unit of v.
  float PixelsPerUV() const { return camera->PixelHeight() / 1.0f; }

  void Tap(VornEngine::Vector2 screen) {
    // Each step gets its own frame; without the ticks, press and release would fall into the same
    // one.
    Input().MoveMouse(screen);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  void Drag(VornEngine::Vector2 from, VornEngine::Vector2 to) {
    Input().MoveMouse(from);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    // The move comes between press and release, so the drag starts at the first point and ends at
    // the second. A key pressed by the caller stays down throughout.
    Input().MoveMouse(to);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }

  QvCommon::IQvE* qve = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
  QvHandles::PositionHandle* move = nullptr;
  QvHandles::RotationHandle* rotate = nullptr;
  QvHandles::ScaleHandle* scale = nullptr;
  QvCommon::BoxSelection* box = nullptr;
  QvCommon::RuntimeSelectionComponent* selection = nullptr;
  ManualUVSceneComponent* scene = nullptr;
};

}  // namespace Arbelt::PlykitIntegration::Testing
