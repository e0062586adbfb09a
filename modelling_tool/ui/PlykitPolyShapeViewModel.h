#pragma once
// The poly shape tool's layer mask for a panel: reads the tool's mask, and a different value written is handed to
// the tool and announced as "LayerMask".

#include "core/InterfaceRef.h"
#include "modelling_tool/ui/IPolyShapeTool.h"
#include "view_models/ViewModelBase.h"

namespace Arbelt::DeDudaziv {

class PlykitPolyShapeViewModel : public DaRevadi::ViewModels::ViewModelBase {
 public:
  // 0 without a tool.
  int LayerMask() const;
  void SetLayerMask(int value);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  QvCommon::InterfaceRef<IPolyShapeTool> m_tool;
};

}  // namespace Arbelt::DeDudaziv
