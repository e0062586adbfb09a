#include "core/Tapwell.h"

#include <algorithm>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::QvCommon {

using VornEngine::Input;
using VornEngine::Touch;
using VornEngine::TouchPhase;

namespace {

// Room for the fingers of two hands, so a normal frame never grows a list.
constexpr std::size_t kTypicalTouches = 16;

bool IsLive(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

Tapwell::Tapwell() {
  allTouchList.reserve(kTypicalTouches);
  touchesThisFrame.reserve(kTypicalTouches);
  raycastResults.reserve(kTypicalTouches);
}

Tapwell::~Tapwell() = default;

Tapwell& Tapwell::operator=(const Tapwell& other) {
  ScriptBehaviour::operator=(other);
  m_Raycaster = other.m_Raycaster;
  uiTapwellButton = other.uiTapwellButton;
  maxTimeBetweenClicks = other.maxTimeBetweenClicks;
  highlightedColor = other.highlightedColor;
  notHighlightedColor = other.notHighlightedColor;
  hiddenColor = other.hiddenColor;
  return *this;
}

// ---- Queries ----

float Tapwell::GetAxis(std::string_view axisName) { return Input::GetAxis(axisName); }
float Tapwell::GetAxisRaw(std::string_view axisName) { return Input::GetAxisRaw(axisName); }
bool Tapwell::GetKey(VornEngine::KeyCode key) { return Input::GetKey(key); }
bool Tapwell::GetKeyDown(VornEngine::KeyCode key) { return Input::GetKeyDown(key); }
bool Tapwell::GetKeyUp(VornEngine::KeyCode key) { return Input::GetKeyUp(key); }

// Button 0 is the press: any accepted touch, the left mouse button among them, and so is every button while fingers
// are on the screen. With the mouse alone the other buttons read the mouse itself: answering them with the press
// made every left drag also fly and pan the view.
bool Tapwell::GetMouseButton(int button) {
  if (button != 0 && rawTouchCount == 0) return Input::GetMouseButton(button);
  return touchCount > 0;
}
bool Tapwell::GetMouseButtonDown(int button) {
  if (button != 0 && rawTouchCount == 0) return Input::GetMouseButtonDown(button);
  return touchCount > 0 && !hadTouchesLastFrame;
}
bool Tapwell::GetMouseButtonUp(int button) {
  if (button != 0 && rawTouchCount == 0) return Input::GetMouseButtonUp(button);
  return touchCount == 0 && hadTouchesLastFrame;
}

Touch Tapwell::GetTouch(int index) {
  if (index < 0 || index >= static_cast<int>(goodTouches.size())) {
    throw VornEngine::ArgumentOutOfRangeException("Index was out of range: " + std::to_string(index), "index");
  }
  return goodTouches[static_cast<std::size_t>(index)];
}

bool Tapwell::GetTapwellButton() { return isTapwellButtonPressed; }
bool Tapwell::GetTapwellButtonDown() { return isTapwellButtonPressed && !wasTapwellButtonDownLastFrame; }
bool Tapwell::GetTapwellButtonUp() { return !isTapwellButtonPressed && wasTapwellButtonDownLastFrame; }

VornEngine::Vector3 Tapwell::CalculateAverage(const std::vector<Touch>* touches) {
  if (!touches || touches->empty()) return VornEngine::Vector3::zero;
  float x = 0.0f;
  float y = 0.0f;
  for (const Touch& touch : *touches) {
    x += touch.position.x;
    y += touch.position.y;
  }
  const float count = static_cast<float>(touches->size());
  return {x / count, y / count, 0.0f};
}

// ---- Lifecycle ----

void Tapwell::OnCreate() {
  // The snapshot belongs to the world this component reads: finger ids and presses of a world that is gone mean
  // nothing here.
  goodTouches.clear();
  goodTouches.reserve(kTypicalTouches);
  releasedTouches.clear();
  releasedTouches.reserve(kTypicalTouches);
  touchStartedInTapwellButton.clear();
  touchStartedInTapwellButton.reserve(kTypicalTouches);
  touchCount = 0;
  touchCountLastFrame = 0;
  hadTouchesLastFrame = false;
  isTapwellButtonPressed = false;
  wasTapwellButtonDownLastFrame = false;
  mouseStartedOverUI = false;
  touchPressure = 1.0f;

  Enabled = true;
  AllowOtherPresses = true;
  eventSystem = VornEngine::UI::EventSystem::Current();
  // The devices are known from the start: what is made before the first frame (an editor's first windows) asks.
  touchSupported = Input::TouchSupported();
  mousePresent = Input::MousePresent();
  mousePosition = Input::MousePosition();
  pointerEventData = std::make_unique<VornEngine::UI::PointerEventData>(eventSystem.Get());
  Instance = this;
}

void Tapwell::OnUpdate() { UpdateSnapshot(); }

// ---- The frame snapshot ----

void Tapwell::UpdateSnapshot() {
  touchCountLastFrame = static_cast<int>(goodTouches.size());
  hadTouchesLastFrame = touchCountLastFrame > 0;
  goodTouches.clear();
  wasTapwellButtonDownLastFrame = isTapwellButtonPressed;

  allTouchList.clear();
  const int engineTouches = Input::TouchCount();
  for (int i = 0; i < engineTouches; ++i) allTouchList.push_back(Input::GetTouch(i));

  const bool mouseDown = Input::GetMouseButtonDown(0);
  const bool mouseUp = Input::GetMouseButtonUp(0);
  if (allTouchList.empty() && (Input::GetMouseButton(0) || mouseUp)) {
    Touch mouse;
    const VornEngine::Vector3 position = Input::MousePosition();
    mouse.position = {position.x, position.y};
    mouse.fingerId = kMouseFingerId;
    mouse.phase = mouseDown ? TouchPhase::Began : (mouseUp ? TouchPhase::Ended : TouchPhase::Moved);
    allTouchList.push_back(mouse);
  }

  isTapwellButtonPressed = false;
  if (uiTapwellButton) FindHoldButtonTouches();
  if (!Enabled) touchStartedInTapwellButton.clear();

  touchesThisFrame.clear();
  releasedTouches.clear();
  for (const Touch& touch : allTouchList) {
    if (IsLive(touch.phase)) {
      touchesThisFrame.push_back(touch.fingerId);
    } else if (!Contains(touchStartedInTapwellButton, touch.fingerId)) {
      releasedTouches.push_back(touch);
    }
  }
  for (std::size_t i = touchStartedInTapwellButton.size(); i-- > 0;) {
    if (!Contains(touchesThisFrame, touchStartedInTapwellButton[i])) {
      touchStartedInTapwellButton.erase(touchStartedInTapwellButton.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (const Touch& touch : allTouchList) {
    if (!Contains(touchStartedInTapwellButton, touch.fingerId) && Contains(touchesThisFrame, touch.fingerId)) {
      goodTouches.push_back(touch);
    }
  }

  if ((Input::GetKey(VornEngine::KeyCode::LeftShift) || !touchStartedInTapwellButton.empty()) && Enabled) {
    isTapwellButtonPressed = true;
  }
  if (VornEngine::UI::Image* image = uiTapwellButton.Get()) {
    image->SetColor(isTapwellButtonPressed ? highlightedColor : notHighlightedColor);
    image->SetEnabled(Enabled);
  }

  const bool mouse = Input::MousePresent();
  UpdatePointerPosition(mouse);

  mouseScrollDelta = Input::MouseScrollDelta();
  anyKey = Input::AnyKey();
  rawTouchCount = engineTouches;
  mousePresent = mouse;
  anyKeyDown = Input::AnyKeyDown();
  touchSupported = Input::TouchSupported();
  touchCount = static_cast<int>(goodTouches.size());

  // While suspended the count and the time of the last press freeze; a burst whose window closed meanwhile fires on
  // the first frame counting runs again.
  if (Enabled && AllowOtherPresses) HandleGestures(GetTapwellButtonDown());
  if (!Enabled && uiTapwellButton) uiTapwellButton->SetColor(hiddenColor);

  if (GetMouseButtonDown(0)) {
    mouseStartedOverUI = MouseOverUI();
  } else if (!GetMouseButtonUp(0)) {
    mouseStartedOverUI = false;
    touchPressure = 1.0f;
  }

  if (goodTouches.size() == 1) {
    const Touch& only = goodTouches.front();
    if (only.type == VornEngine::TouchType::Stylus && IsLive(only.phase)) {
      touchPressure = VornEngine::Mathf::Clamp01(only.pressure);
    }
  }
  if (!touchPressureEnabled) touchPressure = 1.0f;
}

// Only here does the hold button take UI hits, and only for touches in their first frame.
void Tapwell::FindHoldButtonTouches() {
  for (const Touch& touch : allTouchList) {
    pointerEventData->SetPosition(touch.position);
    if (touch.phase != TouchPhase::Began || !IsTouchOnHoldButton(touch)) continue;
    if (!Contains(touchStartedInTapwellButton, touch.fingerId)) touchStartedInTapwellButton.push_back(touch.fingerId);
  }
}

bool Tapwell::IsTouchOnHoldButton(const Touch&) {
  VornEngine::UI::GraphicRaycaster* raycaster = m_Raycaster.Get();
  if (!raycaster) return false;
  VornEngine::UI::Image& image = *uiTapwellButton.Get();
  image.SetRaycastTarget(true);
  raycastResults.clear();
  raycaster->Raycast(*pointerEventData, raycastResults);
  image.SetRaycastTarget(false);
  const VornEngine::SceneObject* button = image.SceneObject();
  return std::any_of(raycastResults.begin(), raycastResults.end(),
                     [button](const VornEngine::UI::RaycastResult& hit) { return hit.sceneObject.Get() == button; });
}

// With no accepted touch the position stays where the last finger was, unless a mouse takes over while nothing
// touches; with the hold button alone held and no mouse it falls back to zero.
void Tapwell::UpdatePointerPosition(bool mouse) {
  if (!goodTouches.empty()) {
    mousePosition = CalculateAverage(&goodTouches);
  } else if (mouse) {
    if (allTouchList.empty() && !hadTouchesLastFrame) mousePosition = Input::MousePosition();
  } else if (!touchesThisFrame.empty() && !hadTouchesLastFrame) {
    mousePosition = VornEngine::Vector3::zero;
  }
}

// ---- Multi-tap ----

void Tapwell::HandleGestures(bool pressed) {
  const float t = VornEngine::Time::SinceStart();
  if (t - lastClickTime > maxTimeBetweenClicks) {
    CallClick(clickCount);
    clickCount = 1;
    if (pressed) lastClickTime = t;
  } else if (pressed) {
    clickCount = std::min(clickCount + 1, 5);
    lastClickTime = t;
  }
}

void Tapwell::CallClick(int count) {
  switch (count) {
    case 2:
      OnDoubleClick.Raise();
      break;
    case 3:
      OnTripleClick.Raise();
      break;
    case 4:
      OnQuadrupleClick.Raise();
      break;
    default:
      break;
  }
}

bool Tapwell::MouseOverUI() {
  VornEngine::UI::GraphicRaycaster* raycaster = m_Raycaster.Get();
  if (!raycaster || goodTouches.empty()) return false;
  pointerEventData->SetPosition({mousePosition.x, mousePosition.y});
  raycastResults.clear();
  return raycaster->HitsWithNested(*pointerEventData, raycastResults);
}

}  // namespace Arbelt::QvCommon
