#pragma once
// The poly shape tool under the name the scene data gives its editor.

#include "modelling_tool/ui/PlykitPolyShapeTool.h"

namespace Arbelt::DeDudaziv {

class PlykitPolyShapeEditor : public PlykitPolyShapeTool {};

}  // namespace Arbelt::DeDudaziv
