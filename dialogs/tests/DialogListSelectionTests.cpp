// The dialogs' lists and trees show which row is picked: each list of each dialog's content, copied out of the
// content (so that no dialog's own loading replaces its rows) into a canvas, with the same three rows.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/AssetLibraryDialogsTemplates.h"
#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "editor_shell/test_support/RowSelectionLook.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "testing/EngineTest.h"
#include "ui_controls/VirtualizingTreeView.h"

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

INSTANTIATE_TEST_SUITE_P(
    EveryDialogList, DialogListSelectionTest,
    ::testing::Values(DialogList{"Projects", ProjectDialogsTemplates::CreateProjectsDialogContent, "Projects"},
                      DialogList{"SaveScene", ProjectDialogsTemplates::CreateSaveSceneDialogContent, "Folders"},
                      DialogList{"SaveAsset", ProjectDialogsTemplates::CreateSaveAssetDialogContent, "Folders"},
                      DialogList{"SelectObject", ProjectDialogsTemplates::CreateSelectObjectDialogContent, "Objects"},
                      DialogList{"BuiltInAssetLibraries",
                                 AssetLibraryDialogsTemplates::CreateSelectAssetLibraryDialogContent, "BuiltIn"},
                      DialogList{"ExternalAssetLibraries",
                                 AssetLibraryDialogsTemplates::CreateSelectAssetLibraryDialogContent, "External"},
                      DialogList{"ImportAssets", AssetLibraryDialogsTemplates::CreateImportAssetsDialogContent,
                                 "ImportAssetsTreeView"},
                      DialogList{"FileBrowser", FileBrowserContent, "List"}),
    [](const ::testing::TestParamInfo<DialogList>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::DaRevadi
