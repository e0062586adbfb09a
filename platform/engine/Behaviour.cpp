/*
 * Switches the behaviour's enabled flag and passes routine calls to the current engine's
 * scheduler, with the behaviour itself as their host.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/RoutineScheduler.h"

namespace VornEngine {

void Behaviour::SetEnabled(bool enabled) {
  // Setting the current value again tells the world nothing; on a real change the flag already
  // holds the new value when the world is told.
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Engine::Current().World().EnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return m_enabled && SceneObject()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!SceneObject()->ActiveInHierarchy()) {
    Debug::LogError("A routine cannot start on '" + Name() + "': the object is inactive.");
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Current().Routines().StopAllForHost(InstanceId()); }

}  // namespace VornEngine
