/*
 * Shows a circle under each touch, up to maxCircles, or under the pressed mouse when nothing
 * touches, on an overlay canvas of its own that outlives scene loads. The first drawer created
 * becomes the shared Instance, builds the canvas and reads the stored switch. Each update hides
 * the pooled circles and shows those still needed, and the static toggles act on Instance and
 * store the new setting.
 */
#include "app/editing_screen/TouchCircleDrawer.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tavrin {

namespace UI = VornEngine::UI;

void TouchCircleDrawer::OnCreate() {
  // A later drawer stops here without a canvas, and Draw does nothing without one.
  if (Instance) return;
  Instance = this;
  VornEngine::SceneManager::KeepAcrossSceneLoads(SceneObject()->Transform()->Root()->SceneObject());
  VornEngine::SceneObject* canvasObject = VornEngine::SceneObject::Create("TouchCanvas");
  canvasObject->AddComponent<UI::RectTransform>();
  UI::Canvas* overlay = canvasObject->AddComponent<UI::Canvas>();
  overlay->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
  overlay->SetSortingOrder(1000);
  auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetMatchWidthOrHeight(0.5f);
  canvasObject->AddComponent<UI::GraphicRaycaster>();
  VornEngine::SceneManager::KeepAcrossSceneLoads(canvasObject);
  canvas = overlay;
  // With nothing stored the default of 0 leaves the circles off.
  isTouchEnabled = VornEngine::SettingsStore::GetInt("TouchEnabled", 0) == 1;
}

void TouchCircleDrawer::OnDestroy() {
  // Only the registered drawer clears the reference, so destroying a spare one leaves the working
  // one in place.
  if (Instance.Get() == this) Instance = nullptr;
}

void TouchCircleDrawer::OnUpdate() {
  if (!isTouchEnabled) return;
  // Hiding all circles first makes those of lifted fingers vanish: going from three touches to one
  // hides 0 to 2 and shows only 0 again.
  HideAll();
  const int touches = VornEngine::Input::TouchCount();
  for (int i = 0; i < touches; ++i) Draw(i, VornEngine::Input::GetTouch(i).position);
  if (touches == 0 && VornEngine::Input::GetMouseButton(0)) {
    const VornEngine::Vector3 mouse = VornEngine::Input::MousePosition();
    Draw(0, {mouse.x, mouse.y});
  }
}

void TouchCircleDrawer::HideAll() {
  for (const auto& circle : circles) {
    if (circle) circle->SceneObject()->SetActive(false);
  }
}

void TouchCircleDrawer::Draw(int index, VornEngine::Vector2 screenPoint) {
  if (index >= maxCircles || !canvas) return;
  auto* canvasRect = canvas->SceneObject()->GetComponent<UI::RectTransform>();
  // The pool grows on demand up to this index and its circles are reused: with one circle present,
  // index 2 creates two more.
  while (static_cast<int>(circles.size()) <= index) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Circle");
    auto* rect = object->AddComponent<UI::RectTransform>();
    rect->SetParent(canvasRect, false);
    rect->SetSizeDelta({CIRCLE_SIZE, CIRCLE_SIZE});
    auto* image = object->AddComponent<UI::Image>();
    image->SetSprite(circleSprite.Get());
    // Keeps the circle from catching the presses meant for the controls beneath it.
    image->SetRaycastTarget(false);
    circles.emplace_back(rect);
  }
  UI::RectTransform* circle = circles[index].Get();
  if (circle == nullptr) return;
  VornEngine::Vector2 local;
  // The camera is null because the canvas is an overlay; the point comes out relative to the
  // canvas's pivot, which is what a child's local position is measured from.
  UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screenPoint, nullptr, local);
  circle->SetLocalPosition(VornEngine::Vector3(local.x, local.y, 0));
  circle->SceneObject()->SetActive(true);
}

void TouchCircleDrawer::ToggleTouch(bool enabled) {
  TouchCircleDrawer* drawer = Instance.Get();
  if (drawer == nullptr) return;
  drawer->isTouchEnabled = enabled;
  // OnUpdate returns before its own hiding once the switch is off, so without this the last
  // circles would stay on screen.
  drawer->HideAll();
  VornEngine::SettingsStore::SetInt("TouchEnabled", enabled ? 1 : 0);
}

void TouchCircleDrawer::ToggleTouch() {
  if (TouchCircleDrawer* drawer = Instance.Get()) ToggleTouch(!drawer->isTouchEnabled);
}

}  // namespace Tavrin
