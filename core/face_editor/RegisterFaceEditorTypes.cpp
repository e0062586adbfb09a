/*
 * Registers the face editor's types with the reflection registry, once per process. The modules it
 * builds on are registered first, then its own interface and components are added to a module
 * obtained by name. The types sit in the "Arbelt.QvCommon" module although their namespace is
 * "MeshTools", so the two strings differ on purpose of lookup and must not be merged.
 */
#include "core/face_editor/RegisterFaceEditorTypes.h"

#include <typeindex>
#include <utility>

#include "core/RegisterCoreTypes.h"
#include "core/face_editor/DrawNormals.h"
#include "core/face_editor/EditableMesh.h"
#include "core/face_editor/FaceSelection.h"
#include "core/face_editor/IMeshEditor.h"
#include "core/face_editor/MeshEditor.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "scene_view/RegisterSceneViewTypes.h"

namespace MeshTools {

void RegisterFaceEditorTypes() {
  static bool registered = false;
  // The flag is set before the calls below rather than after them, so a nested call made while
  // they run returns at once instead of recursing.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  constexpr const char* kNamespace = "MeshTools";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  module.Interface<IMeshEditor>(kNamespace, "IMeshEditor");
  module.Component<FaceSelection, VornEngine::ScriptBehaviour>(
      kNamespace, "FaceSelection",
      {.requiredComponents = {std::type_index(typeid(VornEngine::MeshFilter)),
                              std::type_index(typeid(VornEngine::MeshRenderer))}});
  module.Component<EditableMesh, VornEngine::ScriptBehaviour>(kNamespace, "EditableMesh");
  // Each field pairs a registered name with a member pointer, so renaming the member in C++ leaves
  // the registered name as it is.
  module.Component<DrawNormals, VornEngine::ScriptBehaviour>(kNamespace, "DrawNormals")
      .Field("Color", &DrawNormals::Color)
      .Field("Length", &DrawNormals::Length)
      .Field("Show", &DrawNormals::Show);
  module.Component<MeshEditor, Arbelt::QvCommon::SceneComponentExtension>(kNamespace, "MeshEditor");
}

}  // namespace MeshTools
