#pragma once
// Sizes a region's header to its tallest tab (or, with an empty strip, to its tallest own child), or to nothing
// while hidden. It recalculates whenever the strip's children change.

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class HeaderPanel : public VornEngine::UI::UIBehaviour {
 public:
  // Takes effect at the next recalculation.
  bool IsVisible = true;

  HeaderPanel& operator=(const HeaderPanel& other);

  void SetTabStrip(VornEngine::UI::RectTransform* strip) { m_tabPanel = strip; }
  void Recalculate();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<VornEngine::UI::LayoutElement> m_layoutElement;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_tabPanel;
  VornEngine::ScopedConnection m_childrenChanged;
};

}  // namespace Arbelt::UIControls
