/*
 * Adds the six grid rows to the list that the layout group base is assembling, through the hook it
 * calls once the padding row is in place. These rows target the components, so the converter is
 * merely handed on to the base.
 */
#include "inspector/descriptors/GridLayoutGroupComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

void GridLayoutGroupComponentDescriptor::AfterBaseClassProperties(ComponentEditor* editor,
                                                                  const Reflection::Value& converter,
                                                                  std::vector<PropertyDescriptor>& list) {
  using Grid = VornEngine::UI::GridLayoutGroup;
  // Called first so that rows from the base hook would stay ahead of the grid's own; in the
  // template that hook is empty.
  LayoutGroupComponentDescriptor::AfterBaseClassProperties(editor, converter, list);
  const DescriptorRows rows(editor);
  list.push_back(rows.Plain("GridLayoutGroup_Spacing", "Spacing", rows.Of<Grid>("spacing")));
  list.push_back(rows.Plain("GridLayoutGroup_CellSize", "Cell Size", rows.Of<Grid>("cellSize")));
  list.push_back(rows.Plain("GridLayoutGroup_StartCorner", "Start Corner", rows.Of<Grid>("startCorner")));
  list.push_back(rows.Plain("GridLayoutGroup_StartAxis", "Start Axis", rows.Of<Grid>("startAxis")));
  list.push_back(rows.Plain("GridLayoutGroup_ChildAlignment", "Child Alignment", rows.Of<Grid>("childAlignment")));
  list.push_back(rows.Plain("GridLayoutGroup_Constraint", "Constraint", rows.Of<Grid>("constraint")));
}

}  // namespace Arbelt::DaRevadi
