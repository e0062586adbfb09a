/*
 * Turns simulated mouse input into a flat list of strings that a test can compare. Recorder
 * components take events through the handler interfaces they implement and pass them to one Record
 * method, which appends to a shared log and then runs an optional hook. The log and the hook are
 * statics that outlive a test, so the fixture resets them around each one. A scene is built from
 * the canvas down, because placing a box reads where its parent already stands on the screen.
 */
#pragma once
// Small overlay screens for the event tests: a canvas with a graphic ray caster, boxes (images) placed in screen
// pixels, an event system with the standalone module, and recorders that log every event they get as
// "<object> <event>".

#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI::Testing {

// One log serves all recorders, so the order of events between different objects is kept. A static
// inside an inline function is a single object across the source files that include this header.
inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

// Runs after the recorder logged, as the handler's last act, so a test can make a handler destroy, throw or use
// the event.
inline std::function<void(const std::string& entry, BaseEventData& data)>& EventHook() {
  static std::function<void(const std::string&, BaseEventData&)> hook;
  return hook;
}

// Implements no handler interface itself, so an object reacts just to the events its concrete
// recorder declares.
class RecorderBase : public UIBehaviour {
 protected:
  void Record(const char* event, BaseEventData& data) {
    const std::string entry = Name() + " " + event;
    EventLog().push_back(entry);
    // An empty hook is skipped. The entry is a local string already copied into the log, and
    // Record does not touch the component afterwards, so a hook may destroy it and the entry
    // remains.
    if (auto& hook = EventHook()) hook(entry, data);
  }
};

class PointerRecorder : public RecorderBase,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IScrollHandler {
 public:
  // Stays 0 until a first click, then keeps the count of the latest one.
  int lastClickCount = 0;
  Vector2 lastScroll;
  void OnPointerEnter(PointerEventData& d) override { Record("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Record("exit", d); }
  void OnPointerDown(PointerEventData& d) override { Record("down", d); }
  void OnPointerUp(PointerEventData& d) override { Record("up", d); }
  void OnPointerClick(PointerEventData& d) override {
    // Stored ahead of Record, because the hook run there may destroy this component. The scroll
    // handler keeps the same order.
    lastClickCount = d.ClickCount();
    Record("click", d);
  }
  void OnScroll(PointerEventData& d) override {
    lastScroll = d.ScrollDelta();
    Record("scroll", d);
  }
};

// Takes clicks but neither down nor up, unlike PointerRecorder, so an object carrying just this
// one has no handler for the press itself.
class ClickRecorder : public RecorderBase, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData& d) override { Record("click", d); }
};

class DragRecorder : public RecorderBase,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // Copied into the event when a potential drag is announced, so a test has to set it before then.
  bool useThreshold = true;
  void OnInitializePotentialDrag(PointerEventData& d) override {
    d.SetUseDragThreshold(useThreshold);
    Record("potential", d);
  }
  void OnBeginDrag(PointerEventData& d) override { Record("begin", d); }
  void OnDrag(PointerEventData& d) override { Record("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Record("end", d); }
};

// Separate from DragRecorder, so an object can accept drops without being draggable.
class DropRecorder : public RecorderBase, public IDropHandler {
 public:
  void OnDrop(PointerEventData& d) override { Record("drop", d); }
};

class SelectRecorder : public RecorderBase,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IUpdateSelectedHandler,
                       public IMoveHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
 public:
  // None until a first move arrives, then the direction of the latest one.
  MoveDirection lastMove = MoveDirection::None;
  void OnSelect(BaseEventData& d) override { Record("select", d); }
  void OnDeselect(BaseEventData& d) override { Record("deselect", d); }
  void OnUpdateSelected(BaseEventData& d) override { Record("update", d); }
  void OnMove(AxisEventData& d) override {
    lastMove = d.MoveDir();
    Record("move", d);
  }
  void OnSubmit(BaseEventData& d) override { Record("submit", d); }
  void OnCancel(BaseEventData& d) override { Record("cancel", d); }
};

class EventSceneTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  void SetUp() override {
    EngineTest::SetUp();
    // The base is registered ahead of the five recorders that name it as their parent.
    RegisterComponentType<RecorderBase, UIBehaviour>({.fullName = "Tavrin.Testing.RecorderBase"});
    RegisterComponentType<PointerRecorder, RecorderBase>({.fullName = "Tavrin.Testing.PointerRecorder"});
    RegisterComponentType<ClickRecorder, RecorderBase>({.fullName = "Tavrin.Testing.ClickRecorder"});
    RegisterComponentType<DragRecorder, RecorderBase>({.fullName = "Tavrin.Testing.DragRecorder"});
    RegisterComponentType<DropRecorder, RecorderBase>({.fullName = "Tavrin.Testing.DropRecorder"});
    RegisterComponentType<SelectRecorder, RecorderBase>({.fullName = "Tavrin.Testing.SelectRecorder"});
    // Entries left by an earlier test would otherwise appear in this test's first check.
    EventLog().clear();
    EventHook() = nullptr;
    // The size is set before a test builds its canvas, whose root rectangle takes it over.
    SetScreen(kWidth, kHeight, 96);
    Input().SetMousePresent(true);
  }
  void TearDown() override {
    // A hook may refer to locals of the finished test, so it goes before the base class tears the
    // scene down, in case that raises more events.
    EventHook() = nullptr;
    EngineTest::TearDown();
  }

  // An overlay canvas with its ray caster.
  static RectTransform* NewCanvas(const std::string& name, int sortingOrder = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    // NewBox reads its parent's corners straight away, so the canvas cannot wait for the next
    // frame to get its size.
    Canvas::ForceUpdateCanvases();  // the root rectangle covers the screen from now on
    return object->GetComponent<RectTransform>();
  }
  // An image of the size centred at a point given in screen pixels; parents are boxes or canvases made here.
  static Image* NewBox(const std::string& name, RectTransform* parent, Vector2 center, Vector2 size) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    // With both anchors on the parent's lower-left corner, the size delta is the size itself and
    // positions count from that corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    const Vector2 parentOrigin = ScreenOriginOf(*parent);
    // A parent box of 100 x 100 centred at (200, 200) starts at (150, 150), so a child meant for
    // (180, 190) gets (30, 40). This holds for parents that are neither scaled nor turned.
    rect->SetAnchoredPosition(center - parentOrigin);
    return object->AddComponent<Image>();
  }
  // SetUp makes no event system, so a scene needs one from here before Click can reach its
  // objects.
  static EventSystem* NewEventSystem() {
    SceneObject* object = SceneObject::Create("EventSystem");
    auto* system = object->AddComponent<EventSystem>();
    object->AddComponent<StandaloneInputModule>();
    return system;
  }
  // The screen position of a rectangle's lower-left corner.
  static Vector2 ScreenOriginOf(const RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y};
  }

  // Press and release fall in separate frames, so the press is handled before the release arrives.
  // The move shares the press's frame, which puts the pointer on the target in time.
  void Click(Vector2 at) {
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // Empties the log as it returns it, so each call yields just the events since the one before.
  std::vector<std::string> TakeEvents() { return std::exchange(EventLog(), {}); }
};

}  // namespace VornEngine::UI::Testing
