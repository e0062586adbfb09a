/*
 * Carries drag state and the can-drop answer between a view and its view model. Connect wires the
 * view's drag events around the base class's own connecting and builds up to two property syncs,
 * one per direction. The drag events then drive SetDragObjects, which pushes the objects to the
 * view model, while a watcher brings the can-drop answer back. Connect reads the property names,
 * so a name changed later waits for the next Connect.
 */
#include "view_models/ViewBinding.h"

#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "ui_controls/EventBindingSlim.h"

namespace Arbelt::DaRevadi::Binding {

// With viewType "A" and viewModelType "B", the Drop row binds "A.Drop" to
// "B.OnExternalObjectDrop".
void ViewBinding::BindViewToViewModel(const std::string& viewType, const std::string& viewModelType) {
  static constexpr std::pair<const char*, const char*> kEventHooks[] = {
      {"SelectAll", "OnSelectAll"},           {"Duplicate", "OnDuplicate"},
      {"Delete", "OnDelete"},                 {"DragEnter", "OnExternalObjectEnter"},
      {"DragLeave", "OnExternalObjectLeave"}, {"Drag", "OnExternalObjectDrag"},
      {"Drop", "OnExternalObjectDrop"},       {"Activated", "OnActivated"},
      {"Deactivated", "OnDeactivated"}};
  std::vector<UIControls::EventBindingSlim> events;
  for (const auto& [event, hook] : kEventHooks) events.emplace_back(viewType + "." + event, viewModelType + "." + hook);
  SetEventBindings(std::move(events));
  SetViewModelDragObjectsPropertyName(viewModelType + ".ExternalDragObjects");
  SetViewModelCanDropObjectsPropertyName(viewModelType + ".CanDropExternalObjects");
}

// The view, connections and syncs declared here are not copied; they stay with the instance that
// connected them.
ViewBinding& ViewBinding::operator=(const ViewBinding& other) {
  ControlBinding::operator=(other);
  m_viewModelDragObjectsPropertyName = other.m_viewModelDragObjectsPropertyName;
  m_viewModelCanDropObjectsPropertyName = other.m_viewModelCanDropObjectsPropertyName;
  return *this;
}

VornEngine::Object* ViewBinding::TargetControl() {
  if (!m_view) m_view = SceneObject()->GetComponent<Views::View>();
  return m_view.Get();
}

void ViewBinding::SetDragObjects(Views::View::Objects value) {
  if (m_dragObjects == value) return;
  // Stored before syncing, because the sync reads the value back through this object's DragObjects
  // property.
  m_dragObjects = std::move(value);
  if (m_dragObjectsPropertySync) m_dragObjectsPropertySync->SyncFromDestination();
}

void ViewBinding::Connect() {
  m_view = SceneObject()->GetComponent<Views::View>();
  Views::View* view = m_view.Get();
  // The handler reads m_view when it runs, so a view gone by then gives null objects.
  if (view) m_dragEnter = view->DragEnter.Subscribe([this] { SetDragObjects(m_view ? m_view->DragObjects() : nullptr); });
  ControlBinding::Connect();
  if (!m_viewModelDragObjectsPropertyName.empty())
    m_dragObjectsPropertySync = std::make_shared<::Binding::PropertySync>(
        MakeViewModelEndPoint(m_viewModelDragObjectsPropertyName, "", nullptr),
        ::Binding::PropertyEndPoint(Reflection::Value(this), "DragObjects", nullptr, nullptr,
                                    ::Binding::EndPointKind::View, this));
  if (view) {
    // Subscribed after the base, since clearing earlier would leave the leave and drop hooks with
    // no objects to read.
    m_dragLeave = view->DragLeave.Subscribe([this] { SetDragObjects(nullptr); });
    m_drop = view->Drop.Subscribe([this] { SetDragObjects(nullptr); });
  }
  // An empty name binds nothing, as for the drag objects.
  if (m_viewModelCanDropObjectsPropertyName.empty() || !view) return;
  m_canDropSync = std::make_shared<::Binding::PropertySync>(
      MakeViewModelEndPoint(m_viewModelCanDropObjectsPropertyName, "", nullptr),
      ::Binding::PropertyEndPoint(Reflection::Value(view), "CanDropExternalObjects", nullptr, nullptr,
                                  ::Binding::EndPointKind::View, this));
  // Held weakly, so a change reported after Disconnect has released the sync does nothing.
  std::weak_ptr<::Binding::PropertySync> sync = m_canDropSync;
  m_viewModelCanDropObjectWatcher = m_canDropSync->Source().Watch([sync] {
    if (auto live = sync.lock()) live->SyncFromSource();
  });
  // The watcher only reacts to later changes, so the current answer is copied once here.
  m_canDropSync->SyncFromSource();
}

void ViewBinding::Disconnect() {
  ControlBinding::Disconnect();
  if (m_view) {
    m_dragEnter.Reset();
    m_dragLeave.Reset();
    m_drop.Reset();
    m_view = nullptr;
  }
  if (m_viewModelCanDropObjectWatcher) m_viewModelCanDropObjectWatcher->Dispose();
  m_viewModelCanDropObjectWatcher.reset();
  m_canDropSync.reset();
}

}  // namespace Arbelt::DaRevadi::Binding
