/*
 * Runs two demos against the project store found in the container. One takes the project lock in a
 * routine and in a task started in the same frame, and holds it for about six seconds in each. The
 * other opens a project, stores a text, reads it back, logs it and removes the project again. Both
 * do nothing beyond logging an error when the store is not registered.
 */
#include "samples/persistence/PersistenceDemos.h"

#include <string>

#include "core/IOC.h"
#include "core/YieldLock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "project_store/RuntimeTextAsset.h"

namespace Arbelt::QvSL::Demo {

using VornEngine::Debug;
using VornEngine::Task;

namespace {

// A delay on the game clock, so a test's frames move it as they move the routines' waits.
Task<> DelayMilliseconds(int milliseconds) {
  // Dividing by 1000.0 keeps the fraction: 1500 ms ends 1.5 seconds from now. With zero or less
  // the loop ends without a yield.
  const double end = VornEngine::Time::SinceStartAsDouble() + milliseconds / 1000.0;
  while (VornEngine::Time::SinceStartAsDouble() < end) co_await VornEngine::Dispatcher::Yield();
}

// The releaser is a local: it goes, and releases the lock, on every way out, a failing step's too.
Task<> HoldLockInTask(IProjectAsync& project) {
  QvCommon::LockReleaser releaser = co_await project.LockAsync({});
  Debug::Log("AsyncProc Lock acquired");
  co_await DelayMilliseconds(3000);
  Debug::Log("AsyncProc Delay 3 Second");
  co_await DelayMilliseconds(3000);
  Debug::Log("AsyncProc Delay 6 Seconds");
  releaser.Dispose();
}

// The store keeps values as records, and a bare string has none: the text travels as the store's own text asset.
Task<> StoreAndReadBack(IProjectAsync& project) {
  const std::string name = SetGetValueUsageExample::kProjectName;
  const Reflection::TypeInfo& textType = Reflection::TypeOf<RuntimeTextAsset>();
  co_await project.OpenProjectAsync(name, OpenProjectFlags::Default, {});
  {
    VornEngine::Ref<RuntimeTextAsset> text(VornEngine::DataAsset::Create<RuntimeTextAsset>());
    // The lambda holds its own copy of the reference and runs when the block is left, so the asset
    // lasts through the awaited save and is destroyed even if that throws.
    const VornEngine::ScopeGuard dropText([text] { VornEngine::Object::Destroy(text.Get()); });
    text->Text = "Test Value";
    co_await project.SetValueAsync("TestKey", &textType, Reflection::Value(text.Get()), {});
  }
  {
    const Reflection::Value read = co_await project.GetValueAsync("TestKey", &textType, {});
    // The object that the read gives belongs to this function, so it gets a guard of its own.
    VornEngine::Ref<VornEngine::Object> made(read.EngineObject());
    const VornEngine::ScopeGuard dropRead([made] { VornEngine::Object::Destroy(made.Get()); });
    // The text is optional; an absent one is logged as an empty line.
    Debug::Log(static_cast<RuntimeTextAsset*>(made.Get())->Text.value_or(""));
  }
  co_await project.DeleteProjectAsync(name, {});
  co_await project.CloseProjectAsync({});
}

template <class T>
T* ResolveOrLog(const char* what) {
  // Logs a missing service but still returns null, so callers have to check the result.
  T* service = QvCommon::IOC::Resolve<T>();
  if (service == nullptr) Debug::LogError(std::string("The demo needs a project store: no ") + what + " is registered");
  return service;
}

}  // namespace

void LockProjectExample::OnFirstFrame() {
  m_project = ResolveOrLog<IProject>("IProject");
  m_projectAsync = ResolveOrLog<IProjectAsync>("IProjectAsync");
  // Checked only after both lookups, so that each missing service gets its own error line.
  if (m_project == nullptr || m_projectAsync == nullptr) return;
  StartRoutine(HoldLockInRoutine());
  // Nothing awaits this task, so it runs on beside the routine after this method has returned.
  HoldLockInTask(*m_projectAsync).Forget();
}

VornEngine::Routine LockProjectExample::HoldLockInRoutine() {
  QvCommon::YieldLock lock = m_project->Lock();
  // Yielding the lock object suspends the routine until the lock is granted; the lines below run
  // while holding it.
  co_yield lock;
  Debug::Log("Coroutine Lock acquired");
  co_yield VornEngine::WaitForSeconds{3.0f};
  Debug::Log("CoRoutine Wait For 3 Seconds ");
  co_yield VornEngine::WaitForSeconds{3.0f};
  Debug::Log("CoRoutine Wait For 3 Seconds");
  // Releases the lock here, so a waiting task can go on without depending on when the routine's
  // frame is destroyed.
  lock.Dispose();
}

void SetGetValueUsageExample::OnFirstFrame() {
  if (IProjectAsync* project = ResolveOrLog<IProjectAsync>("IProjectAsync")) StoreAndReadBack(*project).Forget();
}

}  // namespace Arbelt::QvSL::Demo
