/*
 * Supplies the menu commands that the menu tests collect and run. RegisterTestMenus describes a
 * few small structs and one component to the reflection registry, tying their methods to menu
 * paths, and most of those methods append a fixed name to one shared list when they run. Tests
 * read that list to see which command was called. The list and g_canOpen live as long as the
 * process, so the fixture's SetUp resets both before a test starts, while the registration is done
 * once and kept.
 */
#include "ui_controls/tests/MenuFixture.h"

#include <memory>

#include "core/KnownAssemblies.h"
#include "platform/engine/Behaviour.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Arbelt::UIControls::Testing {

std::vector<std::string>& CommandCalls() {
  // Made on first use and handed out by reference, so commands append to the same list that the
  // tests read and clear.
  static std::vector<std::string> calls;
  return calls;
}
bool g_canOpen = true;

namespace {

constexpr const char* kModule = "Tavrin.MenuTests";
constexpr const char* kNamespace = "Tavrin.MenuTests";

// Definition order 2: contributes after the order-1 definition although registered first.
struct LaterMenus {
  static void Run() { CommandCalls().push_back("Tools/Run"); }
};

struct EarlierMenus {
  static void Open() { CommandCalls().push_back("File/Open"); }
  static void OpenAgain() { CommandCalls().push_back("File/Open again"); }
  // Reads the flag at the time of the call, so a test can change the answer after the menus have
  // been collected.
  static bool CanOpen() { return g_canOpen; }
  static void Save() { CommandCalls().push_back("File/Save"); }
  static void Close() { CommandCalls().push_back("File/Close"); }
  // Returns int where a command must be void, which causes the signature warning that the menu
  // tests expect.
  static int Count() { return 3; }
  static void EditB() { CommandCalls().push_back("Edit/B"); }
  // The body is empty because this method is there for its attribute, which hides Edit/C. HiddenX
  // and HideHidden are likewise not meant to be run.
  static void EditC() {}
  static void HiddenX() {}
  static void HideHidden() {}
};

struct MainSceneMenus {
  static void Main() { CommandCalls().push_back("Scene/Main"); }
};

}  // namespace

// Kept outside the unnamed namespace because the header declares this class; inside it would be a
// different type.
class MenuTarget : public VornEngine::ScriptBehaviour {
 public:
  void Ping() { CommandCalls().push_back("Target/Ping " + SceneObject()->Name()); }
};

VornEngine::Object* CreateMenuTarget() {
  // The header knows the component by declaration only, so callers get it as a plain engine
  // object.
  return VornEngine::SceneObject::Create("Pinged")->AddComponent<MenuTarget>();
}

void RegisterTestMenus() {
  static bool registered = false;
  // SetUp calls this before each test, and the flag turns the later calls into no-ops.
  if (registered) return;
  registered = true;
  // Passes its arguments on to the attribute's constructor, so their types pick the overload: a
  // string in second place or two flags. Path() is written out because a literal "" would arrive
  // as const char*, which converts to bool more readily than to std::string.
  auto command = [](auto... arguments) {
    return ::Reflection::MemberOptions{.attributes = {std::make_shared<MenuCommandAttribute>(arguments...)}};
  };
  using Path = std::string;
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module(kModule);
  module.Class<LaterMenus>(kNamespace, "LaterMenus")
      .Attribute(std::make_shared<MenuDefinitionAttribute>(2))
      .StaticMethod("Run", &LaterMenus::Run, command(Path("Tools/Run")));
  using E = EarlierMenus;
  // The order of these methods matters to the tests. OpenAgain comes after Open so that its action
  // is the one kept for File/Open, and Close comes before Count, which has the same default
  // priority.
  module.Class<E>(kNamespace, "EarlierMenus")
      .Attribute(std::make_shared<MenuDefinitionAttribute>(1))
      .StaticMethod("Open", &E::Open, command(Path("File/Open"), Path(), 10, false))
      .StaticMethod("CanOpen", &E::CanOpen, command(Path("File/Open"), true, false, 10, false))
      .StaticMethod("Save", &E::Save, command(Path("File/Save"), Path(), 5, false))
      .StaticMethod("Close", &E::Close, command(Path("File/Close")))
      .StaticMethod("Count", &E::Count, command(Path("File/Count")))
      .StaticMethod("EditB", &E::EditB, command(Path("Edit/B"), false, false, -1, false))
      .StaticMethod("EditC", &E::EditC, command(Path("Edit/C"), false, true, 0, false))
      .StaticMethod("HiddenX", &E::HiddenX, command(Path("Hidden/X")))
      .StaticMethod("HideHidden", &E::HideHidden, command(Path("Hidden"), false, true, 0, false))
      .StaticMethod("OpenAgain", &E::OpenAgain, command(Path("File/Open"), Path(), 10, false));
  // Order 0 would put this menu first, but the scene name limits it to a scene called Main.
  module.Class<MainSceneMenus>(kNamespace, "MainSceneMenus")
      .Attribute(std::make_shared<MenuDefinitionAttribute>(0, "Main"))
      .StaticMethod("Main", &MainSceneMenus::Main, command(Path("Scene/Main")));
  module.Component<MenuTarget, VornEngine::ScriptBehaviour>(kNamespace, "MenuTarget")
      .Attribute(std::make_shared<MenuDefinitionAttribute>(3))
      .Method("Ping", &MenuTarget::Ping, command(Path("Target/Ping")));
  QvCommon::KnownAssemblies::Add(kModule);
}

}  // namespace Arbelt::UIControls::Testing
