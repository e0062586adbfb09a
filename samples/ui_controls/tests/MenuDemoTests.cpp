/*
 * Runs the menu sample's commands and checks the log, the label and the scene after each. One test
 * works through a table of commands, one opens the menu and inspects its rows, and one follows the
 * exit command to the application's quit event. Commands are run by invoking the menu entries' own
 * actions, so no pointer input is involved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TapwellCamera.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/TyxoVui.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/MenuDemo.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuItem.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::Menu;
using Arbelt::UIControls::MenuItem;
using Arbelt::UIControls::MenuControl::MenuDemo;
using VornEngine::Color;
using VornEngine::LogType;
using VornEngine::SceneObject;

class MenuDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.MenuControl");
    Advance(2);
    demo = FindComponent<MenuDemo>("MenuDemo");
    menu = FindComponent<Menu>("Canvas/Menu");
    ASSERT_TRUE(demo && menu);
  }
  // Runs the menu's own entry for the command, as choosing its row does.
  void Run(const std::string& command) {
    // Matches by the command string. A command that no entry carries runs nothing and raises no
    // failure here, so the caller has to check for the effect.
    for (const auto& item : menu->Items()) {
      if (item->Command == command) item->Action.Invoke(item->Command);
    }
  }

  MenuDemo* demo = nullptr;
  Menu* menu = nullptr;
};

TEST_F(MenuDemoTest, EachCommandLogsActsAndNamesItselfInTheLabel) {
  struct Case {
    const char* command;
    std::optional<Color> color;  // the label's colour after it; none: unchanged
    const char* created;         // the primitive it creates, or null
  };
  // Colour commands change the label and create nothing, while the create commands do the reverse.
  // "Foo" does neither and must still be logged and named.
  const Case cases[] = {{"Red", Color(1, 0, 0, 1), nullptr},   {"Green", Color(0, 1, 0, 1), nullptr},
                        {"Blue", Color(0, 0, 1, 1), nullptr},  {"White", Color(1, 1, 1, 1), nullptr},
                        {"CreateSphere", std::nullopt, "Sphere"}, {"CreateCapsule", std::nullopt, "Capsule"},
                        {"CreateCube", std::nullopt, "Cube"},    {"Foo", std::nullopt, nullptr}};
  const VornEngine::Transform& eye = *Arbelt::QvCommon::TapwellCamera::main->Transform();
  for (const Case& c : cases) {
    // Read before each command because the colour carries over: after "White" the label must stay
    // white through the remaining cases.
    const Color before = demo->m_output->Color();
    Run(c.command);
    Advance(1);
    EXPECT_TRUE(TakeLog(LogType::Log, std::string("Run Cmd: ") + c.command)) << c.command;
    EXPECT_EQ(demo->m_output->Text(), std::string("Last Cmd: ") + c.command);
    EXPECT_EQ(demo->m_output->Color(), c.color.value_or(before)) << c.command;
    if (c.created) {
      // Found by the name of its shape. Each shape is created once in this test, so the name is
      // enough to identify it.
      SceneObject* created = SceneObject::Find(c.created);
      ASSERT_NE(created, nullptr) << c.command;
      // Three units straight ahead of the camera: an eye at the origin looking along z gives (0,
      // 0, 3). The sum is compared with a small tolerance, as float rounding may differ.
      const VornEngine::Vector3 expected = eye.Position() + eye.Forward() * 3.0f;
      EXPECT_LT((created->Transform()->Position() - expected).Magnitude(), 1e-5f) << c.command;
      EXPECT_EQ(created->Transform()->Rotation(), VornEngine::Quaternion::identity);
      EXPECT_EQ(created->Transform()->LocalScale(), VornEngine::Vector3::one);
      EXPECT_NE(created->GetComponent<VornEngine::MeshFilter>(), nullptr);
    }
  }
  // The collider type differs by shape, so it is checked outside the loop, while all three objects
  // are still in the scene.
  EXPECT_NE(SceneObject::Find("Sphere")->GetComponent<VornEngine::SphereCollider>(), nullptr);
  EXPECT_NE(SceneObject::Find("Capsule")->GetComponent<VornEngine::CapsuleCollider>(), nullptr);
  EXPECT_NE(SceneObject::Find("Cube")->GetComponent<VornEngine::BoxCollider>(), nullptr);
}

TEST_F(MenuDemoTest, OnlyDisabledCmdIsShownDisabledAndEachValidationLogs) {
  // Discards what was logged during loading, so the validation messages found below come from
  // opening the menu.
  TakeAllLogs(LogType::Log);
  menu->Open();
  Advance(2);
  const std::vector<MenuItem*> rows = menu->Rows();
  // One row for each entry of kCommands and two more besides. A change to the menu outside that
  // table has to change this number.
  ASSERT_EQ(rows.size(), std::size(MenuDemo::kCommands) + 2);
  for (MenuItem* row : rows) {
    const std::string command = row->Item()->Command;
    const auto* text = row->Transform()->Find("Text")->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>();
    // The colours are read from the row itself, so restyling the rows does not break the test as
    // long as text and row agree.
    EXPECT_EQ(text->Color(), command == "DisabledCmd" ? row->DisableTextColor : row->TextColor) << command;
    EXPECT_TRUE(TakeLog(LogType::Log, "Validate Command: " + command)) << command;
  }
}

TEST_F(MenuDemoTest, ExitAsksTheApplicationToQuitAtTheEndOfTheFrame) {
  int quitting = 0;
  // The lambda holds the counter by reference. The counter is declared first, so it outlives the
  // connection when the test ends.
  VornEngine::ScopedConnection connection = VornEngine::Application::Quitting().Subscribe([&] { ++quitting; });
  Run("Exit");
  // The label changes within the call, before a frame has passed.
  EXPECT_EQ(demo->m_output->Text(), "Last Cmd: Exit");
  Advance(2);
  // Exactly one after two frames: the request is neither lost nor raised again in the second
  // frame.
  EXPECT_EQ(quitting, 1);
  // The fixture's engine ends no process: the scene keeps running frames.
  Advance(2);
  EXPECT_NE(SceneObject::Find("MenuDemo"), nullptr);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
