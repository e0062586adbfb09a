/*
 * Enters the modelling tool's UI classes into the reflection registry under their names, so that
 * code working by name can reach them and the few properties exposed here. A single function does
 * it all: it first runs the registration of the modules these classes build on, then adds its own
 * components, each paired with its base class. The only state is a flag local to that function,
 * which makes repeated calls harmless. Within the list, a base registered here comes before the
 * classes that name it as their base.
 */
#include "modelling_tool/ui/RegisterModellingToolUITypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"
#include "modelling_tool/ui/PlykitBezierShapeTool.h"
#include "modelling_tool/ui/PlykitCustomTool.h"
#include "modelling_tool/ui/PlykitPolyShapeEditor.h"
#include "modelling_tool/ui/PlykitPolyShapeTool.h"
#include "modelling_tool/ui/PlykitPolyShapeViewModel.h"
#include "modelling_tool/ui/PlykitToolbar.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "modelling_tool/ui/PlykitView.h"
#include "modelling_tool/ui/SaveSceneHandler.h"
#include "modelling_tool/ui/SmoothGroupEditor.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "modelling_tool/ui/Wireframe.h"
#include "modelling_tool/ui/WireframeIndividualObject.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "modelling_tool/ui/WireframeToggle.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RegisterUITypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "ui_controls/RegisterUIControlsTypes.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolUITypes() {
  static bool registered = false;
  // The flag is set before any other registration runs, so a call that came back here from one of
  // them would return at once instead of recursing. The first call reads false and stores true;
  // each later one reads true and leaves.
  if (std::exchange(registered, true)) return;
  // Bases used below, such as ScriptBehaviour, RuntimeWindow and ViewModelBase, are not registered
  // in this function, so the modules it depends on go first.
  VornEngine::RegisterGraphicsTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  Arbelt::QvSL::RegisterProjectStoreTypes();
  RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
  Arbelt::PlykitIntegration::RegisterMeshUVWindowTypes();
  RegisterModellingToolPaletteTypes();
  PlykitToolbarTemplate::RegisterIcons();
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<WireframeMesh, VornEngine::ScriptBehaviour>(kNamespace, "WireframeMesh");
  module.Component<Wireframe, VornEngine::ScriptBehaviour>(kNamespace, "Wireframe");
  module.Component<WireframeIndividualObject, VornEngine::ScriptBehaviour>(kNamespace, "WireframeIndividualObject");
  module.Component<SmoothGroupEditor, VornEngine::ScriptBehaviour>(kNamespace, "SmoothGroupEditor");
  // Both properties are bound to a getter and setter pair, so a write by name runs the setter's
  // code rather than touching a field.
  module.Component<SmoothGroupsEditor, VornEngine::ScriptBehaviour>(kNamespace, "SmoothGroupsEditor")
      .Property("NormalsScale", &SmoothGroupsEditor::NormalsScale, &SmoothGroupsEditor::SetNormalsScale)
      .Property("PreviewOpacity", &SmoothGroupsEditor::PreviewOpacity, &SmoothGroupsEditor::SetPreviewOpacity);
  module.Component<WireframeToggle, VornEngine::ScriptBehaviour>(kNamespace, "WireframeToggle");
  module.Component<PlykitCustomTool, VornEngine::ScriptBehaviour>(kNamespace, "PlykitCustomTool")
      .Implements<IPlykitCustomTool>();
  using PolyBase = PlykitComplexShapeTool<PlykitIntegration::PKPolyShape>;
  using BezierBase = PlykitComplexShapeTool<PlykitIntegration::PKBezierShape>;
  // Each instantiation of the template is a class of its own and needs its own entry. The chain
  // for the polygon editor is PlykitPolyShapeEditor, PlykitPolyShapeTool, PolyBase,
  // PlykitCustomTool, ScriptBehaviour, registered from the last to the first.
  module.Component<PolyBase, PlykitCustomTool>(kNamespace, "PlykitComplexShapeTool<PKPolyShape>");
  module.Component<BezierBase, PlykitCustomTool>(kNamespace, "PlykitComplexShapeTool<PKBezierShape>");
  module.Component<PlykitPolyShapeTool, PolyBase>(kNamespace, "PlykitPolyShapeTool");
  module.Component<PlykitPolyShapeEditor, PlykitPolyShapeTool>(kNamespace, "PlykitPolyShapeEditor");
  module.Component<PlykitBezierShapeTool, BezierBase>(kNamespace, "PlykitBezierShapeTool");
  // A panel binds the mask by name.
  module.Component<PlykitPolyShapeViewModel, DaRevadi::ViewModels::ViewModelBase>(kNamespace,
                                                                                  "PlykitPolyShapeViewModel")
      .Property("LayerMask", &PlykitPolyShapeViewModel::LayerMask, &PlykitPolyShapeViewModel::SetLayerMask);
  module.Component<PlykitToolbar, VornEngine::ScriptBehaviour>(kNamespace, "PlykitToolbar");
  using Modes = PlykitView::UIModes;
  // Registered ahead of PlykitView, whose UIMode property has this type. The names are typed by
  // hand, so a face added to UIModes needs its own pair here, and a renamed one needs its text
  // changed too.
  module.Enum<Modes>(kNamespace, "PlykitView.UIModes",
                     {{"Mesh_Editing", Modes::Mesh_Editing}, {"UV_Editing", Modes::UV_Editing},
                      {"Materials_Editing", Modes::Materials_Editing}, {"Smooth_Groups", Modes::Smooth_Groups}});
  // The mode selector edits the window's face by name.
  module.Component<PlykitView, QvCommon::RuntimeWindow>(kNamespace, "PlykitView")
      .Property("UIMode", &PlykitView::UIMode, &PlykitView::SetUIMode);
  module.Component<SaveSceneHandler, QvCommon::EditorExtension>(kNamespace, "SaveSceneHandler");
}

}  // namespace Arbelt::DeDudaziv
