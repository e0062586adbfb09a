#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/Toggle.h"
#include "samples/testing/SampleSceneTest.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemsControl.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControl.h"

namespace Tavrin::Samples::Testing {
namespace {

// How a row shows its selection: its selection toggle's graphic, drawn opaque behind the row's presenter while the
// row is selected and not at all while it is not.
enum class Look { NoHighlight, Clear, Shown, OverTheLabel };

std::ostream& operator<<(std::ostream& out, Look look) {
  constexpr const char* names[] = {"NoHighlight", "Clear", "Shown", "OverTheLabel"};
  return out << names[static_cast<int>(look)];
}

Look LookOf(VornEngine::SceneObject& row) {
  VornEngine::UI::Toggle* toggle = Arbelt::UIControls::TreeViewExpander::SelectionToggleOf(row);
  VornEngine::UI::Graphic* highlight = toggle ? toggle->Graphic() : nullptr;
  if (!highlight || !highlight->IsActiveAndEnabled() || !highlight->Canvas()) return Look::NoHighlight;
  if ((highlight->Color() * highlight->CurrentTint()).a < 1.0f) return Look::Clear;
  VornEngine::UI::GraphicRegistry::GetGraphicsForCanvas(*highlight->Canvas());  // brings the draw order up to date
  for (const VornEngine::UI::Graphic* part :
       row.Transform()->Find("ItemPresenter")->SceneObject()->GetComponentsInChildren<VornEngine::UI::Graphic>()) {
    if (part->Depth() >= 0 && part->Depth() < highlight->Depth()) return Look::OverTheLabel;
  }
  return Look::Shown;
}

class RowSelectionTest : public SampleSceneTest {
 protected:
  // Selects the scene's first item and returns how its first three rows look.
  template <class Control>
  std::vector<Look> LooksAfterSelectingTheFirst(const std::string& path) {
    auto* control = FindComponent<Control>(path);
    if (control == nullptr || !control->Items() || control->Items()->size() < 3) return {};
    const auto& items = *control->Items();
    control->SetSelectedItems(Arbelt::UIControls::ItemList{items[0]});
    Advance(1);
    std::vector<Look> looks;
    for (int i = 0; i < 3; ++i) {
      auto* row = control->GetItemContainer(items[i]);
      looks.push_back(row ? LookOf(*row->SceneObject()) : Look::NoHighlight);
    }
    return looks;
  }
};

TEST_F(RowSelectionTest, TheDemoListsAndTreesShowTheSelectedRowBehindItsLabel) {
  const std::vector<Look> expected{Look::Shown, Look::Clear, Look::Clear};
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
