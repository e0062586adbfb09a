/*
 * Registers the palette's component types for reflection, after the modules they depend on. The
 * reflected properties are what bindings such as the row's object field work through.
 */
#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/MaterialPaletteManager.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolPaletteTypes() {
  static bool registered = false;
  // The flag is set before the other modules are started, so a call that comes back here during
  // their registration returns at once instead of recursing.
  if (std::exchange(registered, true)) return;
  // The dependencies go first so that base types, interfaces and property types from those modules
  // are known when the components below refer to them.
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<MaterialPaletteManager, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteManager")
      .Implements<IMaterialPaletteManager>();
  module.Component<MaterialPaletteEditor, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteEditor")
      .Property("Texture", &MaterialPaletteEditor::Texture, &MaterialPaletteEditor::SetTexture);
  // MaterialPaletteItem::BindObjectEditor looks this property up by its getter, and the field
  // writes a picked material through the setter.
  module.Component<MaterialPaletteItem, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteItem")
      .Property("Material", &MaterialPaletteItem::Material, &MaterialPaletteItem::SetMaterial);
  module.Component<ObjectEditorEventHandler, VornEngine::UI::UIBehaviour>(kNamespace, "ObjectEditorEventHandler");
}

}  // namespace Arbelt::DeDudaziv
