#pragma once
// The two small demos of the store's programming styles: the project lock taken from a routine through the callback
// form and from a task through the task form, side by side; and a text value stored in a project and read back.
// Both resolve the store their scene's dependency holder registered.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::QvSL::Demo {

// The routine's lines come 3 and 6 seconds after it got the lock, the task's likewise after it got it. The callback
// form's Lock waits for the same project lock as the task form's, so the two hold it one after the other: whichever
// asked second logs its first line once the first has released it.
class LockProjectExample : public VornEngine::ScriptBehaviour {
 protected:
  void OnFirstFrame() override;

 private:
  // The lock's wait is a local of the routine: stopping the routine destroys it, which releases the lock.
  VornEngine::Routine HoldLockInRoutine();

  IProject* m_project = nullptr;
  IProjectAsync* m_projectAsync = nullptr;
};

// Opens "SetGetValueUsageExample", stores the text "Test Value" under "TestKey", logs what reading it back gives,
// deletes the project and closes it. A failing step ends the run and is logged.
class SetGetValueUsageExample : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kProjectName = "SetGetValueUsageExample";

 protected:
  void OnFirstFrame() override;
};

}  // namespace Arbelt::QvSL::Demo
