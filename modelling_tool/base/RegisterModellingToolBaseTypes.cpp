/*
 * Makes the modelling tool's base types known to the type registry, once per process. A static
 * flag stops repeated calls, the libraries underneath register next, and then the module gets its
 * enumerations, interfaces and palette component, with the record copiers last.
 */
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "modelling_tool/base/BooleanOperation.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/base/MaterialPaletteRecordCopier.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolBaseTypes() {
  static bool registered = false;
  // The flag is set before any work starts: the first call gets false back and goes on, and a call
  // that comes round again through one of the libraries below returns at once instead of
  // recursing.
  if (std::exchange(registered, true)) return;
  Reflection::RegisterReflectionTypes();
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::QvSL::RegisterSerializerBaseTypes();
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  // PolyShape shares Custom's value: one mode under two names, Custom printed.
  module.Enum<PlykitToolMode>(kNamespace, "PlykitToolMode",
                              {{"Object", PlykitToolMode::Object},
                               {"Vertex", PlykitToolMode::Vertex},
                               {"Edge", PlykitToolMode::Edge},
                               {"Face", PlykitToolMode::Face},
                               {"Custom", PlykitToolMode::Custom}});
  // The names are plain strings listed by hand, so a new enumerator is unknown to the registry
  // until it gets a line here.
  module.Enum<BooleanOperation>(kNamespace, "BooleanOperation",
                                {{"Union", BooleanOperation::Union},
                                 {"Intersection", BooleanOperation::Intersection},
                                 {"Subtract", BooleanOperation::Subtract}});
  module.Interface<IPlykitTool>(kNamespace, "IPlykitTool");
  module.Interface<IPlykitCustomTool>(kNamespace, "IPlykitCustomTool");
  module.Interface<IMaterialPaletteManager>(kNamespace, "IMaterialPaletteManager");
  // Xray is static, so its address is an ordinary pointer and the registered field reads and
  // writes the one flag that all palettes share. The entries are not registered as a field here;
  // the copiers below carry them.
  module.Component<MaterialPalette, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPalette")
      .StaticField("Xray", &MaterialPalette::Xray);
  RegisterMaterialPaletteRecordCopiers();
}

}  // namespace Arbelt::DeDudaziv
