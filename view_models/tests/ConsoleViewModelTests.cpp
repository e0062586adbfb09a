/*
 * Feeds messages through a live runtime console and checks what the console view model lists,
 * counts and announces, and in which order. The fixture registers the console as a service before
 * the view model exists, and Open then creates the view model, records its notices and runs it
 * through start-up. Most tests clear the recorded notices, cause one change and compare what
 * follows. The last two tests stand apart: one converts values with the adapters, the other checks
 * scrolling on a real list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/RuntimeConsole.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/ConsoleAdapters.h"
#include "view_models/ConsoleView.h"
#include "view_models/ConsoleViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using VornEngine::Debug;
using VornEngine::LogType;
using VornEngine::SceneObject;
using Names = std::vector<std::string>;

// Reaches the console's main-thread entry point, for kinds the log itself never produces.
class ProbeConsole : public RuntimeConsole {
 public:
  // Takes the type first so that calls read well, then passes the arguments on in the order the
  // console expects. It bypasses the log, so even a kind with no name can be sent.
  void Receive(LogType type, const std::string& condition, const std::string& stackTrace = "trace") {
    OnLogMessageReceived(condition, stackTrace, type);
  }
};

class ConsoleViewModelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::RegisterComponentType<ProbeConsole, RuntimeConsole>({.fullName = "Tests.ConsoleProbe"});
    SceneObject* object = SceneObject::Create("Console");
    object->SetActive(false);
    console = object->AddComponent<ProbeConsole>();
    object->SetActive(true);
    // Has to happen before a view model is created, since the tests give it no pointer to the
    // console.
    QvCommon::IOC::Register<IRuntimeConsole>(console);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<IRuntimeConsole>(console);
    // The tests log warnings and errors on purpose, so these are taken before the base tear-down
    // runs. Plain info messages are not in the list.
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Exception, LogType::Warning}) TakeAllLogs(type);
    EngineTest::TearDown();
  }
  // The view model through its start-up: three ends of frame.
  void Open() {
    vm = SceneObject::Create("Console Window")->AddComponent<ConsoleViewModel>();
    // Subscribed right after creation, so notices from start-up are recorded too. Tests that
    // compare exact sequences have to clear the list first.
    vm->PropertyChanged().Subscribe(
        [this](auto*, const ::Binding::PropertyChangedEventArgs& args) { notices.push_back(args.PropertyName); });
    vm->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          // Added rows go into the same list as property names, which lets a test check the order
          // between the two. Other actions are not recorded.
          if (args.Action() == UIControls::HierarchicalDataChangedAction::Add) notices.push_back("ItemAdded");
        });
    // One tick more than the three ends of frame that start-up takes.
    Tick(4, 1.0f / 30.0f);
  }
  // Reads the top level as a binding would, by asking for the children of null. If no list is
  // returned, value() throws and the test fails, so that case cannot pass for an empty list.
  Names Listed() const {
    Names conditions;
    const std::optional<std::vector<ConsoleLogEntryPtr>> entries = vm->GetChildren(nullptr);
    for (const ConsoleLogEntryPtr& entry : entries.value()) conditions.push_back(entry->Condition());
    return conditions;
  }

  ProbeConsole* console = nullptr;
  ConsoleViewModel* vm = nullptr;
  Names notices;
};

TEST_F(ConsoleViewModelTest, MessagesLoggedBeforeTheWindowAreListedAfterStartUp) {
  // Storing is off beforehand to show both halves: creating the view model turns it on, and
  // start-up puts the earlier setting back. Open is not used, as the messages have to arrive
  // between those two points.
  console->SetStore(false);
  vm = SceneObject::Create("Console Window")->AddComponent<ConsoleViewModel>();
  EXPECT_TRUE(console->Store()) << "kept while nobody listens yet";
  Debug::Log("early");
  Debug::LogWarning("early warning");
  Tick(4, 1.0f / 30.0f);
  EXPECT_FALSE(console->Store());
  EXPECT_EQ(Listed(), (Names{"early", "early warning"}));
  EXPECT_EQ(vm->InfoCount(), 1);
  EXPECT_EQ(vm->WarningsCount(), 1);
}

TEST_F(ConsoleViewModelTest, HiddenKindsLeaveTheListButStayCounted) {
  Open();
  Debug::Log("info");
  Debug::LogWarning("warning");
  Debug::LogError("error");
  console->Receive(LogType::Assert, "assert");
  console->Receive(LogType::Exception, "exception");
  // Expected to leave no trace: the list below holds the other five messages, and the error count
  // stays at three.
  console->Receive(static_cast<LogType>(9), "no kind");
  EXPECT_EQ(Listed(), (Names{"info", "warning", "error", "assert", "exception"}));
  EXPECT_EQ(vm->ErrorsCount(), 3) << "asserts and exceptions count as errors";

  notices.clear();
  vm->SetIsWarningsVisible(false);
  // The property is announced before the list is bound again, and the hidden warning is still
  // counted afterwards.
  EXPECT_EQ(notices, (Names{"IsWarningsVisible", "DataSource"}));
  EXPECT_EQ(Listed(), (Names{"info", "error", "assert", "exception"}));
  EXPECT_EQ(vm->WarningsCount(), 1);
  // One switch covers three kinds, so the error, the assert and the exception all leave together.
  vm->SetIsErrorsVisible(false);
  EXPECT_EQ(Listed(), (Names{"info"}));
  notices.clear();
  vm->SetIsErrorsVisible(false);
  EXPECT_TRUE(notices.empty()) << "no change, no notice";
}

TEST_F(ConsoleViewModelTest, AMessagePulsesAutoScrollAroundItsRowAndCounters) {
  Open();
  notices.clear();
  Debug::LogWarning("first");
  // The first notice is the flag going up and the last is it coming down, so a view can note its
  // position before the row appears and scroll once it is there.
  EXPECT_EQ(notices, (Names{"CanAutoScroll", "ItemAdded", "WarningsCount", "CanAutoScroll"}));
  vm->SetIsInfoVisible(false);
  // Cleared after the switch, because hiding a kind sends notices of its own.
  notices.clear();
  Debug::Log("hidden");
  EXPECT_EQ(notices, (Names{"CanAutoScroll", "InfoCount", "CanAutoScroll"})) << "no row for a hidden kind";
  EXPECT_FALSE(vm->CanAutoScroll());
}

// A frame's trims bind the list again once, at the frame's late step, with everything logged since.
TEST_F(ConsoleViewModelTest, TrimmedMessagesLeaveTheListOnceAtTheEndOfTheFrame) {
  Open();
  // Fills the log with 600 messages, so that the next one starts a trim.
  for (int i = 0; i < 600; ++i) Debug::Log("m " + std::to_string(i));
  notices.clear();
  Debug::Log("over the threshold");
  // Arrives after the trim but before the frame ends, so it gets no row of its own and has to show
  // up through the later bind.
  Debug::Log("after the trim");
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "ItemAdded"), 0) << "the coming bind lists them";
  // Holds because every message here is an info, so the counter and the trimmed log have the same
  // size.
  EXPECT_EQ(vm->InfoCount(), static_cast<int>(console->Log().size())) << "counters at once";
  Tick();
  // Exactly one bind, even though two messages came in after the trim became due.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "DataSource"), 1);
  const Names listed = Listed();
  ASSERT_EQ(listed.size(), console->Log().size());
  EXPECT_EQ(listed.back(), "after the trim");
  EXPECT_FALSE(vm->CanAutoScroll());
}

TEST_F(ConsoleViewModelTest, SelectingShowsTheMessageABlankAndItsTraceAndClearingEmptiesEverything) {
  Open();
  console->Receive(LogType::Error, "broken", "at Build()");
  EXPECT_EQ(vm->GetItemFlags(console->Log().back()), UIControls::HierarchicalDataItemFlags::CanSelect);
  vm->SetSelectedItem(console->Log().back());
  // Message and trace are joined by one blank: "broken" and "at Build()" give "broken at Build()".
  EXPECT_EQ(vm->StackTrace(), "broken at Build()");
  vm->SetSelectedItem(nullptr);
  EXPECT_EQ(vm->StackTrace(), "");

  // Cleared elsewhere (the console window's button): nothing stays listed, counted or shown.
  vm->SetSelectedItem(console->Log().back());
  console->Clear();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(vm->ErrorsCount(), 0);
  EXPECT_EQ(vm->StackTrace(), "");

  // A new message is needed because the log was just emptied, and back() must not be called on an
  // empty one.
  console->Receive(LogType::Error, "again", "here");
  vm->SetSelectedItem(console->Log().back());
  // Clears from the other end: this time the view model is asked, and the console's own log has to
  // be empty afterwards.
  vm->OnClear();
  EXPECT_TRUE(console->Log().empty());
  EXPECT_EQ(vm->StackTrace(), "");
}

TEST_F(ConsoleViewModelTest, TheAdaptersGoByTheSeverityGroups) {
  const Binding::Adapters::ConsoleCounterToStringAdapter counter;
  // Takes both sides of the limit: 99 is still written out, and 100 is the first count shown as
  // "99+".
  for (auto [count, text] : {std::pair{0, "0"}, std::pair{99, "99"}, std::pair{100, "99+"}})
    EXPECT_EQ(counter.Convert(Reflection::Value(count), nullptr).Get<std::string>(), text);

  auto* options = VornEngine::DataAsset::Create<Binding::Adapters::LogTypeAdapterOptions>();
  // Makes a new sprite on each call, so the three pointers differ and a mixed-up icon shows.
  auto icon = [] { return VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f}); };
  options->InfoIcon = icon();
  options->WarningIcon = icon();
  options->ErrorIcon = icon();
  const Binding::Adapters::LogTypeToColorAdapter colour;
  const Binding::Adapters::LogTypeToSpriteAdapter sprite;
  struct Case {
    LogType type;
    VornEngine::Color colour;
    VornEngine::Sprite* icon;
  };
  const Case cases[] = {
      {LogType::Log, kConsoleInfoColor, options->InfoIcon.Get()},
      {LogType::Warning, kConsoleWarningColor, options->WarningIcon.Get()},
      {LogType::Error, kConsoleErrorColor, options->ErrorIcon.Get()},
      {LogType::Assert, kConsoleErrorColor, options->ErrorIcon.Get()},
      {LogType::Exception, kConsoleErrorColor, options->ErrorIcon.Get()},
  };
  for (const Case& c : cases) {
    // The options leave their colours untouched, so the result has to equal the constants with
    // options as well as without.
    EXPECT_EQ(colour.Convert(Reflection::Value(c.type), options).Get<VornEngine::Color>(), c.colour);
    EXPECT_EQ(colour.Convert(Reflection::Value(c.type), nullptr).Get<VornEngine::Color>(), c.colour) << "defaults";
    EXPECT_EQ(sprite.Convert(Reflection::Value(c.type), options).ReferenceAs<VornEngine::Sprite>(), c.icon);
  }
  // Unlike the colours, icons have no default to fall back on.
  EXPECT_TRUE(sprite.Convert(Reflection::Value(LogType::Error), nullptr).IsEmpty());

  const Binding::Adapters::IEnumerableToIEnumerableOfConsoleLogEntryAdapter entries;
  EXPECT_TRUE(entries.Convert(Reflection::Value(), nullptr).IsEmpty());
  EXPECT_THROW(entries.Convert(Reflection::Value(3), nullptr), VornEngine::InvalidCastException);
  auto entry = std::make_shared<const ConsoleLogEntry>(LogType::Log, "m", "t");
  const auto typed = ::Binding::Sequence::FromValue(
      entries.Convert(Reflection::Value(::Binding::Sequence::Of(std::vector<ConsoleLogEntryPtr>{entry})), nullptr));
  ASSERT_EQ(typed->Count(), 1);
  // Compares pointers, so the entry has to pass through the conversion as the same object and not
  // as a copy.
  EXPECT_EQ(typed->At(0).SharedAs<const ConsoleLogEntry>(), entry);
}

TEST_F(ConsoleViewModelTest, TheViewScrollsToNewMessagesOnlyWhenTheListShowedItsEnd) {
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  UIControls::ItemControlTemplates::Options options;
  // Keeps the list short against its 40 rows, so that the top and the end cannot both be in view.
  options.size.y = 200.0f;
  auto* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(
      canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), options);
  UIControls::ItemList rows;
  for (int i = 0; i < 40; ++i) rows.emplace_back(i);
  tree->SetItems(rows);
  Tick();
  auto* view = canvas->SceneObject()->AddComponent<Views::ConsoleView>();
  view->m_scrollRect = tree->GetComponent<UIControls::VirtualizingScrollRect>();
  UIControls::VirtualizingScrollRect* list = view->m_scrollRect.Get();

  // Position 1 is the top of the list and 0 the end, so this puts row 0 first.
  list->SetVerticalNormalizedPosition(1);
  ASSERT_EQ(list->Index(), 0);
  // Raises and lowers the flag around the new row by hand, in the order in which the view model
  // announces it.
  view->SetCanAutoScroll(true);
  tree->Add(Reflection::Value(40));
  view->SetCanAutoScroll(false);
  EXPECT_EQ(list->Index(), 0) << "scrolled up: left where it was";

  list->SetVerticalNormalizedPosition(0);
  ASSERT_TRUE(DaRevadi::ConsoleView::ShowsTheEnd(list));
  view->SetCanAutoScroll(true);
  tree->Add(Reflection::Value(41));
  // Shows that adding a row does not scroll by itself, so the final check can only pass through
  // the lowered flag.
  ASSERT_FALSE(DaRevadi::ConsoleView::ShowsTheEnd(list));
  view->SetCanAutoScroll(false);
  EXPECT_TRUE(DaRevadi::ConsoleView::ShowsTheEnd(list)) << "followed the new last row";
  TakeAllLogs(LogType::Warning);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
