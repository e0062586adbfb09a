/*
 * Drives the editor's undo service through two components on one object. A menu item calls the
 * menu component, which forwards to the example component, and that one works on the editor it
 * resolved in its first frame. While either link is missing, the operations do nothing and the
 * undo and redo queries answer false. Creating an object is done here; the selection edits are
 * passed to shared helper functions.
 */
#include "samples/editor_examples/UndoRedoExample.h"

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/KnownAssemblies.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SelectionUndoCommands.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IRuntimeUndo;
using VornEngine::Debug;

namespace {
// Names the module twice, in the registration and when the scene adds it to the known modules, so
// both refer to the same declarations.
constexpr const char* kUndoModule = "Samples.UndoRedoExample";
}  // namespace

void UndoRedoExample::OnFirstFrame() {
  // Resolved in the first frame, not when the component is added; until then the commands below
  // find no editor and return.
  m_editor = IOC::Resolve<Arbelt::QvCommon::IQvStudio>();
  IRuntimeUndo* undo = UndoService();
  if (!undo) return;
  // The handlers hold nothing of the example, so they may outlive it: they log around every undo and redo of the
  // editor for as long as its undo service lives.
  undo->BeforeUndo().Subscribe([] { Debug::Log("On Before Undo"); });
  undo->UndoCompleted().Subscribe([] { Debug::Log("On Undo Completed"); });
  undo->BeforeRedo().Subscribe([] { Debug::Log("On Before Redo"); });
  undo->RedoCompleted().Subscribe([] { Debug::Log("On Redo Completed"); });
}

// Fetched from the editor on each call and not stored, so the commands follow the editor if its
// current service changes.
IRuntimeUndo* UndoRedoExample::UndoService() const { return m_editor ? m_editor->Undo() : nullptr; }

bool UndoRedoExample::CanUndo() const {
  IRuntimeUndo* undo = UndoService();
  // The null test comes first, so a missing service reads as nothing to undo.
  return undo && undo->CanUndo();
}

bool UndoRedoExample::CanRedo() const {
  IRuntimeUndo* undo = UndoService();
  return undo && undo->CanRedo();
}

void UndoRedoExample::Undo() {
  // Does not ask CanUndo itself; that check is a separate method, which the menu registers for the
  // same item.
  if (IRuntimeUndo* undo = UndoService()) undo->Undo();
}

void UndoRedoExample::Redo() {
  if (IRuntimeUndo* undo = UndoService()) undo->Redo();
}

void UndoRedoExample::CreateObject() {
  // Tested before the sphere is made, so that without an editor no object is left in the scene
  // that the undo service knows nothing of.
  if (!m_editor) return;
  VornEngine::SceneObject* sphere = CreatePrimitive(PrimitiveShape::Sphere);
  sphere->AddComponent<ExposeToEditor>();
  // Registered last, when the sphere already carries its ExposeToEditor component. The call takes
  // a list, here with one object.
  m_editor->RegisterCreatedObjects({sphere}, true);
}

void UndoRedoExample::DestroySelectedObjects() {
  // The helper takes the editor by reference, so the null case has to be ruled out here; the three
  // commands below do the same.
  if (m_editor) DestroySelection(*m_editor);
}

void UndoRedoExample::AddComponent() {
  if (m_editor) AddBoxColliders(*m_editor);
}

void UndoRedoExample::DestroyComponents() {
  if (m_editor) DestroyBoxColliders(*m_editor);
}

void UndoRedoExample::CreateGenericRecord() {
  if (m_editor) RenameSelectionToIdentifiers(*m_editor);
}

// Asks for the editor's selection directly and not through m_example, so the answer does not
// depend on this component's first frame.
bool UndoRedoExampleMenu::HasSelection() const { return EditorHasSelection(); }

// Looks on the menu's own object, where the required component puts the example. Until this has
// run, the forwarding methods find an empty reference and do nothing.
void UndoRedoExampleMenu::OnFirstFrame() { m_example = SceneObject()->GetComponent<UndoRedoExample>(); }

void RegisterUndoRedoExample() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene25";
  using VornEngine::ScriptBehaviour;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kUndoModule);
  module.Component<UndoRedoExample, ScriptBehaviour>(kNamespace, "UndoRedoExample");
  using Menu = UndoRedoExampleMenu;
  // An item with a check is registered as two methods under one path: the one marked true decides
  // whether the item is enabled, the other does the work. The two paths must stay identical, or
  // the check no longer belongs to its command. HasSelection is registered under four names, one
  // for each selection command; Create Object has no check.
  module
      .Component<Menu, ScriptBehaviour>(kNamespace, "UndoRedoExampleMenu",
                                        {.requiredComponents = {typeid(UndoRedoExample)}})
      .Attribute(ExampleMenuDefinition())
      .Method("CanUndo", &Menu::CanUndo, ExampleMenuCommand("Example/Undo", true))
      .Method("Undo", &Menu::Undo, ExampleMenuCommand("Example/Undo"))
      .Method("CanRedo", &Menu::CanRedo, ExampleMenuCommand("Example/Redo", true))
      .Method("Redo", &Menu::Redo, ExampleMenuCommand("Example/Redo"))
      .Method("CreateObject", &Menu::CreateObject, ExampleMenuCommand("Example/Create Object"))
      .Method("CanDestroySelectedObjects", &Menu::HasSelection,
              ExampleMenuCommand("Example/Destroy Selected Objects", true))
      .Method("DestroySelectedObjects", &Menu::DestroySelectedObjects,
              ExampleMenuCommand("Example/Destroy Selected Objects"))
      .Method("CanAddComponent", &Menu::HasSelection, ExampleMenuCommand("Example/Add Component", true))
      .Method("AddComponent", &Menu::AddComponent, ExampleMenuCommand("Example/Add Component"))
      .Method("CanDestroyComponents", &Menu::HasSelection, ExampleMenuCommand("Example/Destroy Components", true))
      .Method("DestroyComponents", &Menu::DestroyComponents, ExampleMenuCommand("Example/Destroy Components"))
      .Method("CanCreateGenericRecord", &Menu::HasSelection,
              ExampleMenuCommand("Example/Create Generic Record (Set Object Name)", true))
      .Method("CreateGenericRecord", &Menu::CreateGenericRecord,
              ExampleMenuCommand("Example/Create Generic Record (Set Object Name)"));
}

void BuildUndoRedoExampleScene() {
  // Has to precede the scene build, since the editor's menus come from the modules it knows.
  Arbelt::QvCommon::KnownAssemblies::Add(kUndoModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // Added alone: the example comes with it, as the menu requires.
  BuildEditorExampleScene(options).AddComponent<UndoRedoExampleMenu>();
}

}  // namespace Tavrin::Samples
