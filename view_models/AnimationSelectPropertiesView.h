#pragma once
// The property selection window's view-model form (its view model is the empty AnimationSelectPropertiesViewModel):
// the same list as the plain window, the fallback IAnimationSelectPropertiesDialog from creation to destruction,
// built when first shown and built anew after every undo and redo, so that properties an undo took out of the clip
// are offered again.

#include <vector>

#include "animation/AnimationPropertySelection.h"
#include "platform/engine/Connection.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class AnimationSelectPropertiesView : public Views::View, public AnimationPropertySelection {
 public:
  // Both bases name a View: this one is the selection's property tree.
  using AnimationPropertySelection::View;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  std::vector<VornEngine::Connection> m_undoConnections;
};

}  // namespace Arbelt::DaRevadi::Views
