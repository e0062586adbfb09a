#pragma once
// Tells subscribers when its rectangle changes size: once when it starts, on every size change, and whenever
// RaiseRectTransformChanged is called. The item controls re-measure their viewport on it.

#include "platform/engine/Event.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class RectTransformChangeListener : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::Event<> RectTransformChanged;

  void RaiseRectTransformChanged() { RectTransformChanged.Raise(); }

 protected:
  void OnFirstFrame() override { RaiseRectTransformChanged(); }
  void OnRectTransformDimensionsChange() override { RaiseRectTransformChanged(); }
};

}  // namespace Arbelt::UIControls
