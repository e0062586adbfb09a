/*
 * Runs the libraries' registration functions one after another, with no branches and no result to
 * check. Midway, after the serializer, it also initialises the project store's dependencies.
 * RegisteredTypesTests compares the outcome with a kept list, so a type gained or lost here fails
 * that test.
 */
#include "app/startup/Startup.h"

#include "animation/RegisterAnimationTypes.h"
#include "app/documents/RegisterDocumentsTypes.h"
#include "core/face_editor/RegisterFaceEditorTypes.h"
#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "phone_layout/RegisterPhoneLayoutTypes.h"
#include "project_store/QvSLDeps.h"
#include "serializer/RegisterSerializerTypes.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "tools/deformer/RegisterDeformerTypes.h"
#include "tools/measurement/RegisterMeasurementTypes.h"

namespace Tavrin::Startup {

// A second call runs each line again, so everything called here must tolerate repetition.
void RegisterAll() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Arbelt::QvCommon::RegisterAnimationTypes();
  Arbelt::DaRevadi::RegisterEditorShellDialogWindowsTypes();
  Arbelt::DaRevadi::RegisterPhoneLayoutTypes();
  MeshTools::RegisterFaceEditorTypes();
  Arbelt::QvSL::RegisterSerializerTypes();
  // The store is set up on the first resolve of its service, once everything it registers is there.
  Arbelt::QvSL::QvSLDeps<>::Init();
  Arbelt::QvTerrain::RegisterTerrainEditorTypes();
  Tavrin::RegisterDocumentsTypes();
  Arbelt::DaRevadi::RegisterMeasurementTypes();
  Arbelt::Spline3::RegisterDeformerTypes();
}

}  // namespace Tavrin::Startup
