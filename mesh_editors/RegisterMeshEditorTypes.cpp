#include "mesh_editors/RegisterMeshEditorTypes.h"

#include "mesh_editors/base/IMeshEditor.h"
#include "mesh_editors/base/MeshEditorSelectionMode.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::PlykitIntegration {

namespace {
constexpr const char* kNamespace = "Arbelt.PlykitIntegration";
}  // namespace

void RegisterMeshEditorTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.PlykitIntegration");
  module.Enum<MeshEditorSelectionMode>(kNamespace, "MeshEditorSelectionMode",
                                       {{"Add", MeshEditorSelectionMode::Add},
                                        {"Substract", MeshEditorSelectionMode::Substract},
                                        {"Difference", MeshEditorSelectionMode::Difference}});
  module.Interface<IMeshEditor>(kNamespace, "IMeshEditor");
  module.Component<PKBaseEditor, VornEngine::ScriptBehaviour>(kNamespace, "PKBaseEditor").Implements<IMeshEditor>();
}

}  // namespace Arbelt::PlykitIntegration
