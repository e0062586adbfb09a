/*
 * Fits the shared shape tool to flat polygons and offers it to others as IPolyShapeTool between
 * OnCreate and OnDestroy.
 */
#include "modelling_tool/ui/PlykitPolyShapeTool.h"

#include "modelling_tool/ui/ViewTexts.h"

namespace Arbelt::DeDudaziv {

const std::string& PlykitPolyShapeTool::Name() const {
  m_name = ViewTexts::Get("PolyShape", "Poly Shape");
  return m_name;
}

std::string PlykitPolyShapeTool::CreateShapeCommandText() const {
  return ViewTexts::Get("NewPolyShape", "New Poly Shape");
}

std::string PlykitPolyShapeTool::EditShapeCommandText() const {
  return ViewTexts::Get("EditPolyShape", "Edit Poly Shape");
}

void PlykitPolyShapeTool::OnCreate() {
  // The base call comes first because it creates the pivot and the LockAxes fetched below. Locking
  // Y keeps dragged points in the polygon's plane while the shape stands upright.
  PlykitComplexShapeTool::OnCreate();
  QvCommon::IOC::RegisterFallback<IPolyShapeTool>(this);
  if (QvCommon::LockAxes* lock = LockAxes()) lock->PositionY = true;
}

void PlykitPolyShapeTool::OnDestroy() {
  PlykitComplexShapeTool::OnDestroy();
  QvCommon::IOC::UnregisterFallback<IPolyShapeTool>(this);
}

PlykitIntegration::PKPolyShape* PlykitPolyShapeTool::CreateShape(QvCommon::ExposeToEditor& exposeToEditor) {
  return exposeToEditor.SceneObject()->AddComponent<PlykitIntegration::PKPolyShape>();
}

}  // namespace Arbelt::DeDudaziv
