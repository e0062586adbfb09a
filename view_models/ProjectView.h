#pragma once
// The project window's view: a dock panel on its own object uses the cursors of its window's editor.

#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class ProjectView : public View {
 protected:
  void OnEnable() override;
};

}  // namespace Arbelt::DaRevadi::Views
