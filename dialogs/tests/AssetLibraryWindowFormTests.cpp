/*
 * Runs the select and import windows in the shell as a user meets them, from opening the select
 * window to an import that closes both. The store double answers at once with finished tasks, and
 * closing a window's frame with true stands for its OK button. Such a close of the select window
 * leads to the import window and leaves the first one open, so the tests let a few frames pass
 * after each step before they look for windows. The import tree shows the fixture's own items, so
 * their statuses have to be set before that window opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/AssetLibraryDialogsTemplates.h"
#include "dialogs/AssetLibraryImportDialog.h"
#include "dialogs/AssetLibrarySelectDialog.h"
#include "editor_shell/AssetLibraryImportStatus.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "project_store/ImportAssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {
namespace {

using WindowItemPtr = AssetLibraryImportLogic::ItemPtr;
using WindowItems = std::vector<WindowItemPtr>;
using WindowNamesTask = VornEngine::Task<std::vector<std::string>>;

// Both window forms in the shell's slots, over a store with the built-in library "Stones" (a root, the folder
// "Rocks", the assets "Granite" and "Slate") and the bundle "Cars".
class AssetLibraryWindowFormTest : public DaRevadi::Testing::ShellTest {
 protected:
  // The items and the store's answers are in place before Start, which receives the contents of
  // both windows. A test may still replace an answer afterwards, since the double's functions are
  // looked up when they are called.
  void SetUp() override {
    ShellTest::SetUp();
    root = std::make_shared<QvSL::ProjectItem>("Stones");
    WindowItemPtr folder = root->AddChild(std::make_shared<QvSL::ProjectItem>("Rocks"));
    for (const char* name : {"Granite", "Slate"}) {
      auto asset = std::make_shared<QvSL::ImportAssetItem>();
      asset->SetName(name);
      // Keeps the items that AddChild returns, in tree order, so that the imported list can be
      // compared with them directly.
      assets.push_back(folder->AddChild(asset));
    }
    project.staticLibraries = [] { return WindowNamesTask::FromResult({"Stones"}); };
    project.assetBundles = [] { return WindowNamesTask::FromResult({"Cars"}); };
    project.loadImportItems = [this](const std::string& library, bool) {
      // Checks at the store that the library picked in the select window is the one the import
      // window loads. Picking the bundle "Cars" instead would fail here.
      EXPECT_EQ(library, "Stones");
      return VornEngine::Task<WindowItemPtr>::FromResult(root);
    };
    project.import = [this](const WindowItems& items) {
      imported = items;
      return VornEngine::Task<WindowItems>::FromResult(items);
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    Start({.windows = {.builtIn = AssetLibraryDialogsTemplates::BuiltInContents()}});
  }
  // Takes the doubles out before the base fixture tears down, in the reverse of the order in which
  // SetUp registered them.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }
  // Four frames are enough for a window to open, its query to be answered and its rows and
  // previews to be made. A step that takes longer needs more frames here.
  void Settle() {
    for (int i = 0; i < 4; ++i) Tick();
  }
  template <class Window>
  static UIControls::Dialog* FrameOf(Window* window) {
    // The type of SceneObject() depends on Window, so the word "template" is needed for the
    // compiler to read the angle bracket as an argument list.
    return window->SceneObject()->template GetComponentInParent<UIControls::Dialog>(true);
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  Tavrin::Testing::RecordingPreviews previews;
  WindowItemPtr root;
  WindowItems assets, imported;
};

TEST_F(AssetLibraryWindowFormTest, TheFileMenusEntryLeadsToAnImportThatClosesBothDialogs) {
  editor->GetComponent<QvCommon::QvStudio>()->CreateOrActivateWindow(BuiltInWindowNames::SelectAssetLibrary);
  Settle();
  auto* select = VornEngine::FindFirst<AssetLibrarySelectDialog>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->WindowType(), QvCommon::RuntimeWindowType::SelectAssetLibrary);
  UIControls::Dialog* selectFrame = FrameOf(select);
  ASSERT_NE(selectFrame, nullptr);
  EXPECT_TRUE(select->IsBuiltInLibrary());
  // Asserted rather than expected, since the next line dereferences the list.
  ASSERT_TRUE(select->m_builtInTreeView->Items());
  EXPECT_EQ(select->m_builtInTreeView->Items()->size(), 1u);
  EXPECT_FALSE(select->m_externalTreeView->SceneObject()->ActiveSelf()) << "only the built-in list shows";
  EXPECT_TRUE(selectFrame->IsOkInteractable());

  // Switching the toggle off shows the bundles with their first entry selected. It is switched on
  // again so that OK imports "Stones", the library whose tree the store holds.
  select->m_builtInToggle->SetIsOn(false);
  EXPECT_TRUE(select->m_externalTreeView->SceneObject()->ActiveSelf());
  EXPECT_EQ(*select->m_externalTreeView->SelectedItem().As<std::string>(), "Cars");
  select->m_builtInToggle->SetIsOn(true);

  // The frame is asked to close with a positive result, but the select window refuses and opens
  // the import window in its place.
  selectFrame->Close(std::optional<bool>(true));
  Settle();
  auto* import = VornEngine::FindFirst<AssetLibraryImportDialog>();
  ASSERT_NE(import, nullptr) << "OK opened the import dialog";
  ASSERT_NE(VornEngine::FindFirst<AssetLibrarySelectDialog>(true), nullptr) << "and kept the select dialog";
  EXPECT_EQ(import->WindowType(), QvCommon::RuntimeWindowType::ImportAssets);
  EXPECT_EQ(import->TreeView()->SelectedItemsCount(), 4) << "root, folder and both assets";
  EXPECT_TRUE(import->TreeView()->IsExpanded(Reflection::Value(root)));
  EXPECT_FALSE(QvCommon::IOC::Resolve<QvCommon::IQvE>()->IsBusy());

  // The positive result closes the import window and, through it, the select window that opened
  // it. Four rows were selected, yet the two assets alone reach the store.
  FrameOf(import)->Close(std::optional<bool>(true));
  Settle();
  EXPECT_EQ(imported, assets);
  EXPECT_EQ(project.releasedImportTrees, WindowItems{root});
  // The argument true widens the search to inactive objects, so a dialog that was merely hidden
  // would be found and fail the check.
  EXPECT_EQ(VornEngine::FindFirst<AssetLibraryImportDialog>(true), nullptr);
  EXPECT_EQ(VornEngine::FindFirst<AssetLibrarySelectDialog>(true), nullptr) << "a positive import closes both";
}

// What the dialogs show: the Built-in toggle a tick (the plain toggle's lit square read as no mark), each row its
// status's icon, and a row of no status no image at all (an image without a sprite is a plain square).
TEST_F(AssetLibraryWindowFormTest, TheBuiltInToggleShowsATickAndTheRowsTheirStatusIcons) {
  // Set before the import window opens, so the rows are bound with these statuses. The root and
  // the folder are plain project items and have none.
  std::static_pointer_cast<QvSL::ImportAssetItem>(assets[0])->Status = QvSL::ImportStatus::New;
  std::static_pointer_cast<QvSL::ImportAssetItem>(assets[1])->Status = QvSL::ImportStatus::Conflict;
  editor->GetComponent<QvCommon::QvStudio>()->CreateOrActivateWindow(BuiltInWindowNames::SelectAssetLibrary);
  Settle();
  auto* select = VornEngine::FindFirst<AssetLibrarySelectDialog>();
  ASSERT_NE(select, nullptr);
  auto* mark = dynamic_cast<VornEngine::UI::Image*>(select->m_builtInToggle->Graphic());
  // The cast gives null for any graphic other than an image, so this stops the test before the
  // sprite is read.
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Sprite(), VornEngine::Resources::Load<VornEngine::Sprite>(VornEngine::UI::UIFactory::kCheckmarkIcon));

  FrameOf(select)->Close(std::optional<bool>(true));
  Settle();
  auto* import = VornEngine::FindFirst<AssetLibraryImportDialog>();
  ASSERT_NE(import, nullptr);
  std::vector<QvSL::ImportStatus> shown;
  for (auto* status : import->SceneObject()->GetComponentsInChildren<AssetLibraryImportStatus>()) {
    auto* image = status->SceneObject()->GetComponent<VornEngine::UI::Image>();
    SCOPED_TRACE(static_cast<int>(status->Current()));
    shown.push_back(status->Current());
    // A row without a status has its image switched off; a row with one has it on and must also
    // have a sprite.
    EXPECT_EQ(image->Enabled(), status->Current() != QvSL::ImportStatus::None);
    if (status->Current() != QvSL::ImportStatus::None) {
      EXPECT_NE(image->Sprite(), nullptr);
    }
  }
  // Rows come in tree order, parents before their children, which also proves that the two icons
  // belong to the right assets.
  EXPECT_EQ(shown, (std::vector<QvSL::ImportStatus>{QvSL::ImportStatus::None, QvSL::ImportStatus::None,
                                                    QvSL::ImportStatus::New, QvSL::ImportStatus::Conflict}))
      << "the root, the folder and both assets";
}

TEST_F(AssetLibraryWindowFormTest, AWindowWithoutItsTreesLogsWhichOneIsMissingAndQueriesNothing) {
  // Counts the built-in library queries over both windows below; neither may start one while a
  // tree is missing.
  int queries = 0;
  project.staticLibraries = [&queries] {
    ++queries;
    return WindowNamesTask::FromResult({});
  };
  // Both trees are missing here, and the log names the built-in one, which is checked first.
  VornEngine::SceneObject::Create("Bare")->AddComponent<AssetLibrarySelectDialog>();
  Settle();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "m_builtInTreeView == null"));
  // Any tree of the shell stands in for the built-in one.
  auto* half = VornEngine::SceneObject::Create("Half")->AddComponent<AssetLibrarySelectDialog>();
  half->m_builtInTreeView = VornEngine::FindFirst<UIControls::VirtualizingTreeView>(true);
  // Without a tree here the second window would stop at the same check as the first, and the one
  // for the external tree would not be reached.
  ASSERT_NE(half->m_builtInTreeView.Get(), nullptr);
  Settle();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "m_externalTreeView == null"));
  EXPECT_EQ(queries, 0);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
