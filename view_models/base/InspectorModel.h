#pragma once
// The inspector model: registers itself as the fallback IInspectorModel while it lives (unless another one is),
// keeps the targets of the open edit and raises the begin, end and previews events.

#include "platform/engine/Behaviour.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi::Models {

class InspectorModel : public VornEngine::ScriptBehaviour, public IInspectorModel {
 public:
  // ---- Events ----
  InspectorModelEvent& BeginEdit() override { return m_beginEdit; }
  InspectorModelEvent& EndEdit() override { return m_endEdit; }
  InspectorModelEvent& PreviewsChanged() override { return m_previewsChanged; }

  // ---- State ----
  bool IsEditing() const override { return m_isEditing; }
  void SetIsEditing(bool value) { m_isEditing = value; }
  const ObjectValues& Targets() const override { return m_targets; }
  void SetTargets(ObjectValues targets) { m_targets = std::move(targets); }
  std::vector<VornEngine::Component*> TargetComponents() const override { return ComponentsAmong(m_targets); }

  // ---- Notifications ----
  void NotifyBeginEdit(const std::optional<ObjectValues>& targets) override;
  void NotifyEndEdit(const std::optional<ObjectValues>& targets) override;
  void NotifyPreviewsChanged(const std::optional<ObjectValues>& targets) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  InspectorModelEvent m_beginEdit;
  InspectorModelEvent m_endEdit;
  InspectorModelEvent m_previewsChanged;
  bool m_isEditing = false;
  ObjectValues m_targets;
};

}  // namespace Arbelt::DaRevadi::Models
