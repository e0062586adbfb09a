#pragma once
// The registry of editable objects: every marker's life and changes, forwarded as its own events, and the set of
// registered objects of the current mode.

#include <vector>

#include "core/ExposeToEditor.h"

namespace Arbelt::QvCommon {

// ---- Event types ----
using ObjectEvent = VornEngine::Event<ExposeToEditor*>;
template <class T>
using ObjectArgEvent = VornEngine::Event<ExposeToEditor*, T>;
template <class T1, class T2>
using ObjectArgsEvent = VornEngine::Event<ExposeToEditor*, T1, T2>;
// (object, old parent, new parent)
using ObjectParentChangedEvent = VornEngine::Event<ExposeToEditor*, ExposeToEditor*, ExposeToEditor*>;

class IRuntimeObjects {
 public:
  virtual ~IRuntimeObjects() = default;

  // ---- Events ----
  virtual ObjectEvent& Awaked() = 0;
  virtual ObjectEvent& Started() = 0;
  virtual ObjectEvent& Enabled() = 0;
  virtual ObjectEvent& Disabled() = 0;
  virtual ObjectEvent& Destroying() = 0;
  virtual ObjectEvent& Destroyed() = 0;
  virtual ObjectEvent& MarkAsDestroyedChanging() = 0;
  virtual ObjectEvent& MarkAsDestroyedChanged() = 0;
  virtual ObjectEvent& TransformChanged() = 0;
  virtual ObjectEvent& NameChanged() = 0;
  virtual ObjectParentChangedEvent& ParentChanged() = 0;
  virtual ObjectArgEvent<VornEngine::Component*>& ComponentAdded() = 0;
  virtual ObjectArgEvent<VornEngine::Component*>& ComponentDestroyed() = 0;
  virtual ObjectArgsEvent<VornEngine::Component*, bool>& ReloadComponentEditor() = 0;

  // ---- Objects ----
  // The set of the current mode (play or edit). rootsOnly keeps the markers without an exposed parent; in edit
  // mode, useCache false rescans the scene first; in play mode it throws InvalidOperationException.
  virtual std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) = 0;
};

}  // namespace Arbelt::QvCommon
