/*
 * Keeps one object editor in step with the selection. The first frame subscribes to the selections
 * and builds the first editor; after that, selection and theme changes rebuild it. CreateEditor
 * sets the editor and the list of shown objects together, and a selection change compares that
 * list with the new selection to find what has to be saved. When a save is needed, the rebuild
 * waits until it has ended.
 */
#include "inspector/InspectorView.h"

#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/IEditorsMap.h"
#include "inspector/InspectorRules.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

// Takes over the base state and the panel only; the shown editor, the selection override and the
// subscriptions stay each window's own.
InspectorView& InspectorView::operator=(const InspectorView& other) {
  QvCommon::RuntimeWindow::operator=(other);
  m_panel = other.m_panel;
  return *this;
}

// ---- Selection ----

QvCommon::IRuntimeSelection* InspectorView::Selection() const {
  return GameObjectEditorUtils::ChooseSelection(m_selectionOverride.Get(), Editor());
}

VornEngine::Object* InspectorView::SelectedObject() const {
  QvCommon::IRuntimeSelection* selection = Selection();
  return selection ? selection->ActiveObject() : nullptr;
}

QvCommon::ObjectArray InspectorView::SelectedObjects() const {
  QvCommon::IRuntimeSelection* selection = Selection();
  return selection ? selection->Objects() : QvCommon::ObjectArray{};
}

// ---- Window steps ----

void InspectorView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Inspector);
  QvCommon::RuntimeWindow::AwakeOverride();
}

void InspectorView::OnFirstFrame() {
  m_selectionOverride =
      QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>(IOCContainer().Resolve<QvCommon::IRuntimeSelection>());
  if (QvCommon::IRuntimeSelection* scoped = m_selectionOverride.Get()) {
    m_connections.emplace_back(scoped->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray& unselected) { OnSelectionChanged(unselected); }));
  }
  if (QvCommon::IQvE* editor = Editor(); editor && editor->Selection()) {
    // The editor's changes count only while the window's own selection has no active object. With
    // A active in the window's own, a change from B to C in the editor's leaves the editor for A
    // standing.
    m_connections.emplace_back(editor->Selection()->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray& unselected) {
          QvCommon::IRuntimeSelection* scoped = m_selectionOverride.Get();
          if (!scoped || !scoped->ActiveObject()) OnSelectionChanged(unselected);
        }));
  }
  // A selection made before the subscriptions above raises no event here, so the first editor is
  // built directly.
  CreateEditor();
  if (auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>()) {
    m_connections.emplace_back(settings->SelectedThemeChanged().Subscribe(
        [this](QvCommon::ISettingsComponent*, ThemeAsset*, ThemeAsset*) { CreateEditor(); }));
  }
}

void InspectorView::OnUpdate() {
  // Checked on each update, so an editor does not outlive its active object even when no selection
  // event arrives.
  if (!SelectedObject()) DestroyEditor();
}

void InspectorView::OnDeactivated() {
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  const QvCommon::ObjectArray selected = SelectedObjects();
  if (!studio || !studio->IsDirty() || selected.empty()) return;
  (void)Save(VornEngine::Ref<InspectorView>(this), selected, false);
}

void InspectorView::OnDestroyOverride() {
  // The handlers capture `this`, so they are disconnected before the rest is taken down.
  m_connections.clear();
  m_selectionOverride = QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>();
  QvCommon::RuntimeWindow::OnDestroyOverride();
}

// ---- The object editor ----

void InspectorView::OnSelectionChanged(const QvCommon::ObjectArray&) {
  // Those shown before that the selection no longer holds.
  QvCommon::ObjectArray unselected;
  QvCommon::IRuntimeSelection* selection = Selection();
  // Worked out from what was shown, not from the event's argument. With A and B shown and B and C
  // now selected, only A is collected; entries that have become null are skipped.
  for (const auto& object : m_shown)
    if (object && (!selection || !selection->IsSelected(object.Get()))) unselected.push_back(object);
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  if (m_editor && !unselected.empty() && studio && studio->IsDirty()) {
    (void)Save(VornEngine::Ref<InspectorView>(this), unselected, true);
    // The old editor stays up while the save runs; Save builds the new one afterwards.
    return;
  }
  CreateEditor();
}

// Static, with a Ref and the objects held by value, because the window may be destroyed while the
// save is awaited.
VornEngine::Task<> InspectorView::Save(VornEngine::Ref<InspectorView> self, QvCommon::ObjectArray objects,
                                       bool recreate) {
  // The result is not looked at: after a failed save the editor is still rebuilt for the new
  // selection.
  co_await InspectorRules::SaveEditedAssets(std::move(objects));
  if (InspectorView* live = self.Get(); live && recreate) live->CreateEditor();
}

void InspectorView::DestroyEditor() {
  if (VornEngine::SceneObject* editor = m_editor.Get()) VornEngine::Object::DestroyImmediate(editor);
  m_editor = nullptr;
  m_shown.clear();
}

void InspectorView::CreateEditor() {
  // Comes first, so each early return below leaves the panel empty and nothing recorded as shown.
  DestroyEditor();
  const QvCommon::ObjectArray selected = SelectedObjects();
  if (!SelectedObject() || selected.empty() || !selected.front()) return;
  QvCommon::ObjectArray live;
  // The template choice dereferences each object, so nulls must be left out here.
  for (const auto& object : selected)
    if (object) live.push_back(object);
  VornEngine::SceneObject* editorTemplate = InspectorRules::ObjectEditorTemplateFor(
      QvCommon::IOC::Resolve<IEditorsMap>(), live, dynamic_cast<VornEngine::SceneObject*>(SelectedObject()));
  if (!editorTemplate) return;
  m_editor = InspectorRules::PlaceObjectEditor(editorTemplate, m_panel.Get());
  m_shown = live;
}

}  // namespace Arbelt::DaRevadi
