#pragma once

#include "platform/engine/Event.h"
#include "ui_controls/HierarchicalDataChangedEventArgs.h"

namespace Arbelt::UIControls {

// A tree data source that announces each change it makes on its own; handlers run synchronously, in subscription
// order, and see the data already changed.
class INotifyHierarchicalDataChanged {
 public:
  using ChangedEvent = VornEngine::Event<INotifyHierarchicalDataChanged*, const HierarchicalDataChangedEventArgs&>;
  virtual ~INotifyHierarchicalDataChanged() = default;
  virtual ChangedEvent& HierarchicalDataChanged() = 0;
};

}  // namespace Arbelt::UIControls
