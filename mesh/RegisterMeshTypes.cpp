/*
 * Describes the mesh types to the reflection registry by name, so that they can be found and bound
 * without their headers. RegisterMeshTypes is the one entry point: on its first call it runs the
 * registration of the libraries underneath, opens the module, and hands it to the helpers in turn.
 * The helpers share that one module and the same namespace string. Order matters throughout:
 * libraries come before the module, interfaces before the components that implement them, and base
 * components before derived ones.
 */
#include "mesh/RegisterMeshTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "mesh/CameraRenderRelay.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "mesh/ManualUVEditor.h"
#include "mesh/PKAutoUVEditor.h"
#include "mesh/PKBezierShape.h"
#include "mesh/PKComplexShape.h"
#include "mesh/PKComplexShapeSelection.h"
#include "mesh/PKMaterialEditor.h"
#include "mesh/PKPolyShape.h"
#include "mesh/PKPolyShapeRecordCopier.h"
#include "mesh/UVResizeHandle.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKMesh.h"
#include "mesh/model/PKShapeType.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::PlykitIntegration {

namespace {

// The namespace given with each type registered here. The module opened in RegisterMeshTypes
// spells the same text separately, so a rename has to change both.
constexpr const char* kNamespace = "Arbelt.PlykitIntegration";

// The two enums go in before the class whose fill and anchor properties use them. Each property
// pairs a reader with a setter, so a write by name runs the setter rather than storing into the
// member directly.
void RegisterAutoUnwrapSettings(Reflection::ModuleBuilder& module) {
  using S = PKAutoUnwrapSettings;
  // The dotted name marks an enum nested in the settings class. Names and values are paired by
  // hand, so a new enumerator has no name in the registry until it is added to the list.
  module.Enum<S::Fill>(kNamespace, "PKAutoUnwrapSettings.Fill",
                       {{"Fit", S::Fill::Fit}, {"Tile", S::Fill::Tile}, {"Stretch", S::Fill::Stretch}});
  module.Enum<S::Anchor>(kNamespace, "PKAutoUnwrapSettings.Anchor",
                         {{"UpperLeft", S::Anchor::UpperLeft},
                          {"UpperCenter", S::Anchor::UpperCenter},
                          {"UpperRight", S::Anchor::UpperRight},
                          {"MiddleLeft", S::Anchor::MiddleLeft},
                          {"MiddleCenter", S::Anchor::MiddleCenter},
                          {"MiddleRight", S::Anchor::MiddleRight},
                          {"LowerLeft", S::Anchor::LowerLeft},
                          {"LowerCenter", S::Anchor::LowerCenter},
                          {"LowerRight", S::Anchor::LowerRight},
                          {"None", S::Anchor::None}});
  // The auto-UV panel and the tool's value undo bind these by name.
  module.Class<S>(kNamespace, "PKAutoUnwrapSettings")
      .Property("useWorldSpace", &S::useWorldSpace, &S::SetUseWorldSpace)
      .Property("flipU", &S::flipU, &S::SetFlipU)
      .Property("flipV", &S::flipV, &S::SetFlipV)
      .Property("swapUV", &S::swapUV, &S::SetSwapUV)
      .Property("fill", &S::fill, &S::SetFill)
      .Property("scale", &S::scale, &S::SetScale)
      .Property("offset", &S::offset, &S::SetOffset)
      .Property("rotation", &S::rotation, &S::SetRotation)
      .Property("anchor", &S::anchor, &S::SetAnchor);
}

// The three editor components each declare the interface they implement, which RegisterMeshTypes
// has already registered by the time this runs.
void RegisterMeshComponent(Reflection::ModuleBuilder& module) {
  VornEngine::EngineTypeOptions options;
  // The engine message names are tied to PKMesh methods here. The strings are matched by text, so
  // renaming a method leaves its message name as it was, and changing a string cuts the method off
  // from its message.
  options.messages = {{"OnMarkAsDestroyed", VornEngine::MessageHandler(&PKMesh::OnMarkAsDestroyed)},
                      {"OnMarkAsRestored", VornEngine::MessageHandler(&PKMesh::OnMarkAsRestored)}};
  module.Component<PKMesh, VornEngine::ScriptBehaviour>(kNamespace, "PKMesh", std::move(options))
      .Property("IsMarkedAsDestroyed", &PKMesh::IsMarkedAsDestroyed, &PKMesh::SetIsMarkedAsDestroyed);
  module.Component<PKMaterialEditor, VornEngine::ScriptBehaviour>(kNamespace, "PKMaterialEditor")
      .Implements<IMaterialEditor>();
  module.Component<PKAutoUVEditor, VornEngine::ScriptBehaviour>(kNamespace, "PKAutoUVEditor")
      .Implements<IAutoUVEditor>();
  module.Component<ManualUVEditor, VornEngine::ScriptBehaviour>(kNamespace, "ManualUVEditor")
      .Implements<IManualUVEditor>();
}

// The modelling window's shape commands carry their type as the command's argument.
void RegisterShapeType(Reflection::ModuleBuilder& module) {
  using T = PKShapeType;
  // The list holds more than solids: Sprite, Text, Translate, UvMove, UvRotate and UvScale have no
  // case in ShapeGenerator's switch, and a shape asked for with one of them comes out as a box.
  module.Enum<T>(kNamespace, "PKShapeType",
                 {{"Cube", T::Cube}, {"Stair", T::Stair}, {"CurvedStair", T::CurvedStair}, {"Prism", T::Prism},
                  {"Cylinder", T::Cylinder}, {"Plane", T::Plane}, {"Door", T::Door}, {"Pipe", T::Pipe},
                  {"Cone", T::Cone}, {"Sprite", T::Sprite}, {"Arch", T::Arch}, {"Sphere", T::Sphere},
                  {"Torus", T::Torus}, {"Text", T::Text}, {"Translate", T::Translate}, {"UvMove", T::UvMove},
                  {"UvRotate", T::UvRotate}, {"UvScale", T::UvScale}});
}

// Two parallel families, the selections and the shapes, each with a common base and a poly and a
// bezier variant. Each base is registered before its variants, so it is already known when they
// name it as their parent; a new variant belongs after its base.
void RegisterPointShapes(Reflection::ModuleBuilder& module) {
  module.Component<PKComplexShapeSelection, VornEngine::ScriptBehaviour>(kNamespace, "PKComplexShapeSelection");
  module.Component<PKPolyShapeSelection, PKComplexShapeSelection>(kNamespace, "PKPolyShapeSelection");
  module.Component<PKBezierShapeSelection, PKComplexShapeSelection>(kNamespace, "PKBezierShapeSelection");
  module.Component<PKComplexShape, VornEngine::ScriptBehaviour>(kNamespace, "PKComplexShape");
  module.Component<PKPolyShape, PKComplexShape>(kNamespace, "PKPolyShape");
  module.Component<PKBezierShape, PKComplexShape>(kNamespace, "PKBezierShape");
}

// The handle's release must reach the 2D UV view before the view's own release step in the same frame, so that the
// view still converts the change from handle units: the handle runs first.
void RegisterUVEditorComponents(Reflection::ModuleBuilder& module) {
  // A lower priority runs earlier. CustomUVEditor below passes no priority of its own, so the
  // order between the two rests on this negative value.
  module.Component<UVResizeHandle, VornEngine::ScriptBehaviour>(kNamespace, "UVResizeHandle",
                                                                {.executionPriority = -10});
  // Each field is registered under a string beside its member pointer. The compiler checks only
  // the pointer: after a member is renamed the old string still stands, and anything that looks
  // the field up by name goes on using that string.
  module.Component<CustomUVEditor, VornEngine::ScriptBehaviour>(kNamespace, "CustomUVEditor")
      .Field("renderingCamera", &CustomUVEditor::renderingCamera)
      .Field("graph", &CustomUVEditor::graph)
      .Field("UVEditorTexturePreview", &CustomUVEditor::UVEditorTexturePreview)
      .Field("uvResizeHandle", &CustomUVEditor::uvResizeHandle)
      .Field("UvEditorDetailsModal", &CustomUVEditor::UvEditorDetailsModal)
      .Field("UvEditorDetailsTexture", &CustomUVEditor::UvEditorDetailsTexture)
      .Field("UvEditorTextures", &CustomUVEditor::UvEditorTextures)
      .Field("uvRawImage", &CustomUVEditor::uvRawImage)
      .Field("uvEditorPanel", &CustomUVEditor::uvEditorPanel)
      .Field("uvCanvas", &CustomUVEditor::uvCanvas)
      .Field("ShowUvEditorButtonImage", &CustomUVEditor::ShowUvEditorButtonImage)
      .Field("ShowUvEditorButtonText", &CustomUVEditor::ShowUvEditorButtonText)
      .Field("FullUI", &CustomUVEditor::FullUI)
      .Field("MinUI", &CustomUVEditor::MinUI)
      .Field("SceneGizmo", &CustomUVEditor::SceneGizmo);
  module.Component<CameraRenderRelay, VornEngine::ScriptBehaviour>(kNamespace, "CameraRenderRelay");
  CustomUVEditorBuilder::RegisterSprites();
}

}  // namespace

// Call this before anything looks up a mesh type by name. The guard is a plain static bool without
// a lock, so the first call must not race with another.
void RegisterMeshTypes() {
  static bool registered = false;
  // The flag is set before any work starts, so a call that comes back here during the
  // registrations below returns at once instead of recursing. It also means that a first call cut
  // short by an exception is not repeated by a later one.
  if (std::exchange(registered, true)) return;
  // The libraries are registered from the platform upwards, then the application's own modules,
  // and all of them before this module adds types that build on theirs.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvSL::RegisterSerializerBaseTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.PlykitIntegration");
  // The interfaces go first because RegisterMeshComponent names them in its Implements calls.
  module.Interface<IMaterialEditor>(kNamespace, "IMaterialEditor");
  module.Interface<IAutoUVEditor>(kNamespace, "IAutoUVEditor");
  module.Interface<IManualUVEditor>(kNamespace, "IManualUVEditor");
  RegisterAutoUnwrapSettings(module);
  RegisterMeshComponent(module);
  RegisterShapeType(module);
  RegisterPointShapes(module);
  RegisterUVEditorComponents(module);
  // Takes no module, unlike the helpers above, and runs last, when PKPolyShape and the other point
  // shapes are already registered.
  RegisterPKPolyShapeRecordCopiers();
}

}  // namespace Arbelt::PlykitIntegration
