#pragma once
// The binding of a view: besides the control's own event and property bindings it carries the view's drag objects
// into a view-model property and the view model's can-drop answer back into the view. The connect order makes the
// view model hold the drag objects while the control's event bindings for an enter, a leave or a drop run, and lose
// them only after.

#include <memory>
#include <optional>
#include <string>

#include "platform/binding/PropertySync.h"
#include "platform/binding/PropertyWatcher.h"
#include "platform/engine/Connection.h"
#include "ui_controls/ControlBinding.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Binding {

class ViewBinding : public UIControls::ControlBinding {
 public:
  // ---- Configuration ----
  const std::string& ViewModelDragObjectsPropertyName() const { return m_viewModelDragObjectsPropertyName; }
  void SetViewModelDragObjectsPropertyName(std::string value) { m_viewModelDragObjectsPropertyName = std::move(value); }
  const std::string& ViewModelCanDropObjectsPropertyName() const { return m_viewModelCanDropObjectsPropertyName; }
  void SetViewModelCanDropObjectsPropertyName(std::string value) {
    m_viewModelCanDropObjectsPropertyName = std::move(value);
  }

  // Binds a window's view to its view model as every window form does: the view's keyboard commands, drags and
  // activation to the view model's hooks of the same meaning, its drag objects into the view model and the
  // view model's can-drop answer back. Names are "<view type>.<member>" and "<view-model type>.<member>".
  void BindViewToViewModel(const std::string& viewType, const std::string& viewModelType);

  // ---- Drag objects ----
  const Views::View::Objects& DragObjects() const { return m_dragObjects; }
  // A new reference is stored and, with the drag-objects sync, copied into the view-model property.
  void SetDragObjects(Views::View::Objects value);

  VornEngine::Object* TargetControl() override;
  // Public, so that a copy of a template or prefab takes the configuration over (the engine copies by assignment).
  ViewBinding& operator=(const ViewBinding& other);

 protected:
  void Connect() override;
  void Disconnect() override;

 private:
  VornEngine::Ref<Views::View> m_view;
  std::string m_viewModelDragObjectsPropertyName;
  // Kept by Disconnect: a drag that ends after a disconnect still clears the view-model property.
  std::shared_ptr<::Binding::PropertySync> m_dragObjectsPropertySync;
  Views::View::Objects m_dragObjects;
  std::string m_viewModelCanDropObjectsPropertyName;
  std::optional<::Binding::PropertyWatcher> m_viewModelCanDropObjectWatcher;
  std::shared_ptr<::Binding::PropertySync> m_canDropSync;
  VornEngine::ScopedConnection m_dragEnter;
  VornEngine::ScopedConnection m_dragLeave;
  VornEngine::ScopedConnection m_drop;
};

}  // namespace Arbelt::DaRevadi::Binding
