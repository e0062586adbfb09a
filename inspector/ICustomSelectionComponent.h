#pragma once
// A switchable private selection for every scene window: while it is on, each scene window's selection component
// works on this selection (never recorded for undo) instead of the editor's, and the tool that owns it is told
// when a window starts and stops using it, so it can add and remove its own handles there.

#include "core/IRuntimeSelection.h"
#include "platform/engine/Event.h"

namespace Arbelt::QvCommon {
class IRuntimeSelectionComponent;
}

namespace Arbelt::DaRevadi {

class ICustomSelectionComponent {
 public:
  using SelectionComponentEvent = VornEngine::Event<QvCommon::IRuntimeSelectionComponent*>;

  virtual ~ICustomSelectionComponent() = default;

  // A scene window's selection component began, or stopped, working on the private selection.
  virtual SelectionComponentEvent& CreateCustomHandle() = 0;
  virtual SelectionComponentEvent& DestroyCustomHandle() = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual QvCommon::IRuntimeSelection* Selection() = 0;
};

}  // namespace Arbelt::DaRevadi
