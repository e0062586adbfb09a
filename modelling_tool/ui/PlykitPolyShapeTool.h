#pragma once
// The shape tool of flat polygons: the clicked outline, extruded a little (PKPolyShape). Its pivot moves points in
// X and Z only.

#include <string>

#include "mesh/PKPolyShape.h"
#include "modelling_tool/ui/IPolyShapeTool.h"
#include "modelling_tool/ui/PlykitComplexShapeTool.h"

namespace Arbelt::DeDudaziv {

class PlykitPolyShapeTool : public PlykitComplexShapeTool<PlykitIntegration::PKPolyShape>, public IPolyShapeTool {
 public:
  const std::string& Name() const override;
  int LayerMask() const override { return PlykitComplexShapeTool::LayerMask(); }
  void SetLayerMask(int value) override { PlykitComplexShapeTool::SetLayerMask(value); }
  std::string CreateShapeCommandText() const override;
  std::string EditShapeCommandText() const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  PlykitIntegration::PKPolyShape* CreateShape(QvCommon::ExposeToEditor& exposeToEditor) override;

 private:
  // The looked-up text of the moment.
  mutable std::string m_name;
};

}  // namespace Arbelt::DeDudaziv
