/*
 * Decides which of two selections the inspector shows and raises the events that announce a
 * change. Both subscriptions made on the first frame lead to Refresh, which copies the chosen
 * selection's objects before raising SelectedObjectsChanged. The choice is made again on each
 * refresh, so it falls back to the editor's selection once the window's own has no active object.
 */
#include "view_models/InspectorView.h"

#include "core/IQvE.h"

namespace Arbelt::DaRevadi::Views {

void InspectorView::OnFirstFrame() {
  View::OnFirstFrame();
  if (QvCommon::RuntimeWindow* window = Window()) {
    m_selectionOverride = QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>(
        window->IOCContainer().Resolve<QvCommon::IRuntimeSelection>());
  }
  if (QvCommon::IRuntimeSelection* scoped = m_selectionOverride.Get())
    m_overrideChanged = scoped->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { Refresh(); });
  if (QvCommon::IRuntimeSelection* selection = Editor()->Selection()) {
    m_editorSelectionChanged = selection->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray&) { OnEditorSelectionChanged(); });
  }
  // SetObjectEditorParent raises nothing itself, so the parent is announced here, ahead of the
  // first selection.
  ObjectEditorParentChanged.Raise();
  Refresh();
}

void InspectorView::OnDestroy() {
  // The subscriptions end first, because their handlers capture this and read m_selectionOverride.
  m_overrideChanged = {};
  m_editorSelectionChanged = {};
  m_selectionOverride = {};
  View::OnDestroy();
}

bool InspectorView::OverrideHasActiveObject() const {
  QvCommon::IRuntimeSelection* scoped = m_selectionOverride.Get();
  return scoped && scoped->ActiveObject();
}

void InspectorView::Refresh() {
  QvCommon::IRuntimeSelection* selection =
      OverrideHasActiveObject() ? m_selectionOverride.Get() : Editor()->Selection();
  m_selectedObjects = selection ? selection->Objects() : QvCommon::ObjectArray{};
  SelectedObjectsChanged.Raise();
}

void InspectorView::OnEditorSelectionChanged() {
  if (OverrideHasActiveObject()) return;
  Refresh();
}

}  // namespace Arbelt::DaRevadi::Views
