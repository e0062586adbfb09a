/*
 * Exercises the inspector block that edits one component type on one or more objects. The map
 * supplies a block template for the type; the fixture instantiates it, hands it the components and
 * runs a frame. Tests then work the block's own header controls and compare the components, the
 * rows, the gizmos and the undo history. Reflection types and settings are registered before the
 * map is created, and the restart test repeats that sequence by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "inspector/BoolEditor.h"
#include "inspector/ComponentDescriptorBase.h"
#include "inspector/ComponentEditor.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/ProjectItem.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// Power goes through accessors and starts at 1, the value that the reset button is expected to
// restore. The event gives the faulty rows a member that holds no value.
class BlockLamp : public VornEngine::Behaviour {
 public:
  float Power() const { return m_power; }
  void SetPower(float value) { m_power = value; }
  VornEngine::Event<> Changed;

 private:
  float m_power = 1;
};
class BlockLampGizmo : public VornEngine::Component {};
// A component without an "enabled" property.
class Plate : public VornEngine::Component {
 public:
  float width = 2;
};
// Type of the lamp's marker property. The faulty-row test maps it to a template that has no
// property editor.
class Marker {};

// The rows a test asks for: the power, the enabled flag (edited only in the header), and the faulty rows.
struct LampRows {
  bool faulty = false;
};
// The map creates the descriptor, so a test cannot hand it options directly. This shared variable
// carries them instead, and SetUp resets it for each test.
LampRows g_lampRows;

class BlockLampDescriptor : public ComponentDescriptorBase<BlockLamp, BlockLampGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value&) override {
    const Reflection::TypeInfo& lamp = Reflection::TypeOf<BlockLamp>();
    std::vector<PropertyDescriptor> rows;
    rows.emplace_back("Power", editor->Components(), lamp.GetProperty("power"));
    rows.emplace_back("Enabled", editor->Components(), lamp.GetProperty("enabled"));
    // In order: a missing member, a member without a value type, a property whose mapped editor is
    // unsuitable, and a valid row that must still be built after the failures.
    if (g_lampRows.faulty) {
      rows.emplace_back("No member", editor->Components(), nullptr);
      rows.emplace_back("An event", editor->Components(), lamp.GetEvent("Changed"));
      rows.emplace_back("Bare", editor->Components(), Reflection::TypeOf<BlockLamp>().GetProperty("marker"));
      rows.emplace_back("Power again", editor->Components(), lamp.GetProperty("power"));
    }
    return rows;
  }
};

class ComponentEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_lampRows = {};
    RegisterTypes();
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    MakeMap();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    // Only one test registers the project, but it is unregistered here for all, so its address
    // cannot outlive the fixture in the container.
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }
  // Kept apart from SetUp because the restart test has to register the types again. The lamp is
  // registered under the name "Lamp", which is why the header shows that and not the class name.
  static void RegisterTypes() {
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.ComponentEditor");
    module.Class<Marker>("Tests.ComponentEditor", "Marker");
    module.Component<BlockLamp, VornEngine::Behaviour>("Tests.ComponentEditor", "Lamp")
        .Property("power", &BlockLamp::Power, &BlockLamp::SetPower)
        .Property("marker", [](const BlockLamp&) { return Marker(); })
        .Event("Changed", &BlockLamp::Changed);
    module.Component<BlockLampGizmo, VornEngine::Component>("Tests.ComponentEditor", "BlockLampGizmo");
    module.Component<Plate, VornEngine::Component>("Tests.ComponentEditor", "Plate").Field("width", &Plate::width);
    module.Class<BlockLampDescriptor>("Tests.ComponentEditor", "BlockLampDescriptor").Implements<IComponentDescriptor>();
  }
  void MakeMap() {
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  // All the given components become targets of one block. The template check uses EXPECT because
  // ASSERT can only be used in functions that return void.
  template <class T>
  ComponentEditor* Block(const std::vector<T*>& components) {
    SceneObject* blockTemplate = map->GetObjectEditor(Reflection::TypeOf<T>(), false);
    EXPECT_NE(blockTemplate, nullptr);
    auto* editor = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<ComponentEditor>();
    Models::ObjectValues values;
    for (T* component : components) values.emplace_back(component);
    editor->SetComponents(values);
    Tick();
    return editor;
  }
  static BlockLamp* MakeLamp(const char* name, float power) {
    BlockLamp* lamp = SceneObject::Create(name)->AddComponent<BlockLamp>();
    lamp->SetPower(power);
    return lamp;
  }
  // Counts on the lamp's own object, since that is where the gizmo components are added.
  static int Gizmos(const BlockLamp* lamp) {
    return static_cast<int>(lamp->SceneObject()->GetComponents<BlockLampGizmo>().size());
  }
  // Tests compare gizmo counts with this number instead of a fixed one, so they hold however many
  // scene windows the environment already has.
  static int SceneWindows() {
    int count = 0;
    for (const auto& window : QvCommon::IOC::Resolve<QvCommon::IQvE>()->Windows())
      if (window && window->WindowType() == QvCommon::RuntimeWindowType::Scene) ++count;
    return count;
  }
  static int Rows(const ComponentEditor* editor) { return editor->m_editorsPanel->ChildCount(); }
  static const Reflection::DataMemberInfo* Power() { return Reflection::TypeOf<BlockLamp>().GetProperty("power"); }
  QvCommon::IRuntimeUndo* Undo() { return QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo(); }

  Tavrin::Testing::SettingsComponentDouble settings;
  Tavrin::Testing::ProjectAsyncDouble project;
  EditorsMap* map = nullptr;
};

TEST_F(ComponentEditorTest, OneBlockEditsEveryTargetAndEachChangeIsOneUndoStep) {
  BlockLamp* first = MakeLamp("First", 5);
  BlockLamp* second = MakeLamp("Second", 6);
  // Undo brings removed components back through the objects' markers.
  first->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
  second->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
  ComponentEditor* editor = Block<BlockLamp>({first, second});
  EXPECT_EQ(editor->m_header->GetText(), "Lamp");
  ASSERT_NE(editor->GetPropertyEditor(Power()), nullptr);
  EXPECT_EQ(editor->GetPropertyEditor(Power())->Targets().size(), 2u);
  EXPECT_EQ(editor->GetPropertyEditor(Reflection::TypeOf<BlockLamp>().GetProperty("enabled")), nullptr)
      << "the enabled flag is edited in the header only";
  EXPECT_EQ(Rows(editor), 1);

  // One click switches both lamps, and the single undo below must bring both back.
  editor->m_enabledEditor->m_input->SetIsOn(false);
  EXPECT_FALSE(first->Enabled() || second->Enabled());
  Undo()->Undo();
  EXPECT_TRUE(first->Enabled() && second->Enabled());

  editor->m_resetButton->OnClick().Invoke();
  EXPECT_EQ(first->Power(), 1);
  EXPECT_EQ(second->Power(), 1);
  // The lamps started at 5 and 6, so undo has to restore each target's own value and not one
  // shared value.
  Undo()->Undo();
  EXPECT_EQ(first->Power(), 5);
  EXPECT_EQ(second->Power(), 6);
  // The redo leaves both powers at 1. The last check relies on this: a component restored after
  // removal must have the power it had when removed.
  Undo()->Redo();
  EXPECT_EQ(second->Power(), 1);

  // This reference becomes null when the block is destroyed, which a plain pointer could not show.
  VornEngine::Ref<ComponentEditor> held(editor);
  // The objects are fetched now because the components that lead to them are about to be removed.
  SceneObject* firstObject = first->SceneObject();
  SceneObject* secondObject = second->SceneObject();
  editor->m_removeButton->OnClick().Invoke();
  Tick();
  Tick();
  ASSERT_TRUE(firstObject && secondObject);
  EXPECT_EQ(firstObject->GetComponent<BlockLamp>(), nullptr);
  EXPECT_EQ(secondObject->GetComponent<BlockLamp>(), nullptr);
  EXPECT_EQ(held.Get(), nullptr) << "the block went with its components";
  Undo()->Undo();
  ASSERT_NE(firstObject->GetComponent<BlockLamp>(), nullptr);
  ASSERT_NE(secondObject->GetComponent<BlockLamp>(), nullptr);
  EXPECT_EQ(secondObject->GetComponent<BlockLamp>()->Power(), 1);
}

TEST_F(ComponentEditorTest, TheExpandedStateIsKeptPerTypeAcrossARestart) {
  ComponentEditor* editor = Block<BlockLamp>({MakeLamp("Lamp", 2)});
  EXPECT_TRUE(editor->IsComponentExpanded());
  editor->m_expander->SetIsOn(false);
  Tick();
  EXPECT_EQ(Rows(editor), 0) << "a collapsed block holds no property editors";
  // The state is stored under a key that contains the type's qualified name. The default of -1
  // tells a stored 0 from a missing entry.
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("AB_CE_EXP_" + Reflection::TypeOf<BlockLamp>().QualifiedName(), -1), 0);

  // The settings are unregistered before the restart; afterwards types, settings and map are set
  // up again in the order SetUp uses. Only the stored state can then explain a collapsed block.
  QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
  RestartEngine();
  RegisterTypes();
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  MakeMap();
  editor = Block<BlockLamp>({MakeLamp("Lamp", 2)});
  EXPECT_FALSE(editor->IsComponentExpanded());
  EXPECT_FALSE(editor->m_expander->IsOn());
  EXPECT_EQ(Rows(editor), 0);
  // No frame runs between expanding and counting, so the rows must be built at once.
  editor->m_expander->SetIsOn(true);
  EXPECT_EQ(Rows(editor), 1);
}

TEST_F(ComponentEditorTest, GizmosFollowTheSceneWindowsTheExpanderAndTheEnabledFlag) {
  SceneObject::Create("Scene")->AddComponent<QvCommon::RuntimeWindow>();
  Tick();
  const int windows = SceneWindows();
  // With no scene window the gizmo comparisons below would be 0 against 0 and prove nothing.
  ASSERT_GE(windows, 1);
  BlockLamp* lamp = MakeLamp("Lamp", 2);
  ComponentEditor* editor = Block<BlockLamp>({lamp});
  EXPECT_EQ(Gizmos(lamp), windows) << "one gizmo per scene window";

  // The window is added and later destroyed while the block exists, so the block must react to
  // both changes and not just count the windows when it is built.
  auto* second = SceneObject::Create("Second scene")->AddComponent<QvCommon::RuntimeWindow>();
  Tick();
  EXPECT_EQ(Gizmos(lamp), windows + 1);
  VornEngine::Object::Destroy(second->SceneObject());
  Tick();
  EXPECT_EQ(Gizmos(lamp), windows);

  // Undo and redo of the flag reach the gizmos again; a window that has gizmos gets them anew, never twice.
  editor->m_enabledEditor->m_input->SetIsOn(false);
  EXPECT_EQ(Gizmos(lamp), 0);
  Undo()->Undo();
  EXPECT_EQ(Gizmos(lamp), windows);
  Undo()->Redo();
  EXPECT_EQ(Gizmos(lamp), 0);
  Undo()->Undo();
  // The undo before this has already switched the flag on, so the count would exceed the number of
  // windows if gizmos were added a second time.
  editor->m_enabledEditor->m_input->SetIsOn(true);
  EXPECT_EQ(Gizmos(lamp), windows) << "a click that leaves the flag on";

  editor->m_expander->SetIsOn(false);
  EXPECT_EQ(Gizmos(lamp), 0) << "collapsed: no gizmos";
  editor->m_expander->SetIsOn(true);
  EXPECT_EQ(Gizmos(lamp), windows);
  // Only the block is destroyed. The lamp stays, so gizmos left behind on it would still be
  // counted.
  VornEngine::Object::Destroy(editor->SceneObject());
  Tick();
  Tick();
  EXPECT_EQ(Gizmos(lamp), 0) << "the block's gizmos go with it";
}

TEST_F(ComponentEditorTest, HeaderButtonsFollowTheSettingsTheComponentAndTheProject) {
  auto& editorSettings = *settings.windowsSettings->Inspector->ComponentEditor();
  editorSettings.ShowExpander = false;
  editorSettings.ShowResetButton = false;
  // Collapsed by default and no expander would leave rows that nobody could open, so the missing
  // expander wins and the block stays open.
  editorSettings.IsExpandedByDefault = false;
  BlockLamp* lamp = MakeLamp("Lamp", 2);
  ComponentEditor* editor = Block<BlockLamp>({lamp});
  EXPECT_TRUE(editor->m_expander->IsOn()) << "without an expander the block stays open";
  EXPECT_FALSE(editor->m_expander->Interactable());
  EXPECT_EQ(Rows(editor), 1);
  EXPECT_FALSE(editor->m_resetButton->SceneObject()->ActiveSelf());
  EXPECT_TRUE(editor->m_removeButton->SceneObject()->ActiveSelf());
  EXPECT_TRUE(editor->m_enabledEditor->SceneObject()->ActiveSelf());

  // A stored object's component cannot be removed here.
  project.objectItems[lamp->SceneObject()] = std::make_shared<QvSL::ProjectItem>();
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  editor = Block<BlockLamp>({lamp});
  EXPECT_FALSE(editor->m_removeButton->SceneObject()->ActiveSelf());

  // A component without an enabled flag: no toggle; its rows come from the map's fallback.
  Plate* plate = SceneObject::Create("Plate")->AddComponent<Plate>();
  editor = Block<Plate>({plate});
  EXPECT_FALSE(editor->m_enabledEditor->SceneObject()->ActiveSelf());
  // A component that has no such flag counts as enabled.
  EXPECT_TRUE(editor->IsComponentEnabled());
  EXPECT_EQ(editor->m_header->GetText(), "Plate");
}

// An object's transform goes only with the object: its block offers no remove, whose click only logged the engine's
// refusal.
TEST_F(ComponentEditorTest, ATransformsBlockHasNoRemoveButton) {
  VornEngine::Transform* transform = MakeLamp("Lamp", 2)->Transform();
  ComponentEditor* editor = Block<VornEngine::Transform>({transform});
  // Shows that the block was really built, so the hidden button below is not just the result of an
  // empty block.
  ASSERT_GT(Rows(editor), 0);
  EXPECT_FALSE(editor->m_removeButton->SceneObject()->ActiveSelf());
  EXPECT_TRUE(editor->m_resetButton->SceneObject()->ActiveSelf()) << "the other header buttons stay";
}

TEST_F(ComponentEditorTest, FaultyRowsAreLoggedAndTheRestIsBuilt) {
  SceneObject* bare = SceneObject::CreateTemplate("Bare");
  // The mapping must exist before the block is built, because the marker row looks up its editor
  // then.
  map->AddMapping(Reflection::TypeOf<Marker>(), *bare, true, true);
  g_lampRows.faulty = true;
  ComponentEditor* editor = Block<BlockLamp>({MakeLamp("Lamp", 2)});
  ExpectLog(VornEngine::LogType::Error, "desciptor.MemberInfo is null");
  ExpectLog(VornEngine::LogType::Error, "descriptor.MemberType is null");
  ExpectLog(VornEngine::LogType::Error, "editor Bare is not PropertyEditor");
  // Six rows are asked for. Three are logged and dropped, and the enabled flag belongs to the
  // header, which leaves "Power" and "Power again".
  EXPECT_EQ(Rows(editor), 2);
}

TEST_F(ComponentEditorTest, ComponentsAreRequired) {
  ComponentEditor* editor = Block<BlockLamp>({MakeLamp("Lamp", 2)});
  // Caught by hand instead of with EXPECT_THROW, because the name of the rejected parameter is
  // checked as well.
  try {
    editor->SetComponent(Reflection::Value());
    ADD_FAILURE() << "no component";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "value");
  }
  EXPECT_THROW(editor->SetComponents({}), VornEngine::ArgumentException);
  // A block whose component is destroyed removes itself.
  VornEngine::Ref<ComponentEditor> held(Block<BlockLamp>({MakeLamp("Other", 2)}));
  // The lamp is destroyed at once, but the block sits on an object of its own and has to notice
  // the loss, so frames run before it is expected to be gone.
  VornEngine::Object::DestroyImmediate(SceneObject::Find("Other"));
  Tick();
  Tick();
  EXPECT_EQ(held.Get(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
