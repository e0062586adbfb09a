#pragma once
// The routine the example commands that call the project store directly run through: they must not overlap with
// any other user of the store, and the editor takes no input while one runs.

#include <functional>

#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

// Keeps the editor busy and holds the project lock (waited for, never cancelled) while the body runs on the store
// itself (not its locked form: the lock is held). The lock and then the busy mark are given back on every path, so a
// failed body leaves the editor taking input without waiting for the editor's reset on a logged exception; the
// failure still ends the task, after both.
VornEngine::Task<> RunLocked(Arbelt::QvSL::IProjectAsync& project, std::function<VornEngine::Task<>()> body);

}  // namespace Tavrin::Samples
