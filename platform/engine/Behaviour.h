#pragma once
// A component that can be switched on and off, and can host routines.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace VornEngine {

class Behaviour : public Component {
 public:
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // ---- Routines ----
  // Runs the routine up to its first yield inside the call. On an inactive object it logs an error and returns an
  // empty handle. Routines stop when the object is deactivated or the behaviour destroyed, not when disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Behaviour() = default;
  Behaviour& operator=(const Behaviour& other) {
    Component::operator=(other);
    m_enabled = other.m_enabled;
    return *this;
  }
};

// The base of the system's own components (as opposed to the engine's).
class ScriptBehaviour : public Behaviour {
 protected:
  ScriptBehaviour() = default;
};

}  // namespace VornEngine
