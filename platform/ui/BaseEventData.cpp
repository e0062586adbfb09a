/*
 * Resolves the event system through its reference on every call, so without one the queries return
 * null and setting the selection does nothing.
 */
#include "platform/ui/BaseEventData.h"

#include "platform/ui/EventSystem.h"

namespace VornEngine::UI {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_eventSystem(eventSystem) {}
// The used flag is copied as well, so a copy of a used event starts out used until Reset.
BaseEventData::BaseEventData(const BaseEventData& other) = default;
BaseEventData& BaseEventData::operator=(const BaseEventData& other) = default;
BaseEventData::~BaseEventData() = default;

BaseInputModule* BaseEventData::CurrentInputModule() const {
  EventSystem* system = m_eventSystem.Get();
  return system ? system->CurrentInputModule() : nullptr;
}

SceneObject* BaseEventData::SelectedObject() const {
  EventSystem* system = m_eventSystem.Get();
  return system ? system->SelectedObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object) {
  if (EventSystem* system = m_eventSystem.Get()) system->SetSelectedObject(object, *this);
}

}  // namespace VornEngine::UI
