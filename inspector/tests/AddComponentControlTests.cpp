/*
 * Drives the drop-down that offers component types to add, using simulated keys and frame ticks in
 * place of a user. The fixture puts the control on a canvas and records what its selection event
 * reports. Tests open the list, narrow it either by typing, which waits for a pause, or by
 * applying a filter at once, and then read the tree's items or pick one. Ticks matter throughout,
 * because opening, delayed filtering, click picks and closing are checked only after frames have
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui_controls/test_support/RowSelectionLook.h"
#include "inspector/AddComponentControl.h"
#include "inspector/EditorsMap.h"
#include "inspector/InspectorTemplates.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/Vesk_Text.h"
#include "testing/EngineTest.h"
#include "testing/UiBox.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::KeyCode;

class AddComponentControlTest : public Tavrin::Testing::EngineTest {
 protected:
  // The subscription appends to a vector instead of keeping the last type, so a test can also tell
  // no pick or a double pick from a single one.
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    control = InspectorTemplates::CreateAddComponentControl(
        canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>());
    control->ComponentSelected.Subscribe([this](const Reflection::TypeInfo* type) { picked.push_back(type); });
    Tick();
  }
  // Touch support is set on every call and given a frame before the list shows, so a reopened list
  // sees the new device kind. The last frame lets the list get ready.
  void Open(bool touch = false) {
    Input().SetTouchSupported(touch);
    Tick();
    control->m_dropDown->Show();
    Tick();
  }
  // Gives the names in list order. The result is empty both when the list is closed and when
  // nothing is listed, so tests that care about the difference check the tree view itself.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    if (!control->TreeView()) return names;
    if (const auto& items = control->TreeView()->Items())
      for (const Reflection::Value& item : *items) names.push_back(AddComponentControl::TypeOfItem(item)->Name());
    return names;
  }

  AddComponentControl* control = nullptr;
  std::vector<const Reflection::TypeInfo*> picked;
};

TEST_F(AddComponentControlTest, OpeningListsTheEditableComponentTypesAlphabeticallyWithoutTheBase) {
  // The closed drop-down has two children and the open list adds a third. Later tests use the same
  // count to tell open from closed.
  EXPECT_EQ(control->m_dropDown->Transform()->ChildCount(), 2);
  Open();
  ASSERT_EQ(control->m_dropDown->Transform()->ChildCount(), 3);
  ASSERT_NE(control->TreeView(), nullptr);
  const auto& cache = control->Cache();
  ASSERT_FALSE(cache.empty());
  const Reflection::TypeInfo& component = Reflection::TypeOf<VornEngine::Component>();
  EXPECT_TRUE(std::none_of(cache.begin(), cache.end(), [&](const auto* type) { return type == &component; }));
  EXPECT_TRUE(std::all_of(cache.begin(), cache.end(), [&](const auto* type) { return type->IsSubclassOf(component); }));
  // The order is by short name, and equal neighbours pass, so types that share a name are allowed.
  EXPECT_TRUE(std::is_sorted(cache.begin(), cache.end(), [](const auto* a, const auto* b) { return a->Name() < b->Name(); }));
  EXPECT_EQ(Listed().size(), cache.size());
  EXPECT_FALSE(control->TreeView()->CanMultiSelect);
  EXPECT_FALSE(control->TreeView()->CanDrag);
  EXPECT_TRUE(control->Filter()->IsFocused()) << "a desktop focuses the filter";
}

// The pop-up is the filter and the tree: opening keeps its designed height (the drop-down shrank it to its unused
// option rows, and the tree hung below its background) and shows no option row behind the tree.
TEST_F(AddComponentControlTest, ThePopUpOpensAtItsOwnHeightWithTheCaptionAndNoOptionRows) {
  auto* dropDown = control->m_dropDown.Get();
  EXPECT_EQ(dropDown->CaptionText()->Text(), "Add Component");
  const float designed = dropDown->Template()->Rect().height;
  Open();
  // A cast of a null pointer stays null, so the assertion after it still catches a list that was
  // not found.
  auto* list = static_cast<VornEngine::UI::RectTransform*>(dropDown->Transform()->Find("Dropdown List"));
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->Rect().height, designed);
  EXPECT_TRUE(dropDown->Options().empty());
  VornEngine::Transform* content = list->Find("Viewport")->Find("Content");
  EXPECT_EQ(content->ChildCount(), 0) << "no option rows";
}

// The list is wider than the button it drops from: a type's name is read whole, not cut to the button's width.
TEST_F(AddComponentControlTest, TheListShowsLongTypeNamesWhole) {
  Open();
  control->InstantApply("layoutgroup");
  Tick();
  const auto& items = control->TreeView()->Items();
  // Without this check an empty result would skip the loop and the test would pass without looking
  // at a row.
  ASSERT_TRUE(items && !items->empty());
  for (const Reflection::Value& item : *items) {
    UIControls::VirtualizingItemContainer* row = control->TreeView()->GetItemContainer(item);
    ASSERT_NE(row, nullptr);
    auto* text = row->SceneObject()->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true);
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE(text->Text());
    EXPECT_FALSE(text->Layout().truncated);
    // A name wrapped onto a second line would not count as truncated, so the line count is checked
    // too.
    EXPECT_EQ(text->Layout().LineCount(), 1);
  }
}

TEST_F(AddComponentControlTest, TypingFiltersOnceAfterThePauseInAnyCase) {
  Open();
  const std::size_t all = Listed().size();
  // Counted from the frame that takes each key, the check after the 0.2 s tick comes 0.4 s after
  // "b" but only 0.2 s after "x". The list is still whole there, yet filtered 0.35 s after "x", so
  // every key must restart the wait.
  for (const char* letter : {"b", "O", "x"}) {
    Input().Type(letter);
    Tick(0.1f);
  }
  EXPECT_EQ(control->FilterText(), "bOx");
  EXPECT_EQ(Listed().size(), all) << "still waiting for the pause";
  Tick(0.2f);
  EXPECT_EQ(Listed().size(), all) << "0.2 s after the last key";
  Tick(0.15f);
  const std::vector<std::string> listed = Listed();
  ASSERT_FALSE(listed.empty());
  EXPECT_LT(listed.size(), all);
  for (const std::string& name : listed) {
    std::string lower = name;
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(lower.find("box"), std::string::npos) << name;
  }
  EXPECT_NE(std::find(listed.begin(), listed.end(), "BoxCollider"), listed.end());

  // The filter survives closing.
  control->m_dropDown->Hide();
  Tick();
  Tick();
  ASSERT_EQ(control->TreeView(), nullptr) << "closed";
  // Nothing is typed after reopening, so an equal list shows that the kept filter is applied on
  // opening.
  Open(true);
  EXPECT_EQ(Listed(), listed);
  EXPECT_FALSE(control->Filter()->IsFocused()) << "a touch device leaves the keyboard closed";
}

TEST_F(AddComponentControlTest, ReturnPicksTheSelectedTypeAndNothingWithoutASelection) {
  Open();
  Input().TapKey(KeyCode::Return);
  Tick();
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(control->m_dropDown->Transform()->ChildCount(), 3) << "still open";

  control->InstantApply("spherecollider");
  // The filter leaves exactly one type, so index 0 below is known to be the sphere collider.
  ASSERT_EQ(Listed(), (std::vector<std::string>{"SphereCollider"}));
  Input().TapKey(KeyCode::DownArrow);
  Tick();
  EXPECT_TRUE(control->TreeView()->IsFocused());
  // The arrow key is checked only for moving the focus to the tree. Selecting the row explicitly
  // keeps the pick independent of whether the arrow also selects one.
  control->TreeView()->SetSelectedIndex(0);
  Input().TapKey(KeyCode::Return);
  Tick();
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]->FullName(), "VornEngine.SphereCollider");
  Tick();
  Tick();
  EXPECT_EQ(control->m_dropDown->Transform()->ChildCount(), 2) << "closed";
}

// The row Return would pick stands out, so the keys show what they move to.
TEST_F(AddComponentControlTest, TheSelectedTypesRowIsHighlighted) {
  using Tavrin::Testing::RowLook;
  Open();
  control->InstantApply("collider");
  ASSERT_GE(Listed().size(), 2u);
  // The first two items are copied for the comparison of looks; the assertion above guarantees
  // that there are two.
  const UIControls::ItemList items(control->TreeView()->Items()->begin(), control->TreeView()->Items()->begin() + 2);
  // Row 0 is selected for a frame before row 1, so the test also shows that the highlight leaves
  // the old row.
  control->TreeView()->SetSelectedIndex(0);
  Tick();
  control->TreeView()->SetSelectedIndex(1);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*control->TreeView(), items),
            (std::vector{RowLook::Clear, RowLook::Highlighted}));
}

// A type never has children: its name spans its row from the list's left edge, not from after an empty expander's
// square.
TEST_F(AddComponentControlTest, ATypesNameStartsAtTheListsLeftEdge) {
  using Tavrin::Testing::UiBoxOf;
  Open();
  control->InstantApply("collider");
  ASSERT_FALSE(Listed().empty());
  const UIControls::VirtualizingItemContainer* row =
      control->TreeView()->GetItemContainer(control->TreeView()->Items()->front());
  ASSERT_NE(row, nullptr);
  // The left edge is compared with the whole tree, so an indent inside the row would show up. The
  // right edge is compared with the row itself.
  EXPECT_NEAR(UiBoxOf(*row->ItemPresenter->Transform()).left, UiBoxOf(*control->TreeView()).left, 0.5f);
  EXPECT_NEAR(UiBoxOf(*row->ItemPresenter->Transform()).right, UiBoxOf(*row).right, 0.5f);
}

TEST_F(AddComponentControlTest, AClickPicksAtTheEndOfTheFrame) {
  Open();
  control->InstantApply("boxcollider");
  control->TreeView()->SetSelectedIndex(0);
  // The click event is raised directly with the selected item, so no pointer position is involved
  // and the moment of the pick can be checked before and after the tick.
  UIControls::ItemArgs args({control->TreeView()->SelectedItem()}, nullptr);
  control->TreeView()->ItemClick.Raise(control->TreeView(), args);
  EXPECT_TRUE(picked.empty()) << "not before the end of the frame";
  Tick();
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]->Name(), "BoxCollider");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
