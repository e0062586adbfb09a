// The terrain window's content: tabs and the custom tool in step both ways, the brush cursor's rule, the edited
// terrain's event, the paint tool kept across runs, and the selection guard on the scene windows.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EnumEditor.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Dropdown.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainSelectionGuard.h"
#include "terrain/tests/TerrainWindowFixture.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using EditorType = TerrainEditor::EditorType;
using PaintTool = TerrainEditor::PaintTool;
using VornEngine::Vector3;

// The helpers here reduce the window's state to lists of editor type numbers, so that a single
// comparison catches both a page or tab that is missing and one that is on when it should not be.
class TerrainEditorTest : public TerrainWindowFixture {
 protected:
  static VornEngine::UI::Toggle& Tab(TerrainEditor& content, EditorType type) {
    // A tab sits in the slot of its type's numeric value, so the order of the enum and the order
    // of the toggles must change together.
    return *content.m_toggles[static_cast<int>(type)];
  }
  // The pages shown and the tabs on, as editor types.
  static std::vector<int> ShownPages(const TerrainEditor& content) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < content.m_editors.size(); ++i)
      if (content.m_editors[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  static std::vector<int> TabsOn(const TerrainEditor& content) {
    std::vector<int> on;
    // Slot 0 belongs to the Empty page and is not read as a tab. A window with no tab on therefore
    // gives an empty list here, while ShownPages gives {0}.
    for (std::size_t i = 1; i < content.m_toggles.size(); ++i)
      if (content.m_toggles[i]->IsOn()) on.push_back(static_cast<int>(i));
    return on;
  }
  std::optional<EditorType> CustomTool() const {
    // The custom tool is an untyped value that other tools may set as well. As returns null when
    // the value holds another type, which reads here as no terrain tool at all.
    const EditorType* type = editor->Tools()->Custom().As<EditorType>();
    return type ? std::optional<EditorType>(*type) : std::nullopt;
  }
};

// The rows below run in order on one window, and each starts from the state the previous one left.
// The move tool row, for example, checks that a tab goes off just because the Paint row ran before
// it.
TEST_F(TerrainEditorTest, TabsAndTheCustomToolStayInStepBothWays) {
  TerrainEditor* content = NewEditor();
  content->SetTerrain(terrain);
  ASSERT_NE(content->Projector(), nullptr);
  // The brush cursor hangs under the editor's root and not under the window's content, so it does
  // not go away merely because its parent does. A later test checks that the content destroys it.
  EXPECT_EQ(content->Projector()->Transform()->Parent(), editor->Root());
  EXPECT_EQ(ShownPages(*content), std::vector<int>{0}) << "the Empty page before any tab";
  EXPECT_FALSE(content->Projector()->SceneObject()->ActiveSelf());

  struct Case {
    std::string action;
    std::function<void()> act;
    std::vector<int> shown;
    std::vector<int> on;
    std::optional<EditorType> custom;
    bool boxSelection;
    bool projector;
  };
  // The type is captured by value because the action runs after this outer lambda has returned.
  // Captured by reference, it would refer to a parameter that no longer exists.
  const auto tab = [&](EditorType type) { return [&, type] { Tab(*content, type).SetIsOn(true); }; };
  // The cursor shows just when the Paint tool is chosen and a terrain is set. The last row takes
  // the terrain away and expects the page, the tab and the custom tool to stay on Paint while the
  // cursor alone goes. Box selection is on for the Grid tab and with no custom tool, and off for
  // Paint and Settings.
  const std::vector<Case> cases{
      {"Paint tab", tab(EditorType::Paint), {1}, {1}, EditorType::Paint, false, true},
      {"Grid tab", tab(EditorType::Grid), {3}, {3}, EditorType::Grid, true, false},
      {"Settings tab", tab(EditorType::Settings), {4}, {4}, EditorType::Settings, false, false},
      {"Paint tab again", tab(EditorType::Paint), {1}, {1}, EditorType::Paint, false, true},
      {"the move tool while painting",
       [&] { editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Move); },
       {0},
       {},
       std::nullopt,
       true,
       false},
      {"Paint tab after another tool", tab(EditorType::Paint), {1}, {1}, EditorType::Paint, false, true},
      {"no terrain", [&] { content->SetTerrain(nullptr); }, {1}, {1}, EditorType::Paint, false, false},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(ShownPages(*content), c.shown) << c.action;
    EXPECT_EQ(TabsOn(*content), c.on) << c.action;
    EXPECT_EQ(CustomTool(), c.custom) << c.action;
    EXPECT_EQ(editor->Tools()->IsBoxSelectionEnabled(), c.boxSelection) << c.action;
    EXPECT_EQ(content->Projector()->SceneObject()->ActiveSelf(), c.projector) << c.action;
  }
}

TEST_F(TerrainEditorTest, TheInitialTabIsTheCustomToolSetBeforeTheWindowAndMissingToolsHideTheirTabs) {
  // The tool is set before the window exists, so the window must read the current value when it
  // starts. Listening for changes alone would leave it on the Empty page.
  editor->Tools()->SetCustom(Reflection::Value(EditorType::Settings));
  TerrainEditor* content = NewEditor();
  EXPECT_EQ(ShownPages(*content), std::vector<int>{4});
  EXPECT_EQ(TabsOn(*content), std::vector<int>{4});
  EXPECT_TRUE(Tab(*content, EditorType::Grid).SceneObject()->ActiveSelf()) << "the grid tool is there";
  EXPECT_TRUE(Tab(*content, EditorType::Area).SceneObject()->ActiveSelf()) << "the area tool is there";

  // A string in place of an editor type stands for a tool of some other extension: a window opened
  // now must start on the Empty page with no tab on.
  editor->Tools()->SetCustom(Reflection::Value(std::string("another tool")));
  TerrainEditor* other = NewEditor();
  EXPECT_EQ(ShownPages(*other), std::vector<int>{0});
  EXPECT_TRUE(TabsOn(*other).empty());
}

TEST_F(TerrainEditorTest, TheSameTerrainSetAgainRaisesNothingAndEachEditorHasItsOwnProjector) {
  TerrainEditor* content = NewEditor();
  int raised = 0;
  // The connection is declared after the counter it writes to, so it is dropped first at the end
  // of the scope and cannot write to a dead variable.
  VornEngine::ScopedConnection counting(content->TerrainChanged.Subscribe([&] { ++raised; }));
  content->SetTerrain(terrain);
  content->SetTerrain(terrain);
  EXPECT_EQ(raised, 1);
  // Clearing the terrain counts as a change and raises the event: one for the first set, none for
  // the repeat, one for null.
  content->SetTerrain(nullptr);
  EXPECT_EQ(raised, 2);

  TerrainEditor* second = NewEditor();
  EXPECT_NE(second->Projector(), content->Projector());
  // This reference turns false once its object is destroyed, so it can be asked after the
  // projector is gone, where a plain pointer could not.
  const VornEngine::Ref<TerrainProjectorBase> projector(content->Projector());
  VornEngine::Object::DestroyImmediate(content->SceneObject());
  Tick();
  EXPECT_FALSE(projector) << "the projector goes with its editor";
}

TEST_F(TerrainEditorTest, ThePaintToolSurvivesARestartAndAPanelHidesBeforeTheNextShows) {
  Tavrin::Testing::RecordingBehaviour::Register();
  // The stored number must be there before the window is made, as the window picks its paint tool
  // from it. 7 is the number of Paint_Trees.
  VornEngine::SettingsStore::SetInt(TerrainEditor::kSelectedPaintToolKey, 7);
  TerrainEditor* content = NewEditor();
  Tab(*content, EditorType::Paint).SetIsOn(true);
  const auto activePanels = [](const TerrainEditor& editor) {
    std::vector<int> active;
    for (std::size_t i = 0; i < editor.m_paintTools.size(); ++i)
      if (editor.m_paintTools[i]->ActiveSelf()) active.push_back(static_cast<int>(i));
    return active;
  };
  EXPECT_EQ(activePanels(*content), std::vector<int>{7});
  EXPECT_EQ(content->SelectedPaintTool(), PaintTool::Paint_Trees);
  EXPECT_EQ(content->m_paintToolSelector->m_input->Value(), 7);
  EXPECT_EQ(content->m_paintToolSelector->Label->GetText(), "Tool:");
  std::vector<std::string> shown;
  // The options come in the order of the enum, so a position in the list is also the tool's
  // number: 3 is Set Height, 5 Paint Holes and 7 Paint Trees.
  for (const VornEngine::UI::OptionData& option : content->m_paintToolSelector->m_input->Options())
    shown.push_back(option.Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"Raise Or Lower Terrain", "Paint Texture", "Stamp Terrain", "Set Height",
                                             "Smooth Height", "Paint Holes", "Paint Details", "Paint Trees"}))
      << "the selector reads as words";

  // Recorders go on the panel that is about to hide and the one about to show. The journal is
  // cleared after both are added, so entries written while adding them do not count.
  content->m_paintTools[7]->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  content->m_paintTools[3]->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  Tavrin::Testing::RecordingBehaviour::Journal().clear();
  content->SetSelectedPaintTool(PaintTool::Set_Height);
  std::vector<std::string> switches;
  // The ending "able" fits both OnEnable and OnDisable and drops the other callbacks that the
  // recorder may log.
  for (const std::string& entry : Tavrin::Testing::RecordingBehaviour::Journal())
    if (entry.ends_with("able")) switches.push_back(entry);
  // The order is the point: with the new panel enabled first, two panels would be active together
  // for a moment.
  EXPECT_EQ(switches, (std::vector<std::string>{"Paint_Trees.OnDisable", "Set_Height.OnEnable"}));
  // The choice is stored as part of the switch, while the window is still open, so it does not
  // depend on the window being closed properly.
  EXPECT_EQ(VornEngine::SettingsStore::GetInt(TerrainEditor::kSelectedPaintToolKey), 3);

  VornEngine::Object::DestroyImmediate(content->SceneObject());
  TerrainEditor* restarted = NewEditor();
  EXPECT_EQ(activePanels(*restarted), std::vector<int>{3});
  Tab(*restarted, EditorType::Paint).SetIsOn(true);
  Tick();
  restarted->m_paintToolSelector->m_input->SetValue(5);
  EXPECT_EQ(restarted->SelectedPaintTool(), PaintTool::Paint_Holes) << "the selector edits the paint tool";
}

TEST_F(TerrainEditorTest, ATapOnTheEditedTerrainKeepsTheSelectionWhileATerrainToolWorks) {
  TerrainEditor* content = NewEditor();
  content->SetTerrain(terrain);
  struct Case {
    std::string tool;
    std::function<void()> choose;
    bool keeps;
  };
  const auto tab = [&](EditorType type) { return [&, type] { Tab(*content, type).SetIsOn(true); }; };
  const std::vector<Case> cases{
      {"Paint", tab(EditorType::Paint), true},
      {"Area", tab(EditorType::Area), true},
      {"Settings", tab(EditorType::Settings), true},
      {"Grid", tab(EditorType::Grid), false},
      {"Empty", [&] { editor->Tools()->SetCustom(Reflection::Value(EditorType::Empty)); }, false},
      {"the move tool", [&] { editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Move); }, false},
  };
  for (const Case& c : cases) {
    // The box is selected anew for each row, because a row that does not keep the selection leaves
    // the terrain selected.
    Select({box});
    c.choose();
    // This point lies on the edited terrain, while (48, 0, 16) further down lies on the box beside
    // it.
    TapAt({16, 0, 16});
    EXPECT_EQ(Active(), c.keeps ? static_cast<VornEngine::Object*>(box) : terrain->SceneObject()) << c.tool;
  }

  Tab(*content, EditorType::Paint).SetIsOn(true);
  // Starting from the terrain makes the result telling: the box can become active just through the
  // tap.
  Select({terrain->SceneObject()});
  TapAt({48, 0, 16});
  EXPECT_EQ(Active(), box) << "a tap on another object selects it";
}

TEST_F(TerrainEditorTest, ASceneWindowSubscribedAgainHoldsOneSubscription) {
  int asked = 0;
  // The callback counts the questions, so the count shows how many subscriptions one tap passed
  // through.
  TerrainSelectionGuard guard([&](QvCommon::IRuntimeSelectionComponent&) {
    ++asked;
    return false;
  });
  guard.SubscribeAll(*editor);
  // This window is already covered by the call before. Without the check for a window that is
  // already held, the three calls would leave three subscriptions and one tap would ask three
  // times.
  guard.Subscribe(*window);
  guard.SubscribeAll(*editor);
  EXPECT_EQ(guard.Count(), 1u);
  TapAt({48, 0, 16});
  EXPECT_EQ(asked, 1);

  guard.UnsubscribeAll();
  TapAt({48, 0, 16});
  EXPECT_EQ(asked, 1);
}

TEST_F(TerrainEditorTest, WindowEventsResubscribeTheGuardAndTheEditorLetsGoWhenDestroyed) {
  QvCommon::Testing::RecordingWindowManager windows;
  // The manager is registered before the content is made, so the content can find it and subscribe
  // to its events.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  TerrainEditor* content = NewEditor();
  content->SetTerrain(terrain);
  Tab(*content, EditorType::Paint).SetIsOn(true);
  // One created event and two layout events all concern the window that is already subscribed.
  // They must leave the guard working, which the tap below proves.
  windows.WindowCreated().Raise(window->Transform());
  windows.AfterLayout().Raise(&windows);
  windows.AfterLayout().Raise(&windows);
  Select({box});
  TapAt({16, 0, 16});
  EXPECT_EQ(Active(), box);

  VornEngine::Object::DestroyImmediate(content->SceneObject());
  // A handler left behind on any of these events would later call into a destroyed editor.
  EXPECT_FALSE(selection->SelectionChanging().HasSubscribers());
  EXPECT_FALSE(windows.AfterLayout().HasSubscribers());
  EXPECT_FALSE(windows.WindowCreated().HasSubscribers());
  // The manager is a local variable, so the container must let go of it before the test returns.
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
