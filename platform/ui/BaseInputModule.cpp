/*
 * Shared groundwork for input modules: registering with the event system on the same object,
 * choosing an input source, and turning pointer changes into enter and exit events. Hover state
 * lives in the PointerEventData passed in, where pointerEnter and the hovered list are updated
 * together. Event objects and the default input are created on first use and then reused.
 */
#include "platform/ui/BaseInputModule.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace VornEngine::UI {
namespace {
using VornEngine::SceneObject;

// The objects from `from` up to, not including, `stop` (all the way up when stop is null), taken before any
// delivery: a handler may reparent or destroy them.
std::vector<Ref<SceneObject>> ChainBelow(SceneObject* from, SceneObject* stop) {
  std::vector<Ref<SceneObject>> chain;
  // The stop object itself is left out, so an ancestor common to the old and new target gets
  // neither an exit nor an enter.
  for (Transform* t = from ? from->Transform() : nullptr; t && t->SceneObject() != stop; t = t->Parent())
    chain.emplace_back(t->SceneObject());
  return chain;
}

// Everything hovered, children before their parents: first up the chain of the entered object, then whatever else
// is hovered, latest entered first.
std::vector<Ref<SceneObject>> ExitAllOrder(const PointerEventData& data) {
  std::vector<Ref<SceneObject>> order;
  for (const Ref<SceneObject>& object : ChainBelow(data.pointerEnter.Get(), nullptr))
    if (std::find(data.hovered.begin(), data.hovered.end(), object) != data.hovered.end()) order.push_back(object);
  // Picks up hovered objects that are no longer on the entered object's chain, for instance after
  // a reparent, so they still get their exit.
  for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it)
    if (std::find(order.begin(), order.end(), *it) == order.end()) order.push_back(*it);
  return order;
}
}  // namespace

// Written out because the unique_ptr members rule out a defaulted copy; the cached events, default
// input and event system stay those of the target.
BaseInputModule& BaseInputModule::operator=(const BaseInputModule& other) {
  UIBehaviour::operator=(other);
  m_InputOverride = other.m_InputOverride;
  return *this;
}

void BaseInputModule::OnEnable() {
  // Looked up before UpdateModules and kept, since OnDisable notifies the system through this same
  // reference.
  m_EventSystem = SceneObject()->GetComponent<EventSystem>();
  if (EventSystem* system = m_EventSystem.Get()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* system = m_EventSystem.Get()) system->UpdateModules();
}

BaseInput* BaseInputModule::Input() {
  if (BaseInput* input = m_InputOverride.Get()) return input;
  if (BaseInput* input = m_DefaultInput.Get()) return input;
  for (BaseInput* input : SceneObject()->GetComponents<BaseInput>()) {
    // Exact type match: a derived BaseInput on the object is passed over here and takes effect
    // only as the override.
    if (typeid(*input) == typeid(BaseInput)) {
      m_DefaultInput = input;
      return input;
    }
  }
  m_DefaultInput = SceneObject()->AddComponent<BaseInput>();
  return m_DefaultInput.Get();
}

// ---- Helpers ----

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& candidate : candidates)
    if (candidate.sceneObject) return candidate;
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Compares squares, which spares a root. With dead zone 0.6, (0.4, 0.4) gives 0.32 < 0.36 and is
  // None, while (0.5, 0.4) gives 0.41 and goes on to be Right.
  if (Vector2(x, y).SqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  // A tie goes to the vertical axis: (0.5, 0.5) is Up.
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

VornEngine::SceneObject* BaseInputModule::FindCommonRoot(VornEngine::SceneObject* a, VornEngine::SceneObject* b) {
  if (!a || !b) return nullptr;
  // Walks up from a and, for each ancestor, the whole chain of b, so the first match is the
  // nearest one; an object counts as its own ancestor.
  for (VornEngine::Transform* ta = a->Transform(); ta; ta = ta->Parent())
    for (VornEngine::Transform* tb = b->Transform(); tb; tb = tb->Parent())
      if (ta == tb) return ta->SceneObject();
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, VornEngine::SceneObject* newEnterTarget) {
  // With no old target there is no chain to compare, so leftover hovers are exited first and a new
  // target is then entered from scratch, up to the top of its hierarchy.
  if (!newEnterTarget || !data.pointerEnter) {
    for (const Ref<VornEngine::SceneObject>& object : ExitAllOrder(data))
      ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnterTarget) return;

  // Moving between siblings A and B under P exits A and enters B while P stays hovered. Moving
  // from A to P makes P the common root, so A is exited and nothing is entered.
  VornEngine::SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
  for (const Ref<VornEngine::SceneObject>& object : ChainBelow(data.pointerEnter.Get(), commonRoot)) {
    ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    std::erase(data.hovered, object);
  }
  data.pointerEnter = newEnterTarget;
  for (const Ref<VornEngine::SceneObject>& object : ChainBelow(newEnterTarget, commonRoot)) {
    // The chain was collected before any enter was sent, so an earlier handler may have destroyed
    // this object.
    if (!object) continue;
    ExecuteEvents::Execute(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(object);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  // One object serves every call, so the returned reference holds its values only until the next
  // call overwrites them.
  if (!m_AxisEventData) m_AxisEventData = std::make_unique<AxisEventData>(GetEventSystem());
  m_AxisEventData->Reset();
  m_AxisEventData->SetMoveVector({x, y});
  m_AxisEventData->SetMoveDir(DetermineMoveDirection(x, y, moveDeadZone));
  return *m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!m_BaseEventData) m_BaseEventData = std::make_unique<BaseEventData>(GetEventSystem());
  m_BaseEventData->Reset();
  return *m_BaseEventData;
}

bool BaseInputModule::SendUpdateFocusedEventToSelectedObject() {
  EventSystem* system = GetEventSystem();
  VornEngine::SceneObject* selected = system ? system->SelectedObject() : nullptr;
  if (!selected) return false;
  // Comes back reset, so Used below can only reflect this delivery.
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, &IUpdateFocusedHandler::OnUpdateFocused);
  return data.Used();
}

}  // namespace VornEngine::UI
