/*
 * Checks the virtualizing list box demo and its view model: what it logs at the start, how its
 * items reach the rows, how the selection gets back to it and which notices its setters raise. The
 * fixture loads the scene and takes the list box and the demo from the same object. The last test
 * needs no list and tries the adapter that turns a bound value into a sequence of items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/engine/Connection.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/ui/TyxoVui.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/VirtualizingListBoxDemo.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingListBox.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::VirtualizingListBox;
using ListDemo = Arbelt::UIControls::VirtualizingListBoxDemo;
using Reflection::Value;
using VornEngine::LogType;

class VirtualizingListBoxDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.VirtualizingListBox");
    Advance(2);
    box = FindComponent<VirtualizingListBox>("Canvas/Virtualizing List");
    ASSERT_NE(box, nullptr);
    demo = box->GetComponent<ListDemo>();
  }

  // Counts plain log entries whose whole text matches; warnings and errors with the same text are
  // left out.
  int CountInfo(const std::string& text) const {
    const auto logs = Logs();
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const Tavrin::Testing::CapturedLog& log) {
      return log.type == LogType::Log && log.message == text;
    }));
  }
  // A null sequence gives an empty list, so a result of no indexes doesn't tell "none selected"
  // from "never set".
  std::vector<int> IndexesOf(const ListDemo::Items& items) const {
    std::vector<int> indexes;
    if (items) {
      for (const auto& item : items->As<std::shared_ptr<ListDemo::Item>>()) indexes.push_back(item->Index());
    }
    return indexes;
  }

  VirtualizingListBox* box = nullptr;
  ListDemo* demo = nullptr;
};

TEST_F(VirtualizingListBoxDemoTest, TheStartItemsAreLoggedOnceAndShownByNumberInTheRows) {
  std::string numbers;
  // Builds "0 1 2 ... 20 ", which is 21 numbers with a space after the last one too. The space
  // counts, because CountInfo compares the whole message.
  for (int i = 0; i <= 20; ++i) numbers += std::to_string(i) + " ";
  EXPECT_EQ(CountInfo(numbers), 1);
  EXPECT_EQ(box->ItemsCount(), 21);
  auto* row = box->GetItemContainer(box->Items()->at(3));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Transform()->Find("ItemPresenter")->Find("Index")->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()->Text(),
            "3");
}

TEST_F(VirtualizingListBoxDemoTest, TheSelectionGoesToTheViewModelAsItems) {
  box->SetSelectedItems(Arbelt::UIControls::ItemList{box->Items()->at(4)});
  Advance(1);
  EXPECT_EQ(IndexesOf(demo->SelectedItems()), std::vector<int>{4});
}

TEST_F(VirtualizingListBoxDemoTest, EverySetRaisesItsNoticeAndANullListLogsNothing) {
  std::vector<std::string> notices;
  // The connection has to stay in a named local: it ends the subscription when it is destroyed,
  // and later notices would then be missed.
  VornEngine::ScopedConnection connection = demo->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        notices.push_back(args.PropertyName);
      });
  const int logsBefore = static_cast<int>(Logs().size());
  demo->SetItems(nullptr);
  EXPECT_EQ(static_cast<int>(Logs().size()), logsBefore);
  // Setting the value that is already there still has to raise a notice, so the two calls below
  // add two entries.
  const ListDemo::Items same = demo->SelectedItems();
  demo->SetSelectedItems(same);
  demo->SetSelectedItems(same);
  ListDemo::Item item;
  int indexNotices = 0;
  VornEngine::ScopedConnection itemConnection = item.PropertyChanged().Subscribe([&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs&) { ++indexNotices; });
  // Both calls set the same number and both must be announced, because the setter doesn't compare
  // with the old value.
  item.SetIndex(0);
  item.SetIndex(0);
  EXPECT_EQ(notices, (std::vector<std::string>{"Items", "SelectedItems", "SelectedItems"}));
  EXPECT_EQ(indexNotices, 2);
}

// On the sample fixture: a value of the demo's item needs the samples' types registered.
using IEnumerableToIEnumerableOfItemAdapterTest = SampleSceneTest;

TEST_F(IEnumerableToIEnumerableOfItemAdapterTest, PassesSequencesKeepsNullAndRefusesOtherValues) {
  const ListDemo::IEnumerableToIEnumerableOfItemAdapter adapter;
  EXPECT_TRUE(adapter.Convert(Value(), nullptr).IsEmpty());
  const auto items = ::Binding::Sequence::Of(std::vector<Value>{Value(std::make_shared<ListDemo::Item>())});
  // The sequence comes back as the same shared object, not as a copy with equal contents.
  EXPECT_EQ(adapter.Convert(Value(items), nullptr).SharedAs<::Binding::Sequence>(), items);
  // A number is no sequence and must throw; turning it into null would make it look like the empty
  // value above.
  EXPECT_THROW(adapter.Convert(Value(5), nullptr), VornEngine::InvalidCastException);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
