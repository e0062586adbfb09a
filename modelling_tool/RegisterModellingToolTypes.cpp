/*
 * Registers the modelling tool's component types for reflection, after the types they build on. A
 * static flag lets the first call through; the registration functions of the other modules then
 * run in a fixed order, and the tool and its two editor extensions are added last to their own
 * module.
 */
#include "modelling_tool/RegisterModellingToolTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "generators/RegisterGeneratorTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "modelling_tool/DuplicateObjectsHandler.h"
#include "modelling_tool/PlykitInit.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"
#include "modelling_tool/ui/RegisterModellingToolUITypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolTypes() {
  static bool registered = false;
  // The exchange returns the old value and sets the flag in one step: the first call sees false
  // and goes on, later ones see true and return. As the flag is set before the other
  // registrations, a nested call returns too.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterTerrainTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Tavrin::RegisterGeneratorTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
  RegisterModellingToolPaletteTypes();
  RegisterModellingToolUITypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<PlykitTool, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv", "PlykitTool")
      .Implements<IPlykitTool>();
  module.Component<PlykitInit, QvCommon::EditorExtension>("Arbelt.DeDudaziv", "PlykitInit");
  module.Component<DuplicateObjectsHandler, QvCommon::EditorExtension>("Arbelt.DeDudaziv", "DuplicateObjectsHandler");
}

}  // namespace Arbelt::DeDudaziv
