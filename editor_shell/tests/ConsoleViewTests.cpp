/*
 * Drives the console window of a running editor and checks what its list, counters and stack trace
 * show. A message travels from Debug to RuntimeConsole, which stores and trims the log, and on to
 * ConsoleView, which counts it, filters it by severity and lists it when a frame is drawn. The
 * view connects only after a few frames, so most tests tick four frames before logging and tick
 * again before reading rows. Toggles and the clear button take effect without a tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/IOC.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/RuntimeConsole.h"
#include "ui_controls/test_support/RowSelectionLook.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Image.h"
#include "testing/UiBox.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Debug;
using VornEngine::LogType;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class ConsoleViewTest : public Testing::ShellTest {
 protected:
  // The editor with the Console window of the scene data, which the start-up layout opens.
  void SetUp() override {
    ShellTest::SetUp();
    EditorShellTemplates::Options options;
    options.windows.customWindows.push_back(Type("Console", EditorShellTemplates::CreateConsoleContent()));
    Start(options);
    console = dynamic_cast<RuntimeConsole*>(QvCommon::IOC::Resolve<IRuntimeConsole>());
    ASSERT_NE(console, nullptr);
    // Storing is switched on before any test logs, so that messages are still there when the view
    // connects some frames later.
    console->SetStore(true);
    VornEngine::Transform* content = manager->GetWindow("Console");
    ASSERT_NE(content, nullptr);
    view = content->SceneObject()->GetComponentInChildren<ConsoleView>(true);
    ASSERT_NE(view, nullptr);
  }
  // Errors that tests log on purpose are taken out before the base class tears down.
  void TearDown() override {
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Exception}) TakeAllLogs(type);
    ShellTest::TearDown();
  }

  int Rows() const { return view->m_treeView->ItemsCount(); }
  std::string Counter(UI::Toggle* toggle) const {
    return toggle->SceneObject()->GetComponentInChildren<UI::Text>(true)->GetText();
  }
  UIControls::VirtualizingScrollRect* Scroll() const {
    return view->m_treeView->GetComponent<UIControls::VirtualizingScrollRect>();
  }

  RuntimeConsole* console = nullptr;
  ConsoleView* view = nullptr;
};

TEST_F(ConsoleViewTest, BindsThreeFramesLateThenFiltersAndCountsBySeverity) {
  Debug::Log("info");
  Debug::LogWarning("warning");
  Debug::LogError("error");
  // One frame here and three more below make four, the wait the other tests use. The three early
  // messages are not lost: they appear once the view connects.
  Tick();
  EXPECT_EQ(Rows(), 0) << "not bound before its third end of frame";
  Tick(3, 1.0f / 30);
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(Counter(view->m_togError.Get()), "1");

  view->m_togWarning->SetIsOn(false);
  EXPECT_EQ(Rows(), 2);
  // With the one above this makes 151 warnings, past the largest number the counter spells out.
  for (int i = 0; i < 150; ++i) Debug::LogWarning("again");
  Tick();
  EXPECT_EQ(Rows(), 2) << "hidden warnings are not listed";
  EXPECT_EQ(Counter(view->m_togWarning.Get()), "99+") << "but still counted";
  EXPECT_EQ(Counter(view->m_togInfo.Get()), "1");
  EXPECT_FALSE(view->CanAdd(static_cast<LogType>(7)));

  view->m_treeView->SetSelectedItem(view->m_treeView->Items()->front());
  EXPECT_EQ(view->m_stackTrace->Text(), "info ");
  // One click empties the list, the stack trace and all three counters, including the one for the
  // hidden warnings.
  view->m_btnClear->OnClick().Invoke();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(view->m_stackTrace->Text(), "");
  for (UI::Toggle* toggle : {view->m_togInfo.Get(), view->m_togWarning.Get(), view->m_togError.Get()})
    EXPECT_EQ(Counter(toggle), "0");
}

// A message longer than the row stays on the row's one line instead of running over the rows below.
TEST_F(ConsoleViewTest, ALongMessageKeepsToItsRow) {
  Tick(4, 1.0f / 30);
  std::string text;
  // Forty repeats of 20 characters give 800, far too long for one row unless the label keeps to a
  // single line.
  for (int i = 0; i < 40; ++i) text += "a long message word ";
  Debug::Log(text);
  Tick();
  UIControls::VirtualizingItemContainer* row = view->m_treeView->GetItemContainer(view->m_treeView->Items()->back());
  ASSERT_NE(row, nullptr);
  auto* message = row->ItemPresenter->GetComponentInChildren<UI::Vesk_Text>(true);
  ASSERT_NE(message, nullptr);
  EXPECT_LE(message->PreferredHeight(), message->RectTransform()->Rect().height);
}

TEST_F(ConsoleViewTest, RowsShowTheMessageAndTheirGroupsIconInTheThirdImage) {
  Tick(4, 1.0f / 30);
  Debug::LogException(std::runtime_error("broken"));
  Tick();
  const Reflection::Value item = view->m_treeView->Items()->back();
  UIControls::VirtualizingItemContainer* row = view->m_treeView->GetItemContainer(item);
  ASSERT_NE(row, nullptr);
  SceneObject* presenter = row->ItemPresenter.Get();
  EXPECT_NE(presenter->GetComponentInChildren<UI::Vesk_Text>(true)->Text().find("broken"), std::string::npos);
  std::vector<UI::Image*> images = presenter->GetComponentsInChildren<UI::Image>(true);
  ASSERT_GE(images.size(), 3u);
  EXPECT_TRUE(images[2]->SceneObject()->ActiveSelf());
  EXPECT_EQ(images[2]->Sprite(), view->m_errorIcon.Get());
  EXPECT_EQ(images[2]->Color(), kConsoleErrorColor);
}

// A message never has children: its severity icon leads its row at the list's left edge, not after an empty
// expander's square, and the text starts past the icon.
TEST_F(ConsoleViewTest, TheIconLeadsItsRowFromTheListsLeftEdge) {
  using Tavrin::Testing::UiBoxOf;
  Tick(4, 1.0f / 30);
  Debug::LogWarning("careful");
  Tick();
  UIControls::VirtualizingItemContainer* row = view->m_treeView->GetItemContainer(view->m_treeView->Items()->back());
  ASSERT_NE(row, nullptr);
  std::vector<UI::Image*> images = row->ItemPresenter->GetComponentsInChildren<UI::Image>(true);
  ASSERT_GE(images.size(), 3u);
  auto* message = row->ItemPresenter->GetComponentInChildren<UI::Vesk_Text>(true);
  ASSERT_NE(message, nullptr);
  const float listLeft = UiBoxOf(*view->m_treeView).left;
  const Tavrin::Testing::UiBox icon = UiBoxOf(*images[2]);
  EXPECT_GE(icon.left, listLeft);
  // Four units of slack allow for padding but not for an empty square ahead of the icon.
  EXPECT_LE(icon.left, listLeft + 4);
  EXPECT_LE(icon.right, UiBoxOf(*message).left + message->Margin().x);
}

// The picked message's row stands out as the picked row of the shell's trees does; the one picked before goes clear.
TEST_F(ConsoleViewTest, ThePickedMessagesRowIsHighlighted) {
  using Tavrin::Testing::RowLook;
  Tick(4, 1.0f / 30);
  for (const char* text : {"one", "two", "three"}) Debug::Log(text);
  Tick();
  const UIControls::ItemList items = *view->m_treeView->Items();
  ASSERT_EQ(items.size(), 3u);
  // Two picks with a frame between them: the first row must lose its highlight when the third
  // gains one.
  view->m_treeView->SetSelectedItem(items[0]);
  Tick();
  view->m_treeView->SetSelectedItem(items[2]);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*view->m_treeView, items),
            (std::vector{RowLook::Clear, RowLook::Clear, RowLook::Highlighted}));
}

TEST_F(ConsoleViewTest, FollowsNewMessagesOnlyWhileShowingTheEnd) {
  Tick(4, 1.0f / 30);
  for (int i = 0; i < 40; ++i) Debug::Log("row " + std::to_string(i));
  Tick();
  UIControls::VirtualizingScrollRect* scroll = Scroll();
  // Without more rows than fit, the end would be in view whatever the scrolling did, and the
  // checks below would prove nothing.
  ASSERT_LT(scroll->VisibleItemsCount(), scroll->ItemsCount());
  // Index is the first visible row, so adding the visible count reaches the item count exactly
  // when the last row is in view.
  EXPECT_EQ(scroll->Index() + scroll->VisibleItemsCount(), scroll->ItemsCount()) << "followed the end";

  scroll->SetVerticalNormalizedPosition(1);
  Tick();
  ASSERT_EQ(scroll->Index(), 0);
  Debug::Log("while scrolled up");
  Tick();
  EXPECT_EQ(scroll->Index(), 0);
}

TEST_F(ConsoleViewTest, TrimmedMessagesLeaveTheList) {
  Tick(4, 1.0f / 30);
  // Of 601 messages 301 remain: the console drops 300 when it trims, and the list has to drop them
  // too.
  for (int i = 0; i < 601; ++i) Debug::Log("m");
  Tick();
  EXPECT_EQ(Rows(), 301);
}

// A frame's messages join the list at once when the frame is drawn; the list is then the one that adding them one
// by one gave: the console's log through the filter, in order, trims included, at its end, counters up to date.
TEST_F(ConsoleViewTest, AfterAFrameTheListHoldsTheFramesMessagesAsAddingEachOneDid) {
  Tick(4, 1.0f / 30);
  Debug::Log("before");
  Tick();
  view->m_togWarning->SetIsOn(false);
  // The first frame brings the total to 401 messages, the second to 801, beyond the 601 that trim
  // the log in the test before. Every third message, starting with number 0, is a warning: 134 of
  // each 400, leaving 266 to list.
  for (int frame = 0; frame < 2; ++frame) {
    const int before = Rows();
    for (int i = 0; i < 400; ++i) {
      const std::string text = "m" + std::to_string(i);
      i % 3 == 0 ? Debug::LogWarning(text) : Debug::Log(text);
    }
    EXPECT_EQ(Rows(), before) << "nothing changes on screen between two frames";
    Tick();
    // Built from the console's own log after the tick, so trimmed entries are absent from both
    // sides; order and entries must match exactly.
    UIControls::ItemList expected;
    for (const ConsoleLogEntryPtr& entry : console->Log())
      if (entry->LogType() != LogType::Warning) expected.emplace_back(entry);
    EXPECT_EQ(*view->m_treeView->Items(), expected) << "frame " << frame << (frame == 1 ? " (trimmed)" : "");
    UIControls::VirtualizingScrollRect* scroll = Scroll();
    EXPECT_EQ(scroll->Index() + scroll->VisibleItemsCount(), scroll->ItemsCount()) << "at the end";
    EXPECT_EQ(Counter(view->m_togInfo.Get()), "99+");
  }
}

TEST_F(ConsoleViewTest, AWindowWithoutItsRequiredPartsNamesThemAndStaysInert) {
  SceneObject* object = SceneObject::Create("Bare Console");
  object->SetActive(false);
  object->AddComponent<UI::RectTransform>();
  object->AddComponent<ConsoleView>();
  object->SetActive(true);
  // Each of the five parts is reported by name. The ticks after that pass the moment when a view
  // would connect, and the last message then shows that logging still works with this one around.
  for (const char* part : {"m_togInfo", "m_togWarning", "m_togError", "m_treeView", "m_stackTrace"})
    EXPECT_TRUE(TakeLog(LogType::Error, std::string("ConsoleView: ") + part + " is not set")) << part;
  Tick(4, 1.0f / 30);
  Debug::Log("nothing breaks");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
