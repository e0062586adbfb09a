/*
 * Links a panel to the poly shape tool's layer mask. The tool is resolved once in OnCreate, so it
 * has to be registered by then; otherwise reads give 0 and writes are ignored.
 */
#include "modelling_tool/ui/PlykitPolyShapeViewModel.h"

#include "core/IOC.h"

namespace Arbelt::DeDudaziv {

int PlykitPolyShapeViewModel::LayerMask() const {
  const IPolyShapeTool* tool = m_tool.Get();
  return tool ? tool->LayerMask() : 0;
}

void PlykitPolyShapeViewModel::SetLayerMask(int value) {
  IPolyShapeTool* tool = m_tool.Get();
  if (!tool || tool->LayerMask() == value) return;
  tool->SetLayerMask(value);
  RaisePropertyChanged("LayerMask");
}

void PlykitPolyShapeViewModel::OnCreate() {
  m_tool = QvCommon::InterfaceRef<IPolyShapeTool>(QvCommon::IOC::Resolve<IPolyShapeTool>());
}

void PlykitPolyShapeViewModel::OnDestroy() { m_tool = nullptr; }

}  // namespace Arbelt::DeDudaziv
