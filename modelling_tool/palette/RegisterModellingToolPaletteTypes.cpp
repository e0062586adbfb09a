#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"

#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/MaterialPaletteManager.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolPaletteTypes() {
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<MaterialPaletteManager, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteManager")
      .Implements<IMaterialPaletteManager>();
  module.Component<MaterialPaletteEditor, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteEditor")
      .Property("Texture", &MaterialPaletteEditor::Texture, &MaterialPaletteEditor::SetTexture);
  module.Component<MaterialPaletteItem, VornEngine::ScriptBehaviour>(kNamespace, "MaterialPaletteItem")
      .Property("Material", &MaterialPaletteItem::Material, &MaterialPaletteItem::SetMaterial);
  module.Component<ObjectEditorEventHandler, VornEngine::UI::UIBehaviour>(kNamespace, "ObjectEditorEventHandler");
}

}  // namespace Arbelt::DeDudaziv
