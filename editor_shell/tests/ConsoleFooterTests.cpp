/*
 * Tests the footer that shows the console's latest message and opens the console window on a
 * click. Messages are either raised straight on the console service or logged through Debug, and
 * the tests read the footer's image and label at once. The editor has to be started first because
 * the footer relies on the console service and the window manager.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "editor_shell/ConsoleFooter.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/EventSystem.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Debug;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class ConsoleFooterTest : public Testing::ShellTest {
 protected:
  // The editor (with its console service and a "Console" window type), then a footer with its icon and label.
  void SetUp() override {
    ShellTest::SetUp();
    EditorShellTemplates::Options options;
    // The window type goes into the options before Start, since both the start-up layout and a
    // click on the footer need it.
    options.windows.customWindows.push_back(Type("Console", Template("Console Content", {200, 150}, false, QvCommon::RuntimeWindowType::Console)));
    Start(options);
    SceneObject* object = SceneObject::Create("Footer");
    object->SetActive(false);
    footer = object->AddComponent<ConsoleFooter>();
    footer->m_image = SceneObject::Create("Icon")->AddComponent<UI::Image>();
    footer->m_text = SceneObject::Create("Label")->AddComponent<UI::Text>();
    // Each group gets its own sprite, so a mix-up between icons shows as a pointer mismatch.
    for (auto* icon : {&footer->m_infoIcon, &footer->m_warningIcon, &footer->m_errorIcon})
      *icon = VornEngine::Sprite::Create(VornEngine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    object->SetActive(true);
  }
  void Click() {
    UI::PointerEventData data(UI::EventSystem::Current());
    footer->OnPointerClick(data);
  }

  static IRuntimeConsole* Console() { return QvCommon::IOC::Resolve<IRuntimeConsole>(); }

  ConsoleFooter* footer = nullptr;
};

TEST_F(ConsoleFooterTest, ShowsTheLatestMessageOnOneLineWithItsGroupsIconAndColour) {
  EXPECT_FALSE(footer->m_image->Enabled());
  EXPECT_FALSE(footer->m_text->Enabled());
  struct Case {
    VornEngine::LogType type;
    // A member pointer lets each case name the icon field that should match; Assert and Exception
    // both point to the error icon.
    VornEngine::Ref<VornEngine::Sprite> ConsoleFooter::*icon;
    VornEngine::Color color;
  };
  for (const Case& c : {Case{VornEngine::LogType::Log, &ConsoleFooter::m_infoIcon, kConsoleInfoColor},
                        Case{VornEngine::LogType::Warning, &ConsoleFooter::m_warningIcon, kConsoleWarningColor},
                        Case{VornEngine::LogType::Assert, &ConsoleFooter::m_errorIcon, kConsoleErrorColor},
                        Case{VornEngine::LogType::Exception, &ConsoleFooter::m_errorIcon, kConsoleErrorColor}}) {
    // The carriage return and line feed count as one break: the label has a single space after the
    // first word, not two.
    Console()->MessageAdded().Raise(
        Console(), std::make_shared<const ConsoleLogEntry>(c.type, "first\r\nsecond\nthird", ""));
    EXPECT_TRUE(footer->m_image->Enabled());
    EXPECT_EQ(footer->m_image->Sprite(), (footer->*c.icon).Get());
    EXPECT_EQ(footer->m_image->Color(), c.color);
    EXPECT_EQ(footer->m_text->GetText(), "first second third");
  }
  Console()->Clear();
  EXPECT_FALSE(footer->m_image->Enabled());
  EXPECT_FALSE(footer->m_text->Enabled());
}

TEST_F(ConsoleFooterTest, AClickOpensTheConsoleWindowOnlyWhileAMessageShows) {
  manager->DestroyWindowsOfType("Console");  // the start-up layout made one
  Tick();
  ASSERT_EQ(manager->GetWindow("Console"), nullptr);
  // With no message showing, the click is ignored. The warning below then arms the footer at once,
  // with no tick before the second click.
  Click();
  Tick();
  EXPECT_EQ(manager->GetWindow("Console"), nullptr);
  Debug::LogWarning("look");
  Click();
  Tick();
  EXPECT_NE(manager->GetWindow("Console"), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
