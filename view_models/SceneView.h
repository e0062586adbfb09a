#pragma once
// The scene window's view: keeps the pointer ray and the scene camera up to date for the binding while objects are
// dragged over the window, shows whether they may be dropped, and runs its keyboard shortcuts every frame.

#include "platform/engine/Event.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class SceneView : public View {
 public:
  VornEngine::Event<> PointerChanged;
  VornEngine::Event<> CameraTransformChanged;

  const VornEngine::Ray& Pointer() const { return m_pointer; }
  void SetPointer(const VornEngine::Ray& value) { m_pointer = value; }
  VornEngine::Transform* CameraTransform() const { return m_cameraTransform.Get(); }
  void SetCameraTransform(VornEngine::Transform* value) { m_cameraTransform = value; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnDragEnter(VornEngine::UI::PointerEventData& pointer) override;
  void OnDrag(VornEngine::UI::PointerEventData& pointer) override;

 private:
  void UpdatePointer();
  void SetDropCursor();

  VornEngine::Ray m_pointer;
  VornEngine::Ref<VornEngine::Transform> m_cameraTransform;
};

}  // namespace Arbelt::DaRevadi::Views
