#include "app/startup/Startup.h"

#include "animation/RegisterAnimationTypes.h"
#include "app/documents/RegisterDocumentsTypes.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "core/RegisterCoreTypes.h"
#include "core/face_editor/RegisterFaceEditorTypes.h"
#include "dialogs/RegisterDialogsTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "generators/RegisterGeneratorTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"
#include "modelling_tool/ui/RegisterModellingToolUITypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/JsonSettingsCodec.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/painting/RegisterPaintingTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/TypeMapCreator.h"
#include "serializer/RegisterSerializerTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "tools/sculpting/RegisterSculptingTypes.h"
#include "view_models/RegisterViewModelsTypes.h"
#include "view_models/base/RegisterViewModelsBaseTypes.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Tavrin::Startup {

void RegisterAll() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Formats::RegisterFormatsTypes();
  Formats::JsonSettingsCodec::Install();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Painting::RegisterPaintingTypes();
  VornEngine::RegisterTerrainTypes();
  Plykit::RegisterPlykitTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Tavrin::RegisterGeneratorTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::Models::RegisterViewModelsBaseTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Arbelt::QvCommon::RegisterAnimationTypes();
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  Arbelt::DaRevadi::RegisterDialogsTypes();
  Arbelt::DaRevadi::RegisterEditorShellDialogWindowsTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
  Arbelt::PlykitIntegration::RegisterMeshUVWindowTypes();
  Arbelt::DeDudaziv::RegisterModellingToolPaletteTypes();
  Arbelt::DeDudaziv::RegisterModellingToolUITypes();
  Arbelt::DeDudaziv::RegisterModellingToolTypes();
  MeshTools::RegisterFaceEditorTypes();
  Carvix::RegisterSculptingTypes();
  Arbelt::QvSL::RegisterSerializerBaseTypes();
  Arbelt::QvSL::RegisterProjectStoreTypes();
  Arbelt::QvSL::TypeMapCreator::Register();
  Arbelt::QvSL::RegisterSerializerTypes();
  Tavrin::RegisterEditingScreenTypes();
  Tavrin::RegisterDocumentsTypes();
}

}  // namespace Tavrin::Startup
