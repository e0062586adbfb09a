/*
 * Keeps the state of one open edit and passes its notices on to subscribers. Beginning stores the
 * targets and the flag before raising; ending raises before clearing, so handlers on both sides
 * can still read the edit from the model.
 */
#include "view_models/base/InspectorModel.h"

#include "core/IOC.h"

namespace Arbelt::DaRevadi::Models {

std::vector<VornEngine::Component*> ComponentsAmong(const ObjectValues& objects) {
  std::vector<VornEngine::Component*> components;
  for (const Reflection::Value& object : objects)
    if (auto* component = dynamic_cast<VornEngine::Component*>(object.EngineObject())) components.push_back(component);
  return components;
}

// A model made for a window of its own must not take the place of the editor's shared one.
void InspectorModel::OnCreate() {
  if (QvCommon::IOC::IsFallbackRegistered<IInspectorModel>()) return;
  QvCommon::IOC::RegisterFallback<IInspectorModel>(this);
}

// Runs also for a model that OnCreate left unregistered. The call names this model, so the
// registration of another one stays.
void InspectorModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<IInspectorModel>(this);
}

void InspectorModel::NotifyBeginEdit(const std::optional<ObjectValues>& targets) {
  // None and an empty list look alike here; only the event keeps them apart.
  m_targets = targets.value_or(ObjectValues{});
  m_isEditing = true;
  m_beginEdit.Raise(InspectorModelEventArgs{targets});
}

void InspectorModel::NotifyEndEdit(const std::optional<ObjectValues>& targets) {
  m_endEdit.Raise(InspectorModelEventArgs{targets});
  m_targets.clear();
  m_isEditing = false;
}

void InspectorModel::NotifyPreviewsChanged(const std::optional<ObjectValues>& targets) {
  m_previewsChanged.Raise(InspectorModelEventArgs{targets});
}

}  // namespace Arbelt::DaRevadi::Models
