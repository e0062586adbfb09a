/*
 * Logs what happens to the editor's objects and offers menu commands that make such things happen.
 * ObjectLifecycleExample subscribes to the object events on its first frame and lets go of them
 * when destroyed, while the menu's commands resolve the editor at each call and work on the
 * current selection. The two never call each other: a command changes an object, and the log lines
 * come from the events the editor raises. The Edit and Selection commands are each registered
 * beside a check with the same path.
 */
#include "samples/editor_examples/ObjectLifecycleExample.h"

#include <any>
#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeUndo.h"
#include "core/KnownAssemblies.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SelectionUndoCommands.h"
#include "samples/editor_examples/ToolExampleObjects.h"
#include "ui_controls/MenuCommandAttribute.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IQvE;
using Arbelt::QvCommon::IRuntimeUndo;
using Arbelt::QvCommon::Record;
using VornEngine::Debug;

namespace {

// Used for the registration and for KnownAssemblies::Add, which have to name the same module.
constexpr const char* kLifecycleModule = "Samples.ObjectLifecycleExample";

// Takes null so that handlers can pass on what an event gives them: a parent change with no
// previous parent logs "from null".
std::string NameOf(const ExposeToEditor* marker) { return marker ? marker->SceneObject()->Name() : "null"; }

// The short class name the engine's type table gives the component.
std::string TypeNameOf(const VornEngine::Component* component) {
  return component ? component->TypeInfo().ShortName() : std::string();
}

// Null both without an editor and without a history, so callers test a single pointer.
IRuntimeUndo* EditorUndo() {
  auto* editor = IOC::Resolve<IQvE>();
  return editor ? editor->Undo() : nullptr;
}

// Runs the command over the resolved editor, when there is one.
template <class Command>
void WithEditor(Command command) {
  // Without an editor the command is dropped without a message. Commands get a reference and need
  // no null check of their own.
  if (auto* editor = IOC::Resolve<IQvE>()) command(*editor);
}

// Both casts need the exact stored type, or they throw: the target must be a Ref to a SceneObject,
// not a raw pointer, and the state a bool, as SetActive records them. An empty reference returns
// false and changes nothing.
bool ApplyActive(Record& record, const std::any& active) {
  auto object = std::any_cast<VornEngine::Ref<VornEngine::SceneObject>>(record.Target());
  if (!object) return false;
  object->SetActive(std::any_cast<bool>(active));
  return true;
}

// The second flag is hide, the first validate. A path of one part, such as "MenuFile", names a
// whole menu instead of an item in it.
Reflection::MemberOptions HideCommand(std::string path) {
  return {.attributes = {std::make_shared<Arbelt::UIControls::MenuCommandAttribute>(
              std::move(path), false, true, Arbelt::UIControls::MenuCommandAttribute::kDefaultPriority, false)}};
}

}  // namespace

// Without the object service there are no subscriptions, and the example logs nothing.
void ObjectLifecycleExample::OnFirstFrame() {
  m_editor = IOC::Resolve<IQvE>();
  Arbelt::QvCommon::IRuntimeObjects* objects = m_editor ? m_editor->Object() : nullptr;
  if (!objects) return;
  // Builds a handler for events that pass only the marker. It keeps the suffix as a bare pointer,
  // so the suffix must outlive the subscription; string literals do.
  const auto line = [](const char* suffix) {
    return [suffix](ExposeToEditor* marker) { Debug::Log(NameOf(marker) + suffix); };
  };
  // Each subscription has its own slot, 0 to 12, so m_connections needs at least 13 entries. A
  // repeated index would overwrite an earlier connection, and a new event needs a new slot.
  m_connections[0] = (objects->Awaked().Subscribe(line(" Awaked")));
  m_connections[1] = (objects->Enabled().Subscribe(line(" Enabled")));
  m_connections[2] = (objects->Started().Subscribe(line(" Started")));
  m_connections[3] = (objects->Disabled().Subscribe(line(" Disabled")));
  m_connections[4] = (objects->Destroying().Subscribe(line(" Destroying")));
  m_connections[5] = (objects->Destroyed().Subscribe(line(" Destroyed")));
  m_connections[6] = (objects->MarkAsDestroyedChanging().Subscribe(line(" Mark As Destroyed Changing")));
  // The mark can be set or taken back, so the handler logs its present value; a null marker logs
  // "False".
  m_connections[7] = (objects->MarkAsDestroyedChanged().Subscribe([](ExposeToEditor* marker) {
    Debug::LogFormat("{0} Mark As Destroyed: {1}", NameOf(marker),
                     marker && marker->MarkAsDestroyed() ? "True" : "False");
  }));
  // The event passes no old name: the line shows the name the object has when the handler runs.
  m_connections[8] = (objects->NameChanged().Subscribe(
      [](ExposeToEditor* marker) { Debug::Log("name changed to " + NameOf(marker)); }));
  m_connections[9] = (
      objects->ParentChanged().Subscribe([](ExposeToEditor* marker, ExposeToEditor* from, ExposeToEditor* to) {
        Debug::Log(NameOf(marker) + " Parent Changed from " + NameOf(from) + " to " + NameOf(to) + " ");
      }));
  m_connections[10] = (objects->TransformChanged().Subscribe(line(" transform changed")));
  m_connections[11] = (
      objects->ComponentAdded().Subscribe([](ExposeToEditor* marker, VornEngine::Component* component) {
        Debug::Log(TypeNameOf(component) + " added to " + NameOf(marker));
      }));
  m_connections[12] = (
      objects->ComponentDestroyed().Subscribe([](ExposeToEditor* marker, VornEngine::Component* component) {
        Debug::Log(TypeNameOf(component) + " destroyed on " + NameOf(marker));
      }));
}

// The handlers hold no pointer to this component and would not notice its end; resetting the
// connections is what stops the log lines.
void ObjectLifecycleExample::OnDestroy() {
  for (VornEngine::ScopedConnection& connection : m_connections) connection.Reset();
  m_editor = nullptr;
}

bool ObjectLifecycleExampleMenu::CanUndo() const {
  IRuntimeUndo* undo = EditorUndo();
  return undo && undo->CanUndo();
}

void ObjectLifecycleExampleMenu::Undo() {
  if (IRuntimeUndo* undo = EditorUndo()) undo->Undo();
}

bool ObjectLifecycleExampleMenu::CanRedo() const {
  IRuntimeUndo* undo = EditorUndo();
  return undo && undo->CanRedo();
}

void ObjectLifecycleExampleMenu::Redo() {
  if (IRuntimeUndo* undo = EditorUndo()) undo->Redo();
}

// Serves as the check for six commands, from Activate to Set Random Name.
bool ObjectLifecycleExampleMenu::HasSelection() const { return EditorHasSelection(); }

// Records and applies the new state for the whole selection. Without an undo history it returns
// before touching an object, so no change is made that could not be undone.
void ObjectLifecycleExampleMenu::SetActive(bool active) {
  WithEditor([active](IQvE& editor) {
    IRuntimeUndo* undo = editor.Undo();
    if (!undo) return;
    // One record group for the selection, so a single undo step covers it. With A active and B
    // inactive, Activate stores new and old states true, true for A and true, false for B; undoing
    // leaves A active and B inactive.
    undo->BeginRecord();
    for (VornEngine::SceneObject* object : SelectedSceneObjects(editor)) {
      // The state before, so that undoing "Activate" of an object that was already active leaves it active.
      undo->CreateRecord(VornEngine::Ref<VornEngine::SceneObject>(object), active, object->ActiveSelf(),
                         [](Record& record) { return ApplyActive(record, record.NewState()); },
                         [](Record& record) { return ApplyActive(record, record.OldState()); });
      // Comes after CreateRecord, whose arguments read ActiveSelf: changed earlier, the old state
      // would equal the new one and undo would do nothing.
      object->SetActive(active);
    }
    undo->EndRecord();
  });
}

// This command and the three below pass functions that take the editor by reference, so the work
// itself is shared code outside this class.
void ObjectLifecycleExampleMenu::Destroy() { WithEditor(DestroySelection); }
void ObjectLifecycleExampleMenu::AddBoxCollider() { WithEditor(AddBoxColliders); }
void ObjectLifecycleExampleMenu::DestroyBoxCollider() { WithEditor(DestroyBoxColliders); }
void ObjectLifecycleExampleMenu::SetRandomName() { WithEditor(RenameSelectionToIdentifiers); }

void RegisterObjectLifecycleExample() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene24";
  using VornEngine::ScriptBehaviour;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kLifecycleModule);
  module.Component<ObjectLifecycleExample, ScriptBehaviour>(kNamespace, "ObjectLifecycleExample");
  using Menu = ObjectLifecycleExampleMenu;
  // One C++ method may be registered under several names: HasSelection stands behind six checks
  // and HideMenu behind four hidden menus. Each check must repeat its command's path exactly, as
  // the path is what pairs them.
  module.Component<Menu, ScriptBehaviour>(kNamespace, "ObjectLifecycleExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CanUndo", &Menu::CanUndo, ExampleMenuCommand("Edit/Undo", true))
      .Method("Undo", &Menu::Undo, ExampleMenuCommand("Edit/Undo"))
      .Method("CanRedo", &Menu::CanRedo, ExampleMenuCommand("Edit/Redo", true))
      .Method("Redo", &Menu::Redo, ExampleMenuCommand("Edit/Redo"))
      .Method("CanActivate", &Menu::HasSelection, ExampleMenuCommand("Selection/Activate", true))
      .Method("Activate", &Menu::Activate, ExampleMenuCommand("Selection/Activate"))
      .Method("CanDeactivate", &Menu::HasSelection, ExampleMenuCommand("Selection/Deactivate", true))
      .Method("Deactivate", &Menu::Deactivate, ExampleMenuCommand("Selection/Deactivate"))
      .Method("CanDestroy", &Menu::HasSelection, ExampleMenuCommand("Selection/Destroy", true))
      .Method("Destroy", &Menu::Destroy, ExampleMenuCommand("Selection/Destroy"))
      .Method("CanAddBoxCollider", &Menu::HasSelection, ExampleMenuCommand("Selection/Add Box Collider", true))
      .Method("AddBoxCollider", &Menu::AddBoxCollider, ExampleMenuCommand("Selection/Add Box Collider"))
      .Method("CanDestroyBoxCollider", &Menu::HasSelection, ExampleMenuCommand("Selection/Destroy Box Collider", true))
      .Method("DestroyBoxCollider", &Menu::DestroyBoxCollider, ExampleMenuCommand("Selection/Destroy Box Collider"))
      .Method("CanSetRandomName", &Menu::HasSelection, ExampleMenuCommand("Selection/Set Random Name", true))
      .Method("SetRandomName", &Menu::SetRandomName, ExampleMenuCommand("Selection/Set Random Name"))
      .Method("HideMenuFile", &Menu::HideMenu, HideCommand("MenuFile"))
      .Method("HideMenuEdit", &Menu::HideMenu, HideCommand("MenuEdit"))
      .Method("HideMenuWindow", &Menu::HideMenu, HideCommand("MenuWindow"))
      .Method("HideHelp", &Menu::HideMenu, HideCommand("MenuHelp"));
}

void BuildObjectLifecycleExampleScene() {
  Arbelt::QvCommon::KnownAssemblies::Add(kLifecycleModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  // Adding the component does not subscribe yet; that waits for OnFirstFrame.
  examples.AddComponent<ObjectLifecycleExample>();
  examples.AddComponent<ObjectLifecycleExampleMenu>();
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {-2, 0.5f, 0});
  // Kept because the sphere below is made as its child, which gives the scene a parent and child
  // pair to try the commands on.
  VornEngine::SceneObject* parent = MakeEditableShape(PrimitiveShape::Cube, "Parent", {2, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Sphere, "Child", {2, 1.5f, 0}, parent);
}

}  // namespace Tavrin::Samples
