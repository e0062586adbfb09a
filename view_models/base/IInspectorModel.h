#pragma once
// Tells other windows when a property edit begins and ends in the inspector, and on which objects.

#include <optional>
#include <vector>

#include "platform/engine/Event.h"
#include "view_models/base/InspectorModelEventArgs.h"

namespace Arbelt::DaRevadi::Models {

class IInspectorModel {
 public:
  using InspectorModelEvent = VornEngine::Event<const InspectorModelEventArgs&>;

  virtual ~IInspectorModel() = default;

  // ---- Events ----
  virtual InspectorModelEvent& BeginEdit() = 0;
  virtual InspectorModelEvent& EndEdit() = 0;
  virtual InspectorModelEvent& PreviewsChanged() = 0;

  // ---- State ----
  virtual bool IsEditing() const = 0;
  virtual const ObjectValues& Targets() const = 0;
  virtual std::vector<VornEngine::Component*> TargetComponents() const = 0;

  // ---- Notifications ----
  virtual void NotifyBeginEdit(const std::optional<ObjectValues>& targets) = 0;
  virtual void NotifyEndEdit(const std::optional<ObjectValues>& targets) = 0;
  virtual void NotifyPreviewsChanged(const std::optional<ObjectValues>& targets) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
