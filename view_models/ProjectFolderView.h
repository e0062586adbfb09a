#pragma once
// The project window's contents list view: the tree view's behaviour, with the list's keyboard shortcuts (select
// all, duplicate, delete) run every frame.

#include "view_models/HierarchicalDataView.h"

namespace Arbelt::DaRevadi::Views {

class ProjectFolderView : public HierarchicalDataView {
 protected:
  void OnUpdate() override;
};

}  // namespace Arbelt::DaRevadi::Views
