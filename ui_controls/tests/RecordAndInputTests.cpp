/*
 * Checks the small argument records of the items controls, the timing of Repeater and the keyboard
 * input providers. The record tests build a record and read it back. The Repeater tests pass in
 * the time themselves, so they need neither engine nor clock. The provider tests put keys into the
 * simulated input and run a frame with Tick before they ask, because a key going down is reported
 * for that frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "testing/EngineTest.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/InputProviderAdapter.h"
#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/Repeater.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingItemsControlInputProvider.h"

namespace Arbelt::UIControls {
namespace {

using Reflection::Value;
using VornEngine::KeyCode;

// Boxing items needs the registry the start-up fills.
class ItemRecordTest : public Tavrin::Testing::EngineTest {};

TEST_F(ItemRecordTest, SelectionChangedArgsFirstItemsOfNullEmptyAndSingleForms) {
  const SelectionChangedArgs single = SelectionChangedArgs::Single(Value(), Value(std::string("b")));
  ASSERT_TRUE(single.OldItems.has_value());
  EXPECT_EQ(single.OldItems->size(), 1u);  // a null item still gives a one-element list
  EXPECT_TRUE(single.OldItem().IsEmpty());
  EXPECT_EQ(single.NewItem(), Value(std::string("b")));

  // A missing list and a list without items both give an empty first item instead of an access
  // past the end.
  const SelectionChangedArgs empty(std::nullopt, ItemList{});
  EXPECT_TRUE(empty.OldItem().IsEmpty());
  EXPECT_TRUE(empty.NewItem().IsEmpty());
}

TEST_F(ItemRecordTest, NewRecordsStartWithEverySwitchOnAndNoVeto) {
  const ItemDataBindingArgs binding;
  EXPECT_TRUE(binding.CanEdit() && binding.CanDrag() && binding.CanBeParent() && binding.CanChangeParent() &&
              binding.CanSelect());
  EXPECT_FALSE(binding.ItemPresenter);
  EXPECT_TRUE(binding.Item.IsEmpty());

  // The veto starts out off, so a drop goes ahead unless a handler sets Cancel. The flag after the
  // action comes back as IsExternal.
  const ItemDropCancelArgs drop(ItemList{Value(1)}, Value(2), ItemDropAction::SetNextSibling, true, nullptr);
  EXPECT_FALSE(drop.Cancel);
  EXPECT_EQ(drop.Action, ItemDropAction::SetNextSibling);
  EXPECT_TRUE(drop.IsExternal);
}

TEST(RepeaterTest, CallsAtOnceAfterTheFirstDelayThenEveryDelay) {
  int calls = 0;
  // The arguments are the start time, the delay before the first call, the delay after it and the
  // interval from then on. Starting at 10.0, calls are due at 10.0, 10.4 and 10.45, so a poll at
  // 10.43 does nothing and one at 10.46 makes the third call.
  Repeater repeater(10.0f, 0.0f, 0.4f, 0.05f, [&] { ++calls; });
  const std::pair<float, int> steps[] = {{10.0f, 1}, {10.2f, 1}, {10.4f, 2}, {10.43f, 2}, {10.46f, 3}};
  for (const auto& [t, expected] : steps) {
    repeater.Repeat(t);
    EXPECT_EQ(calls, expected) << "at " << t;
  }
}

TEST(RepeaterTest, APolledLateRepeaterCatchesUpOneCallPerPoll) {
  int calls = 0;
  Repeater repeater(0.0f, 0.0f, 0.4f, 0.05f, [&] { ++calls; });
  repeater.Repeat(0.0f);
  // The next due time is counted from the last due time, not from the moment of the poll. After
  // the call due at 0.4 the next is due at 0.45, although the clock already shows 1.4.
  repeater.Repeat(1.4f);  // due at 0.4, asked a second late
  EXPECT_EQ(calls, 2);
  int polls = 0;
  // The bound of 100 ends the loop if the repeater stops calling, so that error shows up as a
  // failed count and not as a hang.
  while (calls < 22 && polls < 100) {  // due at 0.45, 0.5, ... 1.4: twenty more, one per poll
    repeater.Repeat(1.4f);
    ++polls;
  }
  EXPECT_EQ(polls, 20);
  repeater.Repeat(1.41f);
  EXPECT_EQ(calls, 22);  // caught up: the next is due at 1.45
}

TEST(RepeaterTest, ACallbackIsRequired) {
  try {
    // The constructor itself must refuse the null callback. FAIL is reached if it does not, and
    // the parameter name is checked as well.
    Repeater(0.0f, 0.0f, 0.4f, 0.05f, nullptr);
    FAIL();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "callback");
  }
}

class InputProviderTest : public Tavrin::Testing::EngineTest {
 protected:
  template <class T>
  static T* Add() {
    // Every call makes a new object, so two providers in one test have separate key settings but
    // read the same input.
    return VornEngine::SceneObject::Create("List")->AddComponent<T>();
  }
};

TEST_F(InputProviderTest, BothKeysOfAnAxisHeldGiveTheFirstNamed) {
  auto* provider = Add<InputProvider>();
  // Both directions of both axis pairs are held at once. Left wins over right and gives -1, up
  // wins over down and gives 1, and the keypad keys behave the same on the second pair.
  for (KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::Keypad4,
                      KeyCode::Keypad6, KeyCode::Keypad8, KeyCode::Keypad2}) {
    Input().PressKey(key);
  }
  Tick();
  EXPECT_EQ(provider->HorizontalAxis(), -1.0f);
  EXPECT_EQ(provider->VerticalAxis(), 1.0f);
  EXPECT_EQ(provider->HorizontalAxis2(), -1.0f);
  EXPECT_EQ(provider->VerticalAxis2(), 1.0f);
  EXPECT_TRUE(provider->IsVerticalButtonDown());
  // Letting go of the winning keys hands the axes to the opposite keys, which are still held, so
  // both signs flip.
  Input().ReleaseKey(KeyCode::UpArrow);
  Input().ReleaseKey(KeyCode::LeftArrow);
  Tick();
  EXPECT_EQ(provider->VerticalAxis(), -1.0f);
  EXPECT_EQ(provider->HorizontalAxis(), 1.0f);
  EXPECT_FALSE(provider->IsVerticalButtonDown());  // held, not gone down this frame
  EXPECT_TRUE(provider->IsKeyboardPresent());
}

TEST_F(InputProviderTest, ChangedKeySettingsAreFollowedWhileTheBaseKeepsItsKeys) {
  auto* base = Add<InputProvider>();
  auto* list = Add<VirtualizingItemsControlInputProvider>();
  // The default keys are pinned by number, so a change of the defaults or of the key codes shows
  // up here.
  EXPECT_EQ(static_cast<int>(list->SelectAllKey), 97);
  EXPECT_EQ(static_cast<int>(list->MultiselectKey), 306);
  list->SelectAllKey = KeyCode::B;
  list->MultiselectKey = KeyCode::RightControl;
  Input().TapKey(KeyCode::B);
  Input().PressKey(KeyCode::RightControl);
  Tick();
  // Both components see the same keys in the same frame. They answer differently because each
  // compares them with its own settings.
  EXPECT_TRUE(list->IsSelectAllButtonDown());
  EXPECT_FALSE(base->IsSelectAllButtonDown());
  EXPECT_TRUE(list->IsFunctionalButtonPressed());
  EXPECT_FALSE(base->IsFunctionalButtonPressed());
  // The old key now works for the base provider alone, so assigning a key replaces the former one
  // and does not add a second.
  Input().TapKey(KeyCode::A);
  Tick();
  EXPECT_TRUE(base->IsSelectAllButtonDown());
  EXPECT_FALSE(list->IsSelectAllButtonDown());
}

TEST_F(InputProviderTest, AnAdapterForwardsToItsProviderAndNeedsOne) {
  auto* adapter = Add<InputProviderAdapter>();
  // Without a provider the adapter throws instead of reporting an axis at rest, so a missing
  // set-up cannot pass for no input.
  EXPECT_THROW(adapter->VerticalAxis(), VornEngine::InvalidOperationException);
  auto* wrapped = Add<VirtualizingItemsControlInputProvider>();
  // The key is changed from the default so that a positive answer can only come from the wrapped
  // provider's own setting.
  wrapped->DeleteKey = KeyCode::Backspace;
  adapter->SetInputProvider(wrapped);
  Input().TapKey(KeyCode::Backspace);
  Tick();
  EXPECT_TRUE(adapter->IsDeleteButtonDown());
}

}  // namespace
}  // namespace Arbelt::UIControls
