/*
 * Selects the first item in six demo scenes and checks that its row alone is highlighted among the
 * first three. One templated helper does the work for both the plain and the virtualizing
 * controls: it finds the control, sets the selection, lets a frame pass and reads the rows' looks.
 * The test then compares the result with a single expected list, whatever the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "samples/testing/SampleSceneTest.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemsControl.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControl.h"
#include "ui_controls/test_support/RowSelectionLook.h"

namespace Tavrin::Samples::Testing {
namespace {

using Tavrin::Testing::RowLook;

class RowSelectionTest : public SampleSceneTest {
 protected:
  // Selects the scene's first item and returns how its first three rows look.
  template <class Control>
  std::vector<RowLook> LooksAfterSelectingTheFirst(const std::string& path) {
    auto* control = FindComponent<Control>(path);
    // An empty result never equals the three expected looks, so a missing control or a short list
    // fails the comparison instead of crashing here.
    if (control == nullptr || !control->Items() || control->Items()->size() < 3) return {};
    const auto& items = *control->Items();
    control->SetSelectedItems(Arbelt::UIControls::ItemList{items[0]});
    // The look is read a frame after the selection is set, so the rows have had an update in
    // between.
    Advance(1);
    std::vector<RowLook> looks;
    for (int i = 0; i < 3; ++i) {
      // An item without a container is reported as NoRow, which keeps the three results lined up
      // with the three items.
      auto* row = control->GetItemContainer(items[i]);
      looks.push_back(row ? Tavrin::Testing::RowLookOf(*row->SceneObject(),
                                                       row->Transform()->Find("ItemPresenter")->SceneObject())
                          : RowLook::NoRow);
    }
    return looks;
  }
};

TEST_F(RowSelectionTest, TheDemoListsAndTreesShowTheSelectedRowBehindItsLabel) {
  const std::vector<RowLook> expected{RowLook::Highlighted, RowLook::Clear, RowLook::Clear};
  for (const char* scene : {"Arbelt.UIControls.ListBox", "Arbelt.UIControls.TreeView"}) {
    SCOPED_TRACE(scene);
    LoadSample(scene);
    Advance(2);
    const std::string path = std::string(scene).ends_with("ListBox") ? "Canvas/List Box" : "Canvas/Tree View";
    EXPECT_EQ(LooksAfterSelectingTheFirst<Arbelt::UIControls::ItemsControl>(path), expected);
  }
  for (const char* scene :
       {"Arbelt.UIControls.VirtualizingListBox", "Arbelt.UIControls.VirtualizingTreeView",
        "Arbelt.UIControls.VirtualizingTreeView_Bound", "Arbelt.UIControls.VirtualizingTreeView_DataItems"}) {
    SCOPED_TRACE(scene);
    LoadSample(scene);
    Advance(2);
    EXPECT_EQ(LooksAfterSelectingTheFirst<Arbelt::UIControls::VirtualizingItemsControl>("Canvas/Virtualizing List"),
              expected);
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
