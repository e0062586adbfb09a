#pragma once
// The base of every editor view model: the editor services resolved at creation, the selection and undo services
// chosen at every enable (an override wins over the editor's own), the can-drop answer for outside objects, and the
// nine bindable hooks a view's events call by name (empty here).

#include <memory>

#include "core/ILocalization.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/binding/Sequence.h"
#include "view_models/ViewModelBase.h"

namespace Arbelt::DaRevadi::ViewModels {

class ViewModel : public ViewModelBase {
 public:
  using Objects = std::shared_ptr<const ::Binding::Sequence>;

  // ---- Bindable properties ----
  bool CanDropExternalObjects() const { return m_canDropExternalDragObjects; }
  // Raises "CanDropExternalObjects" on a change only.
  void SetCanDropExternalObjects(bool value);
  const Objects& ExternalDragObjects() const { return m_externalDragObjects; }
  // A plain store.
  void SetExternalDragObjects(Objects value) { m_externalDragObjects = std::move(value); }

  // ---- Overrides (taking effect at the next enable) ----
  void SetSelectionOverride(QvCommon::IRuntimeSelection* selection) {
    m_selectionOverride = QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>(selection);
  }
  void SetUndoOverride(QvCommon::IRuntimeUndo* undo) { m_undoOverride = QvCommon::InterfaceRef<QvCommon::IRuntimeUndo>(undo); }

  // ---- Bindable hooks ----
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnSelectAll() {}
  virtual void OnDelete() {}
  virtual void OnDuplicate() {}
  virtual void OnExternalObjectEnter() {}
  virtual void OnExternalObjectLeave() {}
  virtual void OnExternalObjectDrag() {}
  virtual void OnExternalObjectDrop() {}

 protected:
  ViewModel() = default;

  // ---- Services ----
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
  QvCommon::ILocalization* Localization() const { return m_localization.Get(); }
  QvCommon::IWindowManager* WindowManager() const { return m_windowManager.Get(); }
  QvCommon::IRuntimeSelection* Selection() const { return m_selection.Get(); }
  QvCommon::IRuntimeUndo* Undo() const { return m_undo.Get(); }

  // ---- Engine steps ----
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool m_canDropExternalDragObjects = false;
  Objects m_externalDragObjects;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_windowManager;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelection> m_selection;
  QvCommon::InterfaceRef<QvCommon::IRuntimeUndo> m_undo;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelection> m_selectionOverride;
  QvCommon::InterfaceRef<QvCommon::IRuntimeUndo> m_undoOverride;
};

}  // namespace Arbelt::DaRevadi::ViewModels
