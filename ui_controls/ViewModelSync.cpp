/*
 * Holds the property sync in one shared pointer while notice callbacks keep weak ones, so
 * resetting that pointer turns them all into no-ops.
 */
#include "ui_controls/ViewModelSync.h"

namespace Arbelt::UIControls {

void ViewModelSync::Start(::Binding::PropertyEndPoint viewModel, ::Binding::PropertyEndPoint view, bool watch) {
  // Ends an earlier watch first, so a restart never leaves two running.
  Dispose();
  // The view model is copied, not moved, because Watch is still called on it below.
  m_sync = std::make_shared<::Binding::PropertySync>(viewModel, std::move(view));
  if (!watch) return;
  m_watcher = viewModel.Watch([sync = std::weak_ptr<::Binding::PropertySync>(m_sync)] {
    if (const auto live = sync.lock()) live->SyncFromSource();
  });
}

void ViewModelSync::SyncFromView() {
  if (m_sync) m_sync->SyncFromDestination();
}

std::function<void()> ViewModelSync::FromView() const {
  return [sync = std::weak_ptr<::Binding::PropertySync>(m_sync)] {
    if (const auto live = sync.lock()) live->SyncFromDestination();
  };
}

void ViewModelSync::SyncFromViewModel() {
  if (m_sync) m_sync->SyncFromSource();
}

void ViewModelSync::Dispose() {
  m_watcher.Dispose();
  m_sync.reset();
}

}  // namespace Arbelt::UIControls
