#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"

#include "modelling_tool/base/BooleanOperation.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/base/MaterialPaletteRecordCopier.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolBaseTypes() {
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  // PolyShape shares Custom's value: one mode under two names, Custom printed.
  module.Enum<PlykitToolMode>(kNamespace, "PlykitToolMode",
                              {{"Object", PlykitToolMode::Object},
                               {"Vertex", PlykitToolMode::Vertex},
                               {"Edge", PlykitToolMode::Edge},
                               {"Face", PlykitToolMode::Face},
                               {"Custom", PlykitToolMode::Custom}});
  module.Enum<BooleanOperation>(kNamespace, "BooleanOperation",
                                {{"Union", BooleanOperation::Union},
                                 {"Intersection", BooleanOperation::Intersection},
                                 {"Subtract", BooleanOperation::Subtract}});
  module.Interface<IPlykitTool>(kNamespace, "IPlykitTool");
  module.Interface<IPlykitCustomTool>(kNamespace, "IPlykitCustomTool");
  module.Interface<IMaterialPaletteManager>(kNamespace, "IMaterialPaletteManager");
  module.Component<MaterialPalette, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPalette")
      .StaticField("Xray", &MaterialPalette::Xray);
  RegisterMaterialPaletteRecordCopiers();
}

}  // namespace Arbelt::DeDudaziv
