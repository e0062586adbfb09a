/*
 * Fills the type registry in one pass: the libraries this one builds on, then the enum, the
 * interface and the components, all in one module and namespace. Types that others name come
 * first, so IMeshEditor and PKBaseEditor are registered ahead of the three editors that refer to
 * them. A static flag lets only the first call do the work.
 */
#include "mesh_editors/RegisterMeshEditorTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh_editors/PKCenterFaceShower.h"
#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKEdgeSelection.h"
#include "mesh_editors/PKEdgeShower.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/PKFaceSelection.h"
#include "mesh_editors/PKVertexEditor.h"
#include "mesh_editors/PKVertexSelection.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "mesh_editors/base/MeshEditorSelectionMode.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "scene_view/RegisterSceneViewTypes.h"

namespace Arbelt::PlykitIntegration {

namespace {
// The types below are registered under this namespace. The module's name is a separate literal, so
// changing one leaves the other as it is.
constexpr const char* kNamespace = "Arbelt.PlykitIntegration";
}  // namespace

void RegisterMeshEditorTypes() {
  static bool registered = false;
  // The flag is set before any work is done, so a call that came back here from one of the
  // registrations below would also return at once: exchange yields false the first time and true
  // from then on.
  if (std::exchange(registered, true)) return;
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  RegisterMeshTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.PlykitIntegration");
  // The strings are the names the registry receives, independent of the C++ identifiers, so
  // renaming an enumerator alone does not change them.
  module.Enum<MeshEditorSelectionMode>(kNamespace, "MeshEditorSelectionMode",
                                       {{"Add", MeshEditorSelectionMode::Add},
                                        {"Substract", MeshEditorSelectionMode::Substract},
                                        {"Difference", MeshEditorSelectionMode::Difference}});
  // The modelling tool records the pivot's place through this property.
  module.Interface<IMeshEditor>(kNamespace, "IMeshEditor")
      .Property(
          "Position",
          // Reading the place moves nothing; the contract's getter is non-const only because editors compute it.
          [](const IMeshEditor& editor) { return const_cast<IMeshEditor&>(editor).Position(); },
          &IMeshEditor::SetPosition);
  module.Component<PKBaseEditor, VornEngine::ScriptBehaviour>(kNamespace, "PKBaseEditor").Implements<IMeshEditor>();
  // The editable mesh's mirror bake, linked below this library, refreshes every wire through this name.
  Reflection::MemberOptions invocable;
  invocable.invocable = true;
  module.Component<PKEdgeShower, VornEngine::ScriptBehaviour>(kNamespace, "PKEdgeShower")
      .StaticMethod("SynchronizeAll", &PKEdgeShower::SynchronizeAll, invocable);
  // This component and the three selections after it are registered with their engine base alone,
  // without properties or methods.
  module.Component<PKCenterFaceShower, VornEngine::ScriptBehaviour>(kNamespace, "PKCenterFaceShower");
  module.Component<PKEdgeSelection, VornEngine::ScriptBehaviour>(kNamespace, "PKEdgeSelection");
  module.Component<PKFaceSelection, VornEngine::ScriptBehaviour>(kNamespace, "PKFaceSelection");
  module.Component<PKVertexSelection, VornEngine::ScriptBehaviour>(kNamespace, "PKVertexSelection");
  // The editors name PKBaseEditor as their base, and each also states IMeshEditor itself.
  module.Component<PKEdgeEditor, PKBaseEditor>(kNamespace, "PKEdgeEditor").Implements<IMeshEditor>();
  module.Component<PKFaceEditor, PKBaseEditor>(kNamespace, "PKFaceEditor").Implements<IMeshEditor>();
  module.Component<PKVertexEditor, PKBaseEditor>(kNamespace, "PKVertexEditor").Implements<IMeshEditor>();
}

}  // namespace Arbelt::PlykitIntegration
