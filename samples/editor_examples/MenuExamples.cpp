/*
 * Turns methods of sample components into menu entries by registering them with a path attribute,
 * so where a command appears is decided in the registration and not in the method.
 * RegisterMenuExamples attaches the paths, and BuildMenuExampleScene names the same module as a
 * known assembly before it adds the components to the scene. Two editor extensions declare no menu
 * paths: they change the editor through services they resolve in their own start-up hooks, and do
 * nothing when the service is absent.
 */
#include "samples/editor_examples/MenuExamples.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "ui_controls/MenuCommandAttribute.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::UIControls::MenuCommandAttribute;
using VornEngine::Debug;

namespace {

// Shared by the registration and by KnownAssemblies::Add: if the two names differed, the scene
// would announce a module that holds none of these components.
constexpr const char* kModule = "Samples.MenuExamples";

// The settings in which one menu entry differs from a plain command. Callers name the fields, and
// C++ wants those names in declaration order, so reordering the fields breaks calls such as
// {.priority = 10, .validate = true}.
struct Row {
  int priority = MenuCommandAttribute::kDefaultPriority;
  const char* icon = "";
  // Set on a method that answers whether the entry at its path may run, instead of running it.
  bool validate = false;
  bool hide = false;
};

// The attribute takes validate before hide, two adjacent bools that would swap without a compile
// error, and priority after them. The icon is no constructor argument here, so it is set on the
// finished attribute.
Reflection::MemberOptions Command(std::string path, Row row = {}) {
  auto attribute = std::make_shared<MenuCommandAttribute>(std::move(path), row.validate, row.hide, row.priority, false);
  attribute->IconPath = row.icon;
  return {.attributes = {std::move(attribute)}};
}

// The marker component is added before the object is returned, so whatever the creation menu
// receives from a factory already carries it.
VornEngine::SceneObject* CreateExposed(const char* name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return object;
}

}  // namespace

void AddMenuItemsToBuiltInMenuExample::FileCommand() { Debug::Log("My File Command"); }
void AddMenuItemsToBuiltInMenuExample::FileCommand0() { Debug::Log("My File Command 0"); }
void AddMenuItemsToBuiltInMenuExample::FileCommand15() { Debug::Log("My File Command 15"); }
void AddMenuItemsToBuiltInMenuExample::EditCommand() { Debug::Log("My Edit Command"); }
void AddMenuItemsToBuiltInMenuExample::GameObjectCommand() { Debug::Log("My Game Object Command"); }
void AddMenuItemsToBuiltInMenuExample::WindowCommand() { Debug::Log("My Window Command"); }
// The text follows the entry's label, which is the same under MenuWindow and MenuWindow/General,
// so both commands read alike in the log.
void AddMenuItemsToBuiltInMenuExample::GeneralWindowCommand() { Debug::Log("My Window Command"); }
void AddMenuItemsToBuiltInMenuExample::HelpCommand() { Debug::Log("My Help Command"); }

// Shares its path with CanRunMyMenuCommand, which answers false until EnableCommand has set the
// flag. No method of the class clears the flag again.
void CreateYourOwnMenuExample::MyMenuCommand() { Debug::Log("My Menu Command"); }

void OverrideMenuItemsInBuiltInMenuExample::Close() {
  Debug::Log("Close");
  VornEngine::Application::Quit();
}

// m_hide is false by default, so adding the component alone changes nothing; it has to be set
// before this hook runs.
void HideMainMenuExample::OnInit() {
  EditorExtension::OnInit();
  if (!m_hide) return;
  if (auto* appearance = IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>()) appearance->SetIsMainMenuActive(false);
}

// The set is read at this moment, so it must be assigned by then; BuildMenuExampleScene does so
// right after adding the component.
void OverrideGameObjectsMenuExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  if (auto* settings = IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>())
    settings->SetKnownGameObjects(m_gameObjects.Get());
}

void RegisterMenuExamples() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene9";
  using VornEngine::ScriptBehaviour;
  using Add = AddMenuItemsToBuiltInMenuExample;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  // The last part of a path is the label and the parts before it are the menus it sits in.
  // FileCommand keeps the default priority, while its two neighbours give 0 and 15 to show
  // explicit ones.
  module.Component<Add, ScriptBehaviour>(kNamespace, "AddMenuItemsToBuiltInMenuExample")
      .Attribute(ExampleMenuDefinition())
      .Method("FileCommand", &Add::FileCommand, Command("MenuFile/My File Command", {.icon = "QvE_Settings"}))
      .Method("FileCommand0", &Add::FileCommand0, Command("MenuFile/My File Command 0", {.priority = 0}))
      .Method("FileCommand15", &Add::FileCommand15, Command("MenuFile/My File Command 15", {.priority = 15}))
      .Method("EditCommand", &Add::EditCommand, Command("MenuEdit/My Edit Command"))
      .Method("GameObjectCommand", &Add::GameObjectCommand, Command("MenuGameObject/My Game Object Command"))
      .Method("WindowCommand", &Add::WindowCommand, Command("MenuWindow/My Window Command"))
      .Method("GeneralWindowCommand", &Add::GeneralWindowCommand, Command("MenuWindow/General/My Window Command"))
      .Method("HelpCommand", &Add::HelpCommand, Command("MenuHelp/My Help Command"));
  using Own = CreateYourOwnMenuExample;
  // The check and the command are paired by having the same path, so a label changed on one must
  // be changed on the other.
  module.Component<Own, ScriptBehaviour>(kNamespace, "CreateYourOwnMenuExample")
      .Attribute(ExampleMenuDefinition())
      .Field("m_isMyMenuCommandEnabled", &Own::m_isMyMenuCommandEnabled)
      .Method("EnableCommand", &Own::EnableCommand, Command("My Menu/Enable Command"))
      .Method("CanRunMyMenuCommand", &Own::CanRunMyMenuCommand, Command("My Menu/My Menu Command", {.validate = true}))
      .Method("MyMenuCommand", &Own::MyMenuCommand, Command("My Menu/My Menu Command"));
  using Disable = DisableMenuItemsInBuiltInMenuExample;
  // Only a check is registered, with no command beside it: it names the built-in item's path and
  // its answer is a constant false.
  module.Component<Disable, ScriptBehaviour>(kNamespace, "DisableMenuItemsInBuiltInMenuExample")
      .Attribute(ExampleMenuDefinition())
      .Method("CanCreateNewScene", &Disable::CanCreateNewScene,
              Command("MenuFile/New Scene", {.priority = 10, .validate = true}));
  using Hide = HideMenuItemsInBuiltInMenuExample;
  module.Component<Hide, ScriptBehaviour>(kNamespace, "HideMenuItemsInBuiltInMenuExample")
      .Attribute(ExampleMenuDefinition())
      .Method("HideAbout", &Hide::HideAbout, Command("MenuHelp/About QvE", {.hide = true}))
      .Method("HideAnimation", &Hide::HideAnimation, Command("MenuWindow/General/Animation", {.hide = true}));
  using Override = OverrideMenuItemsInBuiltInMenuExample;
  // No flag marks an override: this is a plain command that uses the built-in item's path.
  module.Component<Override, ScriptBehaviour>(kNamespace, "OverrideMenuItemsInBuiltInMenuExample")
      .Attribute(ExampleMenuDefinition())
      .Method("Close", &Override::Close, Command("MenuFile/Close"));
  using Arbelt::QvCommon::EditorExtension;
  // The extensions carry no menu definition attribute, as none of their methods is a menu command.
  module.Component<HideMainMenuExample, EditorExtension>(kNamespace, "HideMainMenuExample")
      .Field("m_hide", &HideMainMenuExample::m_hide);
  module.Component<OverrideGameObjectsMenuExample, EditorExtension>(kNamespace, "OverrideGameObjectsMenuExample");
}

void BuildMenuExampleScene() {
  // Joined with the scene, as the built-in menus join when the main menu is made: the definitions are looked for
  // only where an editor builds its menus.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The callback captures nothing, so it does not depend on this function's locals whenever the
  // builder runs it.
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<AddMenuItemsToBuiltInMenuExample>();
    examples.AddComponent<CreateYourOwnMenuExample>();
    examples.AddComponent<DisableMenuItemsInBuiltInMenuExample>();
    examples.AddComponent<HideMenuItemsInBuiltInMenuExample>();
    examples.AddComponent<OverrideMenuItemsInBuiltInMenuExample>();
    examples.AddComponent<HideMainMenuExample>();
    auto* objects = examples.AddComponent<OverrideGameObjectsMenuExample>();
    objects->m_gameObjects = VornEngine::DataAsset::Create<Arbelt::DaRevadi::GameObjectsAsset>();
    // The factories ignore the transform they are given, so parenting or placing the new object is
    // not done here. The second argument is a menu path, which puts both entries under Examples.
    objects->m_gameObjects->Register([](VornEngine::Transform*) { return CreateExposed("Marker"); }, "Examples/Marker");
    objects->m_gameObjects->Register([](VornEngine::Transform*) { return CreateExposed("Group"); }, "Examples/Group");
  };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples
