#pragma once
// Small screens of controls for the widget tests: an overlay canvas over an 800 x 600 screen (world units are
// pixels), an event system with the standard module, rectangles placed by their centre in screen pixels, and
// mouse gestures injected for the next frames.

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI::Testing {

class WidgetTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr float kWidth = 800;
  static constexpr float kHeight = 600;

  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(static_cast<int>(kWidth), static_cast<int>(kHeight), 96);
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    canvas = canvasObject->GetComponent<RectTransform>();
    SceneObject* events = SceneObject::Create("EventSystem");
    eventSystem = events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    Input().SetMousePresent(true);
    Tick();
  }

  // A rectangle under the parent (the canvas when none) whose centre sits at the screen point.
  RectTransform* NewRect(const std::string& name, Vector2 centre, Vector2 size, RectTransform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(parent ? parent : canvas, false);
    rect->SetSizeDelta(size);
    Vector3 local = rect->Parent()->InverseTransformPoint(Vector3{centre.x, centre.y, 0});
    rect->SetAnchoredPosition(static_cast<Vector2>(local) - AnchorReference(*rect));
    return rect;
  }

  // A rectangle that fills its parent.
  static RectTransform* NewFill(const std::string& name, RectTransform* parent) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
  }

  // ---- Gestures (each ends with the frame it needs) ----
  void MoveMouse(Vector2 point) {
    Input().MoveMouse(point);
    Tick();
  }
  void PressMouse(Vector2 point) {
    Input().MoveMouse(point);
    Input().PressMouseButton(0);
    Tick();
  }
  void ReleaseMouse() {
    Input().ReleaseMouseButton(0);
    Tick();
  }
  void Click(Vector2 point) {
    PressMouse(point);
    ReleaseMouse();
  }
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    PressMouse(from);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveMouse(from + (to - from) * t);
    }
    ReleaseMouse();
  }

  RectTransform* canvas = nullptr;
  EventSystem* eventSystem = nullptr;

 private:
  // Where the anchored position is measured from in the parent's local space.
  static Vector2 AnchorReference(const RectTransform& rect) {
    const auto* parent = dynamic_cast<const RectTransform*>(rect.Parent());
    if (!parent) return Vector2::zero;
    const VornEngine::Rect r = parent->Rect();
    const Vector2 anchor = rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot();
    return r.Position() + Vector2::Scale(r.Size(), anchor);
  }
};

}  // namespace VornEngine::UI::Testing
