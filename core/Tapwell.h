#pragma once
// The system's own touch-input library. Once per frame it takes the engine's touches (the mouse standing in for a
// touch when there is none), removes those that belong to the on-screen hold button, and publishes the rest as the
// frame's accepted touches with a pointer position, key and mouse facts and a stylus pressure. Every reader in a
// frame sees the same snapshot. It also counts hold-button presses into double, triple and quadruple taps.

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Arbelt::QvCommon {

class Tapwell : public VornEngine::ScriptBehaviour {
 public:
  using DoubleClick = VornEngine::Event<>;
  using TripleClick = VornEngine::Event<>;
  using QuadrupleClick = VornEngine::Event<>;

  // The mouse as a touch: the smallest id, so it never collides with a real finger.
  static constexpr std::int32_t kMouseFingerId = std::numeric_limits<std::int32_t>::min();

  Tapwell();
  ~Tapwell() override;
  // A clone takes the settings, never the running state or the subscribers.
  Tapwell& operator=(const Tapwell& other);

  // ---- The frame snapshot (class-wide) ----
  static inline VornEngine::Vector3 mousePosition;
  static inline VornEngine::Vector2 mouseScrollDelta;
  static inline bool anyKey = false;
  static inline int rawTouchCount = 0;
  static inline int touchCount = 0;
  static inline int touchCountLastFrame = 0;
  static inline bool mousePresent = false;
  static inline bool anyKeyDown = false;
  static inline bool touchSupported = false;
  static inline bool mouseStartedOverUI = false;
  static inline bool isTapwellButtonPressed = false;
  static inline bool wasTapwellButtonDownLastFrame = false;
  static inline std::vector<VornEngine::Touch> goodTouches;
  static inline bool hadTouchesLastFrame = false;
  static inline std::vector<std::int32_t> touchStartedInTapwellButton;
  static inline float touchPressure = 1.0f;
  // The touches that lifted (ended or cancelled) this frame and did not belong to the hold button. They are never
  // accepted, but a UI press they started must still be released, or a tapped button never clicks.
  static inline std::vector<VornEngine::Touch> releasedTouches;

  // ---- Switches other parts write (class-wide) ----
  static inline bool touchPressureEnabled = true;
  // The hold button exists (visible and usable).
  static inline bool Enabled = true;
  // Multi-tap counting runs; cleared while a modal panel is open.
  static inline bool AllowOtherPresses = true;
  // The component that started last.
  static inline VornEngine::Ref<Tapwell> Instance;

  // ---- Queries of the snapshot ----
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetKey(VornEngine::KeyCode key);
  static bool GetKeyDown(VornEngine::KeyCode key);
  static bool GetKeyUp(VornEngine::KeyCode key);
  // Button 0, and every button while fingers touch: any accepted touch is the press. With the mouse alone, the
  // other buttons are that mouse button.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // ArgumentOutOfRangeException outside 0 .. touchCount-1.
  static VornEngine::Touch GetTouch(int index);
  static bool GetTapwellButton();
  static bool GetTapwellButtonDown();
  static bool GetTapwellButtonUp();
  // The mean of the touches' positions, z 0; zero for none.
  static VornEngine::Vector3 CalculateAverage(const std::vector<VornEngine::Touch>* touches);

  // ---- Multi-tap events (add and remove from any thread) ----
  DoubleClick OnDoubleClick;
  TripleClick OnTripleClick;
  QuadrupleClick OnQuadrupleClick;

  // ---- Settings (per instance) ----
  // The ray caster of the canvas that shows the hold button; required whenever the image is set.
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> m_Raycaster;
  VornEngine::Ref<VornEngine::UI::Image> uiTapwellButton;
  float maxTimeBetweenClicks = 0.4f;
  VornEngine::Color highlightedColor{1.0f, 1.0f, 1.0f, 0.8f};
  VornEngine::Color notHighlightedColor{1.0f, 1.0f, 1.0f, 0.2f};
  VornEngine::Color hiddenColor{1.0f, 1.0f, 1.0f, 0.0f};

  // ---- Multi-tap state ----
  int clickCount = 0;
  float lastClickTime = 0.0f;

  // The frame step; the engine runs it once per frame, benchmarks call it directly.
  void UpdateSnapshot();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void FindHoldButtonTouches();
  bool IsTouchOnHoldButton(const VornEngine::Touch& touch);
  void UpdatePointerPosition(bool mouse);
  void HandleGestures(bool pressed);
  void CallClick(int count);
  bool MouseOverUI();

  VornEngine::Ref<VornEngine::UI::EventSystem> eventSystem;
  // One record for every ray cast, so the step allocates nothing.
  std::unique_ptr<VornEngine::UI::PointerEventData> pointerEventData;
  std::vector<VornEngine::Touch> allTouchList;
  std::vector<std::int32_t> touchesThisFrame;
  std::vector<VornEngine::UI::RaycastResult> raycastResults;
};

}  // namespace Arbelt::QvCommon
