/*
 * Describes the editable-object marker, the registry component that tracks such markers and the
 * enum that selects how their bounds are found. Data members are bound directly, while values that
 * need code to read or write go through accessors or small lambdas. The interface of the object
 * registry is entered ahead of the component that declares it as implemented.
 */
#include "core/RegisterObjectRegistryTypes.h"

#include "core/BoundsType.h"
#include "core/ExposeToEditor.h"
#include "core/IRuntimeObjects.h"
#include "core/RuntimeObjects.h"
#include "core/UndoPlaceholder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tags.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvCommon {

void RegisterObjectRegistryTypes() {
  // The same text serves as module name and as namespace of every type entered below.
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Arbelt.QvCommon");

  // RegisterRuntimeTypes registers this same tag constant, but first asks whether it is there
  // already.
  VornEngine::Tags::Register(ExposeToEditor::HierarchyRootTag);

  // Each pair gives an enumerator the name it is known by in the registry, so a new bounds kind
  // needs a pair here as well as a case in RuntimeObjects::TryToAddColliders, which switches over
  // these values.
  module.Enum<BoundsType>(kNamespace, "BoundsType",
                          {{"Any", BoundsType::Any},
                           {"Mesh", BoundsType::Mesh},
                           {"SkinnedMesh", BoundsType::SkinnedMesh},
                           {"Custom", BoundsType::Custom},
                           {"None", BoundsType::None},
                           {"Sprite", BoundsType::Sprite},
                           {"RectTransform", BoundsType::RectTransform}});

  module.Component<UndoPlaceholder, VornEngine::DataAsset>(kNamespace, "UndoPlaceholder");
  // The Field entries point straight at public members, so writing one runs no setter.
  // MarkAsDestroyed goes through SetMarkAsDestroyed instead. ActiveSelf and ActiveInHierarchy have
  // only getters, which ask the scene object on each read and keep no copy in the marker.
  module.Component<ExposeToEditor, VornEngine::ScriptBehaviour>(kNamespace, "ExposeToEditor")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Field("BoundsObject", &ExposeToEditor::BoundsObject)
      .Field("BoundsType", &ExposeToEditor::BoundsType)
      .Field("CustomBounds", &ExposeToEditor::CustomBounds)
      .Field("CanTransform", &ExposeToEditor::CanTransform)
      .Field("CanInspect", &ExposeToEditor::CanInspect)
      .Field("CanDuplicate", &ExposeToEditor::CanDuplicate)
      .Field("CanDelete", &ExposeToEditor::CanDelete)
      .Field("CanRename", &ExposeToEditor::CanRename)
      .Field("CanCreatePrefab", &ExposeToEditor::CanCreatePrefab)
      .Field("ShowSelectionGizmo", &ExposeToEditor::ShowSelectionGizmo)
      .Field("CanSelect", &ExposeToEditor::CanSelect)
      .Field("CanSnap", &ExposeToEditor::CanSnap)
      .Field("AddColliders", &ExposeToEditor::AddColliders)
      .Property("MarkAsDestroyed", &ExposeToEditor::MarkAsDestroyed, &ExposeToEditor::SetMarkAsDestroyed)
      // Read by the hierarchy rows' bindings, whose notices the object raises when it is enabled or disabled.
      .Property("ActiveSelf", [](const ExposeToEditor& exposed) { return exposed.SceneObject()->ActiveSelf(); })
      .Property("ActiveInHierarchy",
                [](const ExposeToEditor& exposed) { return exposed.SceneObject()->ActiveInHierarchy(); })
      // The rename step's setter: hide flags do not stop it.
      .Property(
          "Name", [](const ExposeToEditor& exposed) { return exposed.Name(); },
          [](ExposeToEditor& exposed, const std::string& name) { exposed.SetName(name, true); });
  module.Interface<IRuntimeObjects>(kNamespace, "IRuntimeObjects");
  // The interface named in Implements is the one entered just above; keep that order when adding
  // further services.
  module.Component<RuntimeObjects, VornEngine::ScriptBehaviour>(kNamespace, "RuntimeObjects")
      .Implements<IRuntimeObjects>();
}

}  // namespace Arbelt::QvCommon
