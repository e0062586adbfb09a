#pragma once
// The shape tool of tubes along a bezier path (PKBezierShape).

#include <string>

#include "mesh/PKBezierShape.h"
#include "modelling_tool/ui/PlykitComplexShapeTool.h"

namespace Arbelt::DeDudaziv {

class PlykitBezierShapeTool : public PlykitComplexShapeTool<PlykitIntegration::PKBezierShape> {
 public:
  const std::string& Name() const override;
  std::string CreateShapeCommandText() const override;
  std::string EditShapeCommandText() const override;

 protected:
  PlykitIntegration::PKBezierShape* CreateShape(QvCommon::ExposeToEditor& exposeToEditor) override;

 private:
  mutable std::string m_name;
};

}  // namespace Arbelt::DeDudaziv
