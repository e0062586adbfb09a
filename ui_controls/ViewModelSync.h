#pragma once
// Keeps a view end point in step with a view-model end point: synchronised at once and on every change notice of
// the view-model property. Disposing it stops the notices; it can start again.

#include <functional>
#include <memory>

#include "platform/binding/PropertyEndPoint.h"
#include "platform/binding/PropertySync.h"
#include "platform/binding/PropertyWatcher.h"

namespace Arbelt::UIControls {

class ViewModelSync {
 public:
  // Without watch, only the explicit synchronisations copy.
  void Start(::Binding::PropertyEndPoint viewModel, ::Binding::PropertyEndPoint view, bool watch = true);
  bool IsStarted() const { return m_sync != nullptr; }
  // A call that writes the view's value into the view model; it does nothing once this sync stopped or restarted,
  // and holds nothing of the binding that owns the sync, which may move.
  std::function<void()> FromView() const;
  // Writes the view's value into the view model; nothing while stopped.
  void SyncFromView();
  void SyncFromViewModel();
  void Dispose();

 private:
  std::shared_ptr<::Binding::PropertySync> m_sync;
  ::Binding::PropertyWatcher m_watcher;
};

}  // namespace Arbelt::UIControls
