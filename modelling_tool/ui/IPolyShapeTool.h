#pragma once
// The poly shape tool as a service (the fallback in IOC while the tool lives).

#include "modelling_tool/ui/IPolyShapeEditor.h"

namespace Arbelt::DeDudaziv {

class IPolyShapeTool : public IPolyShapeEditor {};

}  // namespace Arbelt::DeDudaziv
