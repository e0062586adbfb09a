#pragma once
// Turns a free region into a popup: no header, a transparent background just behind it, and closing (the region
// destroyed with its tabs) on a press outside it or when it is unselected while no modal region is open.

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/RegionPopupBackground.h"

namespace Arbelt::UIControls {

class Region;

class RegionPopupBehaviour : public VornEngine::UI::UIBehaviour {
 public:
  RegionPopupBackground* Background() const { return m_regionPopupBackground.Get(); }
  void Close();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<Region> m_region;
  VornEngine::Ref<RegionPopupBackground> m_regionPopupBackground;
  VornEngine::ScopedConnection m_unselected;
  VornEngine::ScopedConnection m_close;
};

}  // namespace Arbelt::UIControls
