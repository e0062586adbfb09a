/*
 * Gives the shared shape tool its bezier side: looked-up texts for its name and commands, and the
 * component that turns a new object into a bezier shape.
 */
#include "modelling_tool/ui/PlykitBezierShapeTool.h"

#include "modelling_tool/ui/ViewTexts.h"

namespace Arbelt::DeDudaziv {

// Looked up again on each call and kept in m_name, because the caller gets a reference.
const std::string& PlykitBezierShapeTool::Name() const {
  m_name = ViewTexts::Get("BezierShape", "Bezier Shape");
  return m_name;
}

std::string PlykitBezierShapeTool::CreateShapeCommandText() const {
  return ViewTexts::Get("NewBezierShape", "New Bezier Shape");
}

std::string PlykitBezierShapeTool::EditShapeCommandText() const {
  return ViewTexts::Get("EditBezierShape", "Edit Bezier Shape");
}

PlykitIntegration::PKBezierShape* PlykitBezierShapeTool::CreateShape(QvCommon::ExposeToEditor& exposeToEditor) {
  return exposeToEditor.SceneObject()->AddComponent<PlykitIntegration::PKBezierShape>();
}

}  // namespace Arbelt::DeDudaziv
