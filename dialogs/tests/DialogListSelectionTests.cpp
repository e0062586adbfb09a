// The dialogs' lists and trees show which row is picked and where their rows' content starts: each list of each
// dialog's content, copied out of the content (so that no dialog's own loading replaces its rows) into a canvas, with
// the same three rows.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/AssetLibraryDialogsTemplates.h"
#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "ui_controls/test_support/RowSelectionLook.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "testing/EngineTest.h"
#include "testing/UiBox.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// The file browser's parts on a content of their own, as the file dialogs' contents hold them.
SceneObject* FileBrowserContent() {
  auto* root = SceneObject::CreateTemplate("FileDialog")->AddComponent<VornEngine::UI::RectTransform>();
  root->SetSizeDelta({420, 360});
  FileBrowserTemplates::AddFileBrowser(root);
  return root->SceneObject();
}

struct DialogList {
  const char* name;
  std::function<SceneObject*()> content;
  const char* list;  // the list's object among the content's children
  bool flat;         // its items never have children
};

void PrintTo(const DialogList& list, std::ostream* out) { *out << list.name; }

class DialogListSelectionTest : public Tavrin::Testing::EngineTest,
                                public ::testing::WithParamInterface<DialogList> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject* content = GetParam().content();
    VornEngine::Transform* list = content->Transform()->Find(GetParam().list);
    ASSERT_NE(list, nullptr);
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    tree = VornEngine::Object::Instantiate(list->SceneObject()->GetComponent<UIControls::VirtualizingTreeView>(),
                                           canvas->Transform());
    tree->SceneObject()->SetActive(true);
    Tick();
    items = {Reflection::Value(1), Reflection::Value(2), Reflection::Value(3)};
    tree->SetItems(items);
    Tick();
  }

  UIControls::ItemList items;
  UIControls::VirtualizingTreeView* tree = nullptr;
};

// The picked row at once in the chosen colour, behind its icon and label; the others clear, also the row picked
// before.
TEST_P(DialogListSelectionTest, OnlyThePickedRowIsHighlighted) {
  using Tavrin::Testing::RowLook;
  tree->SetSelectedItem(items[1]);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*tree, items),
            (std::vector{RowLook::Clear, RowLook::Highlighted, RowLook::Clear}));
  tree->SetSelectedItem(items[2]);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*tree, items),
            (std::vector{RowLook::Clear, RowLook::Clear, RowLook::Highlighted}));
}

// A flat list's rows start their icon and label at the list's left edge; a tree's leave its expander's square
// before them, for the arrow of an item with children.
TEST_P(DialogListSelectionTest, OnlyATreesRowsLeaveRoomForTheExpander) {
  const Tavrin::Testing::UiBox list = Tavrin::Testing::UiBoxOf(*tree);
  for (const Reflection::Value& item : items) {
    UIControls::VirtualizingTreeViewItem* row = tree->GetTreeViewItem(item);
    ASSERT_NE(row, nullptr);
    const Tavrin::Testing::UiBox content = Tavrin::Testing::UiBoxOf(*row->ItemPresenter->Transform());
    EXPECT_NEAR(content.left - list.left, GetParam().flat ? 0.0f : content.Height(), 0.5f);
    EXPECT_NEAR(content.right, Tavrin::Testing::UiBoxOf(*row).right, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogList, DialogListSelectionTest,
    ::testing::Values(DialogList{"Projects", ProjectDialogsTemplates::CreateProjectsDialogContent, "Projects", true},
                      DialogList{"SaveScene", ProjectDialogsTemplates::CreateSaveSceneDialogContent, "Folders", false},
                      DialogList{"SaveAsset", ProjectDialogsTemplates::CreateSaveAssetDialogContent, "Folders", false},
                      DialogList{"SelectObject", ProjectDialogsTemplates::CreateSelectObjectDialogContent, "Objects",
                                 true},
                      DialogList{"BuiltInAssetLibraries",
                                 AssetLibraryDialogsTemplates::CreateSelectAssetLibraryDialogContent, "BuiltIn", true},
                      DialogList{"ExternalAssetLibraries",
                                 AssetLibraryDialogsTemplates::CreateSelectAssetLibraryDialogContent, "External", true},
                      DialogList{"ImportAssets", AssetLibraryDialogsTemplates::CreateImportAssetsDialogContent,
                                 "ImportAssetsTreeView", false},
                      DialogList{"FileBrowser", FileBrowserContent, "List", true}),
    [](const ::testing::TestParamInfo<DialogList>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::DaRevadi
