#pragma once
// Tells subscribers when its object's children change (tab headers and tab strip scrolling).

#include "platform/engine/Event.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class TransformChildrenChangeListener : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::Event<> TransformChildrenChanged;

 protected:
  void OnChildrenChanged() override { TransformChildrenChanged.Raise(); }
};

}  // namespace Arbelt::UIControls
