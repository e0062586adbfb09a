/*
 * Sends scripted mouse input, and in one case a touch, to the rows of a 20-item list and checks
 * the gestures, edit mode and drop marker that follow. Gestures are recorded by name from the
 * container's static events, while some tests also listen to the list's own events. Many tests
 * begin with SelectOnly, because a row enters edit mode only when it is selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tapwell.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/tests/ItemsControlFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;
using VornEngine::UI::PointerEventData;

class ItemContainerTest : public ItemsControlTest {
 protected:
  void SetUp() override {
    ItemsControlTest::SetUp();
    Make(20);
    auto record = [this](const char* name) {
      return [this, name](VornEngine::Object*, PointerEventData&) { gestures.emplace_back(name); };
    };
    VirtualizingItemContainer::PointerUp.Subscribe(record("up"));
    VirtualizingItemContainer::DoubleClick.Subscribe(record("double"));
    VirtualizingItemContainer::Hold.Subscribe(record("hold"));
  }
  void TearDown() override {
    // The touch state is static and outlives the test, so it is cleared here to keep a faked touch
    // from reaching the next one.
    QvCommon::Tapwell::touchCount = 0;
    QvCommon::Tapwell::goodTouches.clear();
    ItemsControlTest::TearDown();
  }
  // The only selected row of a focused control.
  VirtualizingItemContainer* SelectOnly(int item) {
    // Click waits a full second after the release, so a following Tap counts as a fresh single
    // click. The gestures of this first click are then dropped.
    Click(PointOn(item));
    gestures.clear();
    return RowOf(item);
  }
  void Tap(int item) {
    Press(PointOn(item));
    Release();
  }
  std::vector<std::string> gestures;
};

TEST_F(ItemContainerTest, ATapOnTheOnlySelectedRowEntersEditModeHalfASecondLater) {
  VirtualizingItemContainer* row = SelectOnly(3);
  int begins = 0;
  list->ItemBeginEdit.Subscribe([&](VornEngine::Object*, ItemDataBindingArgs& args) {
    EXPECT_EQ(args.Item, Value(3));
    ++begins;
  });
  Tap(3);
  // The two waits add up to 0.4 and then 0.6 seconds, one on either side of the half-second delay.
  Tick(0.4f);
  EXPECT_FALSE(row->IsEditing());
  Tick(0.2f);
  EXPECT_TRUE(row->IsEditing());
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(row->EditorPresenterObject()->ActiveSelf());
  EXPECT_FALSE(row->ItemPresenterObject()->ActiveSelf());

  row->SetIsEditing(false);  // left edit mode: a tap within 0.5 s does not enter it again
  EXPECT_TRUE(row->ItemPresenterObject()->ActiveSelf());
  Tap(3);
  Tick(0.6f);
  EXPECT_FALSE(row->IsEditing());
}

TEST_F(ItemContainerTest, AHoldRaisesHoldAndItsReleaseStartsNoEdit) {
  VirtualizingItemContainer* row = SelectOnly(3);
  std::vector<Value> held;
  list->ItemHold.Subscribe([&](VornEngine::Object* sender, ItemArgs& args) {
    EXPECT_EQ(sender, row);  // the row is the sender of a hold
    held = args.Items;
  });
  Press(PointOn(3));
  // The button stays down for 0.6 seconds, long enough to count as a hold. The release still
  // raises "up", but it must not start the delayed edit.
  Tick(0.6f);
  EXPECT_EQ(held, (ItemList{Value(3)}));
  Release();
  Tick(0.6f);
  EXPECT_FALSE(row->IsEditing());
  EXPECT_EQ(gestures, (std::vector<std::string>{"hold", "up"}));
}

TEST_F(ItemContainerTest, AMouseDoubleClickRaisesDoubleClickInsteadOfUpAndCancelsThePendingEdit) {
  VirtualizingItemContainer* row = SelectOnly(3);
  int doubles = 0;
  list->ItemDoubleClick.Subscribe([&](VornEngine::Object*, ItemArgs&) { ++doubles; });
  Tap(3);
  // No time is added between the taps, so the second release raises "double" in place of "up" and
  // drops the edit that the first tap had scheduled.
  Tap(3);  // the second click of a double click
  Tick(0.6f);
  EXPECT_EQ(doubles, 1);
  EXPECT_FALSE(row->IsEditing());
  EXPECT_EQ(gestures, (std::vector<std::string>{"up", "double"}));
}

TEST_F(ItemContainerTest, ASingleFingerDoubleTapRaisesDoubleClickThenUp) {
  VirtualizingItemContainer* row = RowOf(4);
  VornEngine::Touch touch;
  touch.tapCount = 2;
  QvCommon::Tapwell::touchCount = 1;
  QvCommon::Tapwell::goodTouches = {touch};
  PointerEventData data(nullptr);
  // The click count says single, so the double click can come only from the touch's tap count of
  // 2.
  data.SetClickCount(1);
  row->OnPointerUp(data);
  EXPECT_EQ(gestures, (std::vector<std::string>{"double", "up"}));
}

TEST_F(ItemContainerTest, ARowThatCannotDragScrollsTheList) {
  list->CanDrag = false;
  Tick();
  const float before = Scroll().Content()->AnchoredPosition().y;
  const VornEngine::Vector2 start = PointOn(4);
  Press(start);
  // Four steps of 15 move the pointer up by 60 units, about three rows of 20, so the first row in
  // view must change.
  for (int step = 1; step <= 4; ++step) {
    Input().MoveMouse(start + VornEngine::Vector2{0, 15.0f * static_cast<float>(step)});
    Tick();
  }
  Release();
  EXPECT_GT(Scroll().Content()->AnchoredPosition().y, before);
  EXPECT_GT(Scroll().RoundedIndex(), 0);
}

TEST_F(ItemContainerTest, ARowWhosePresentersAreOneObjectChangesNoVisibilityWhenEditing) {
  VirtualizingItemContainer* row = SelectOnly(2);
  // Hiding the item presenter here would hide the whole row, so entering edit mode has to leave
  // visibility alone.
  row->ItemPresenter = row->SceneObject();
  row->EditorPresenter = row->SceneObject();
  row->SetIsEditing(true);
  EXPECT_TRUE(row->IsEditing());
  EXPECT_TRUE(row->SceneObject()->ActiveSelf());
  EXPECT_FALSE(RowOf(2)->SceneObject()->GetComponentInChildren<VornEngine::UI::Vesk_InputField>());  // still hidden
}

TEST_F(ItemContainerTest, EditModeIsRefusedForARowThatIsNotSelected) {
  VirtualizingItemContainer* row = RowOf(5);
  row->SetIsEditing(true);
  EXPECT_FALSE(row->IsEditing());
}

TEST_F(ItemContainerTest, TheMarkerTakesTheUpperOrLowerHalfOfTheRow) {
  // The true argument includes inactive objects; the marker is inactive while it has no target.
  auto* marker = list->SceneObject()->GetComponentInChildren<VirtualizingItemDropMarker>(true);
  ASSERT_NE(marker, nullptr);
  marker->SetTarget(RowOf(2));
  EXPECT_TRUE(marker->SceneObject()->ActiveSelf());
  marker->SetPosition(PointOn(2, 0.25f));
  EXPECT_EQ(marker->Action(), ItemDropAction::SetPrevSibling);
  marker->SetPosition(PointOn(2, 0.75f));
  EXPECT_EQ(marker->Action(), ItemDropAction::SetNextSibling);

  list->CanReorder = false;
  // This point would give SetPrevSibling if reordering were allowed. The action keeps its value
  // from the previous call instead.
  marker->SetPosition(PointOn(2, 0.25f));
  EXPECT_EQ(marker->Action(), ItemDropAction::SetNextSibling);  // does not move

  marker->SetTarget(nullptr);
  EXPECT_FALSE(marker->SceneObject()->ActiveSelf());
  EXPECT_EQ(marker->Action(), ItemDropAction::None);
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
