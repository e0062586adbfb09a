#pragma once
// What every UI event carries: the event system it came from and whether a handler has used it. A used event stops
// what depends on it (a used update-selected event means no move or submit this frame).

#include "platform/engine/Ref.h"

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {

class BaseInputModule;
class EventSystem;

class BaseEventData {
 public:
  // The event system may be null (an event made outside any), and then the selection reads as none.
  explicit BaseEventData(EventSystem* eventSystem);
  BaseEventData(const BaseEventData& other);
  BaseEventData& operator=(const BaseEventData& other);
  virtual ~BaseEventData();

  // ---- Use ----
  bool Used() const { return m_used; }
  void Use() { m_used = true; }
  // Unused again, before the event is sent anew.
  void Reset() { m_used = false; }

  // ---- Source ----
  EventSystem* GetEventSystem() const { return m_eventSystem.Get(); }
  BaseInputModule* CurrentInputModule() const;
  VornEngine::SceneObject* SelectedObject() const;
  // Through the event system's guarded selection change, with this event passed to deselect and select.
  void SetSelectedObject(VornEngine::SceneObject* object);

 private:
  Ref<EventSystem> m_eventSystem;
  bool m_used = false;
};

}  // namespace VornEngine::UI
