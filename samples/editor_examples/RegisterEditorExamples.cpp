/*
 * Registers the reflected types that the editor examples use, once per process. Most of the
 * editor's own libraries come first, from the shell to the terrain tools; the examples follow,
 * with the modelling tools and the animation types placed among them ahead of the tool examples.
 * Single components are declared here one by one in the module "Samples.EditorExamples", while
 * larger groups are left to Register functions of their own. Each declaration ties a C++ class and
 * its base to the namespace and name it is registered under.
 */
#include "samples/editor_examples/RegisterEditorExamples.h"

#include <utility>

#include "animation/RegisterAnimationTypes.h"
#include "core/face_editor/RegisterFaceEditorTypes.h"
#include "dialogs/RegisterDialogsTypes.h"
#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "phone_layout/RegisterPhoneLayoutTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/AppearanceExamples.h"
#include "samples/editor_examples/BeforeSaveSceneExample.h"
#include "samples/editor_examples/ConsoleFilteringExample.h"
#include "samples/editor_examples/ContextMenuExamples.h"
#include "samples/editor_examples/DemoAssetLibrary.h"
#include "samples/editor_examples/FolderAndAssetExamples.h"
#include "samples/editor_examples/ImportDefaultAssetsExample.h"
#include "samples/editor_examples/CreatePreviewExample.h"
#include "samples/editor_examples/CallbackProjectRegistration.h"
#include "samples/editor_examples/ShowPreviewsExample.h"
#include "samples/editor_examples/SceneParametersOverrideExample.h"
#include "samples/editor_examples/SceneViewReplacementExample.h"
#include "samples/editor_examples/ViewOverrideExamples.h"
#include "samples/editor_examples/CustomInspectorSelectionExample.h"
#include "samples/editor_examples/CustomWindowExamples.h"
#include "samples/editor_examples/CustomHandleExample.h"
#include "samples/editor_examples/DragAndDropExamples.h"
#include "samples/editor_examples/HandleDragEventExample.h"
#include "samples/editor_examples/HandlesDemo.h"
#include "samples/editor_examples/OverrideSelectionBehaviourExample.h"
#include "samples/editor_examples/PreventFolderRemovalExample.h"
#include "samples/editor_examples/RaiseMouseOverExample.h"
#include "samples/editor_examples/ExampleLayout.h"
#include "samples/editor_examples/ExampleWindowRegistration.h"
#include "samples/editor_examples/LayoutExamples.h"
#include "samples/editor_examples/LayoutStorageExample.h"
#include "samples/editor_examples/MenuExamples.h"
#include "samples/editor_examples/MobileLayoutExamples.h"
#include "samples/editor_examples/PhoneScreen.h"
#include "samples/editor_examples/ProjectExamples.h"
#include "samples/editor_examples/ProjectServiceRegistration.h"
#include "samples/editor_examples/PromptInput.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SceneExamples.h"
#include "samples/editor_examples/SceneLayerExamples.h"
#include "samples/editor_examples/WindowManagementExample.h"
#include "samples/editor_examples/UndoRedoExample.h"
#include "samples/editor_examples/ObjectLifecycleExample.h"
#include "samples/editor_examples/LockAxisExample.h"
#include "samples/editor_examples/SelectionExample.h"
#include "samples/editor_examples/ToolsExample.h"
#include "samples/editor_examples/SelectDisplayFieldsExample.h"
#include "samples/editor_examples/SetKnownGameObjectsExample.h"
#include "samples/editor_examples/PlykitDemo.h"
#include "samples/editor_examples/TerrainEditorDemo.h"
#include "samples/editor_examples/ToolExampleScenes.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "samples/editor_examples/UtilityDemos.h"
#include "inspector/IComponentDescriptor.h"
#include "samples/ui_controls/RegisterUIControlsSamples.h"
#include "serializer/RegisterSerializerTypes.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "terrain/TerrainEditor.h"

namespace Tavrin::Samples {

void RegisterEditorExamples() {
  static bool registered = false;
  // std::exchange raises the flag and returns its old value: the first call reads false and goes
  // on, the second reads true and returns. The flag is up before any registration starts, so a
  // call made from inside one of the functions below would return at once, and a run ended by an
  // exception is not repeated by a later call. It is a plain bool without synchronisation, so two
  // threads must not call this at the same time.
  if (std::exchange(registered, true)) return;
  // The library types go in ahead of the examples, whose declarations name library classes such as
  // EditorExtension and LayoutExtension as their bases.
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::DaRevadi::RegisterDialogsTypes();
  Arbelt::DaRevadi::RegisterEditorShellDialogWindowsTypes();
  Arbelt::DaRevadi::RegisterPhoneLayoutTypes();
  // The Editor scene's store reads and writes through the record model, and its type table names the editable
  // mesh, the poly shape and the material palette, which live above it.
  Arbelt::QvSL::RegisterSerializerTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  MeshTools::RegisterFaceEditorTypes();
  // Only the base types of the modelling tools; the tools themselves are registered further down
  // by RegisterModellingToolTypes.
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  // The Editor scene carries the terrain tools.
  Arbelt::QvTerrain::RegisterTerrainEditorTypes();
  // This handle serves the declarations written out in this function. It is not passed to the
  // Register functions called between them, which take no arguments.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.EditorExamples");
  // The template arguments are the class and its base, the strings the registered namespace and
  // name. The base has to agree with the class definition, so a change of base in the header needs
  // the same change here.
  module.Component<ProjectServiceRegistration, VornEngine::ScriptBehaviour>("Tavrin.Samples",
                                                                           "ProjectServiceRegistration");
  module.Component<ExampleLayout, Arbelt::DaRevadi::LayoutExtension>("Tavrin.Samples", "ExampleLayout");
  // A data asset and not a component of a scene object, though declared by the same call.
  // CreateSampleProjectService creates one and moves each store into it once the store's last user
  // has let go, so that the store's objects outlive the scene that used them.
  module.Component<RetiredSampleStores, VornEngine::DataAsset>("Tavrin.Samples", "RetiredSampleStores");
  module.Component<PhoneUIScale, Arbelt::QvCommon::EditorExtension>("Tavrin.Samples", "PhoneUIScale");
  using Arbelt::QvCommon::EditorExtension;
  module.Component<BeforeSaveSceneExample, EditorExtension>("Arbelt.DaRevadi", "BeforeSaveSceneExample");
  module.Component<ConsoleFilteringExample, EditorExtension>("Arbelt.DaRevadi", "ConsoleFilteringExample");
  module.Component<ImportDefaultAssetsExample, EditorExtension>("Arbelt.DaRevadi.Demo", "ImportDefaultAssetsExample");
  RegisterDemoAssetLibrary();
  // The registered namespace need not follow the C++ one: this class belongs to Tavrin::Samples
  // but is registered under "Arbelt.DaRevadi". A lookup by name has to use the string.
  module.Component<RaiseMouseOverExample, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi", "RaiseMouseOverExample");
  module.Component<PreventFolderRemovalExample, EditorExtension>("Arbelt.DaRevadi.Demo",
                                                                 "PreventFolderRemovalExample");
  // The base changes with the kind of example: SceneComponentExtension here and in the next
  // declaration, RuntimeWindowExtension in the one after, where the components around them use
  // EditorExtension or ScriptBehaviour.
  module.Component<HandleDragEventExample, Arbelt::QvCommon::SceneComponentExtension>("Arbelt.DaRevadi.Demo",
                                                                                     "HandleDragEventExample");
  module.Component<OverrideSelectionBehaviourExample, Arbelt::QvCommon::SceneComponentExtension>(
      "Arbelt.DaRevadi", "OverrideSelectionBehaviourExample");
  module.Component<CustomInspectorSelectionExample, Arbelt::DaRevadi::RuntimeWindowExtension>(
      "Arbelt.DaRevadi.Demo", "CustomInspectorSelectionExample");
  // The enumerators are listed by hand, each name beside its value, so one added to FieldGroup has
  // to be added here too before it is registered.
  module.Enum<FieldGroup>("Arbelt.DaRevadi.Demo", "FieldGroup",
                          {{"Group1", FieldGroup::Group1}, {"Group2", FieldGroup::Group2}});
  // Each field is declared by a name and a member pointer. The name is a string of its own, so
  // renaming the member breaks the build at the pointer but leaves the registered name as it was.
  module.Component<SelectDisplayFieldsBehaviour, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Demo",
                                                                             "SelectDisplayFieldsBehaviour")
      .Field("Group", &SelectDisplayFieldsBehaviour::Group)
      .Field("Field1", &SelectDisplayFieldsBehaviour::Field1)
      .Field("Field2", &SelectDisplayFieldsBehaviour::Field2);
  // Found by the inspector's descriptor table through its contract.
  module.Class<SelectDisplayFieldsDescriptor>("Arbelt.DaRevadi.Demo", "SelectDisplayFieldsDescriptor")
      .Implements<Arbelt::DaRevadi::IComponentDescriptor>();
  module.Component<SetKnownGameObjectsExample, EditorExtension>("Arbelt.DaRevadi.Demo", "SetKnownGameObjectsExample");
  module.Component<CreatePreviewExample, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Demo", "CreatePreviewExample");
  module.Component<ShowPreviewsExample, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Demo", "ShowPreviewsExample");
  module.Component<SceneParametersOverrideExample, EditorExtension>("Arbelt.DaRevadi.Demo",
                                                                    "SceneParametersOverrideExample");
  // The base is the view implementation itself, here and in the next two declarations, so each of
  // these classes can be used wherever that view is expected. The two classes after them, whose
  // names start with Register, are ordinary editor extensions.
  module.Component<HierarchyViewOverrideExample, Arbelt::DaRevadi::HierarchyViewImpl>("Arbelt.DaRevadi.Demo",
                                                                                     "HierarchyViewOverrideExample");
  module.Component<ProjectFolderViewOverrideExample, Arbelt::DaRevadi::ProjectFolderViewImpl>(
      "Arbelt.DaRevadi.Demo", "ProjectFolderViewOverrideExample");
  module.Component<ProjectTreeViewOverrideExample, Arbelt::DaRevadi::ProjectTreeViewImpl>(
      "Arbelt.DaRevadi.Demo", "ProjectTreeViewOverrideExample");
  module.Component<RegisterHierarchyViewOverrideExample, EditorExtension>("Arbelt.DaRevadi.Demo",
                                                                          "RegisterHierarchyViewOverrideExample");
  module.Component<RegisterProjectViewOverrideExample, EditorExtension>("Arbelt.DaRevadi.Demo",
                                                                        "RegisterProjectViewOverrideExample");
  // Found by the view's and the view model's ReplaceWith through the type registry.
  module.Component<SceneViewOverrideExample, Arbelt::DaRevadi::Views::SceneView>("Arbelt.DaRevadi.Demo",
                                                                                 "SceneViewOverrideExample");
  module.Component<SceneViewModelOverrideExample, Arbelt::DaRevadi::ViewModels::SceneViewModel>(
      "Arbelt.DaRevadi.Demo", "SceneViewModelOverrideExample");
  module.Component<ReplaceSceneViewAndViewModelExample, Arbelt::DaRevadi::RuntimeWindowExtension>(
      "Arbelt.DaRevadi.Demo", "ReplaceSceneViewAndViewModelExample");
  module.Component<CallbackProjectRegistration, VornEngine::ScriptBehaviour>("Tavrin.Samples",
                                                                             "CallbackProjectRegistration");
  // PromptInput::CreateTemplate adds this component to the dialog content that the window manager
  // instantiates for each prompt.
  module.Component<PromptInput, VornEngine::ScriptBehaviour>("Tavrin.Samples", "PromptInput");
  // Opens a module of its own, "Samples.ProjectExamples", and adds it to the known assemblies,
  // which its menu commands depend on. The types it declares are therefore not in the module
  // opened above.
  RegisterProjectExamples();
  RegisterSceneExamples();
  RegisterFolderAndAssetExamples();
  RegisterMenuExamples();
  RegisterWindowManagementExample();
  // The custom window's label binds through the list samples' text binding.
  RegisterUIControlsSamples();
  RegisterExampleWindowRegistration();
  RegisterCustomWindowExamples();
  RegisterLayoutExamples();
  RegisterLayoutStorageExample();
  RegisterAppearanceExamples();
  RegisterMobileLayoutExamples();
  // Stands after RegisterTerrainEditorTypes, so the terrain library's types are already registered
  // when the demo's field is declared.
  module.Component<TerrainEditorDemo, VornEngine::ScriptBehaviour>("Arbelt.QvTerrain", "TerrainEditorDemo")
      .Field("m_terrainEditor", &TerrainEditorDemo::m_terrainEditor);
  RegisterUtilityDemos();
  // The matching base types were registered near the top, so base comes before tool. Keep this
  // call and the next ahead of RegisterToolExamples when reordering the list.
  Arbelt::DeDudaziv::RegisterModellingToolTypes();
  Arbelt::QvCommon::RegisterAnimationTypes();
  RegisterToolExamples();
  module.Component<PlykitWithTransformHandlesDemo, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv",
                                                                               "PlykitWithTransformHandlesDemo")
      .Field("m_createStairButton", &PlykitWithTransformHandlesDemo::m_createStairButton)
      .Field("m_createPolyShapeButton", &PlykitWithTransformHandlesDemo::m_createPolyShapeButton);
  // The one declaration in this function that passes options. The designated initialiser names the
  // execution priority alone, so any other option keeps its default.
  module.Component<DemoEditor, VornEngine::ScriptBehaviour>("Arbelt.QvHandles.Demo", "DemoEditor",
                                                           {.executionPriority = -10});
  module.Component<SensitivityDemoExtension, Arbelt::DaRevadi::RuntimeWindowExtension>("Tavrin.Samples",
                                                                                       "SensitivityDemoExtension");
  // The remaining examples register themselves through one function each. A new one needs its
  // header included above and its call added to this list, or this function leaves its types
  // unregistered.
  RegisterUndoRedoExample();
  RegisterObjectLifecycleExample();
  RegisterToolsExample();
  RegisterSelectionExample();
  RegisterLockAxisExample();
  RegisterSceneLayerExamples();
  RegisterCustomHandleExamples();
  RegisterContextMenuExamples();
  RegisterDragAndDropExamples();
}

}  // namespace Tavrin::Samples
