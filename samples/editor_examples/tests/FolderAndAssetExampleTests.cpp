/*
 * Drives the folder and asset commands of two example menus and checks the outcome in the project
 * tree, on disk and in the log. A test issues a command, answers its prompt if it has one, calls
 * Settle to wait out the asynchronous work, and then reads the information lines with TakeLines.
 * Taking the lines removes them, so a check covers what was logged since the last take. The folder
 * selected in the tree and the object selected in the editor are shared state that decides what a
 * command acts on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/IProjectUtils.h"
#include "samples/editor_examples/FolderAndAssetExamples.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "scene_view/base/MaterialExt.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using Strings = std::vector<std::string>;
using VornEngine::LogType;

class FolderAndAssetExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    // Start comes before the lookups because it loads the scene they search; it also sets
    // `project`, which Root and At read.
    Start("Arbelt.DaRevadi.Examples.Scene33");
    menu = VornEngine::FindFirst<FolderAndAssetExampleMenu>();
    studio = VornEngine::FindFirst<FolderAndAssetExampleIQvStudioMenu>();
    tree = IOC::Resolve<Arbelt::DaRevadi::IProjectTree>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use these three
    // pointers without checking them again.
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(studio, nullptr);
    ASSERT_NE(tree, nullptr);
  }

  std::shared_ptr<Arbelt::QvSL::ProjectItem> Root() { return project->State().RootFolder(); }
  // The item at "Folder/Name" (names without extensions) below the root; null when none.
  std::shared_ptr<Arbelt::QvSL::ProjectItem> At(const std::string& path) {
    // Walks down one name at a time. For "Models/Cube" the first pass takes characters 0 to 5,
    // "Models", and moves start to 7; the second takes "Cube" and moves start to 12, past the size
    // of 11, which ends the loop.
    std::shared_ptr<Arbelt::QvSL::ProjectItem> item = Root();
    std::size_t start = 0;
    // An empty path still runs once and looks for a child with an empty name, so use Root() for
    // the root.
    while (item && start <= path.size()) {
      // With no slash left, find returns npos, the largest size_t, and min cuts it back to the end
      // of the path.
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      std::shared_ptr<Arbelt::QvSL::ProjectItem> found;
      // Children is optional; an item without any counts as having an empty list. Names carry no
      // extension, so two assets of different types can match, and then the last one wins.
      for (const auto& child : item->Children.value_or(Arbelt::QvSL::ProjectItems()))
        if (child->Name() == name) found = child;
      // No match leaves null here, which stops the loop and becomes the result.
      item = found;
      start = end + 1;
    }
    return item;
  }
  // Asks the file system rather than the project tree, so a change made only in memory doesn't
  // pass. The path starts below the project's Assets folder.
  static bool OnDisk(const std::string& relative) {
    return std::filesystem::exists(SampleProjectsFolder() / "DefaultProject" / "Assets" / relative);
  }
  // Leaves the logged lines and any message box in place; the caller has to take them before
  // checking what a later command does.
  void MakeFolder(const std::string& name) {
    menu->CreateFolder();
    Answer(name);
    Settle();
  }
  // Sets the editor's selected object, which is separate from the tree's selected folder: the
  // template commands read the first as source and the second as target.
  void Select(VornEngine::Object* object) { Editor().Selection()->SetActiveObject(object); }

  FolderAndAssetExampleMenu* menu = nullptr;
  FolderAndAssetExampleIQvStudioMenu* studio = nullptr;
  Arbelt::DaRevadi::IProjectTree* tree = nullptr;
};

TEST_F(FolderAndAssetExampleTest, FoldersAreMadeOnceDeletedByPathAndAPathOutsideTheProjectIsShownRefused) {
  MakeFolder("Models");
  EXPECT_EQ(TakeLines(), (Strings{"Models folder created"}));
  ASSERT_TRUE(At("Models"));
  EXPECT_TRUE(OnDisk("Models"));
  MakeFolder("Models");
  EXPECT_TRUE(TakeLines().empty()) << "an existing folder is left alone";

  // A cancelled prompt must free the editor within the three steps advanced here. Settle would
  // wait for that instead of checking it.
  menu->CreateFolder();
  Answer("My Folder", DialogResult::Cancel);
  Advance(3);
  EXPECT_FALSE(Editor().IsBusy());
  EXPECT_FALSE(At("My Folder"));

  // Taken from Assets, this name leads to DefaultProject/Outside; taken from the project's folder,
  // it leads one level higher. Both places are checked below.
  MakeFolder("../Outside");
  EXPECT_TRUE(Contains(TakeMessageBox(), "Unable to create folder"));
  EXPECT_FALSE(std::filesystem::exists(SampleProjectsFolder() / "DefaultProject" / "Outside"));
  EXPECT_FALSE(std::filesystem::exists(SampleProjectsFolder() / "Outside"));

  menu->DeleteFolder();
  Answer("Models");
  Settle();
  EXPECT_EQ(TakeLines(), (Strings{"Models deleted"}));
  EXPECT_FALSE(OnDisk("Models"));
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(FolderAndAssetExampleTest, SelectedFoldersAreDeletedButNeverTheRootNotEvenWhenSelectedWhileWaiting) {
  MakeFolder("Models");
  TakeLines();
  tree->SetSelectedItem(Root());
  EXPECT_FALSE(menu->CanDeleteSelectedFolders());
  tree->SetSelectedItem(At("Models"));
  ASSERT_TRUE(menu->CanDeleteSelectedFolders());

  // The root selected after the menu allowed the command, while another holder keeps the lock.
  auto held = project->LockAsync({});
  // The lock must really be held before the command is issued, or the command could get it first
  // and never have to wait.
  ASSERT_TRUE(TickUntil([&] { return held.IsCompleted(); }));
  menu->DeleteSelectedFolders();
  tree->SetSelectedItem(Root());
  // Lets the waiting command go on. It has to come before Settle, which takes the same lock
  // itself.
  held.Result().Dispose();
  Settle();
  // The warning and the surviving folder show that the command looks at the selection again once
  // it has the lock, not just when the menu validates it.
  EXPECT_TRUE(TakeLog(LogType::Warning, "The root folder is selected"));
  EXPECT_TRUE(OnDisk("Models"));

  tree->SetSelectedItem(At("Models"));
  menu->DeleteSelectedFolders();
  Settle();
  EXPECT_EQ(TakeLines(), (Strings{"Models deleted"}));
  EXPECT_FALSE(At("Models"));
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(FolderAndAssetExampleTest, TemplatesAndMaterialsGoIntoTheSelectedFolderOrTheRootAndAMaterialIsRecoloured) {
  EXPECT_FALSE(menu->CanCreatePrefab()) << "nothing selected";
  EXPECT_FALSE(menu->CanUpdateMaterial());
  VornEngine::SceneObject* cube = FindObject("Cube");
  ASSERT_NE(cube, nullptr);
  Select(cube);
  ASSERT_TRUE(menu->CanCreatePrefab());
  menu->CreatePrefab();
  Settle();
  EXPECT_TRUE(Contains(TakeLines(), " prefab created"));
  EXPECT_TRUE(At("Cube")) << "into the root with no folder selected";

  MakeFolder("Models");
  TakeLines();
  tree->SetSelectedItem(At("Models"));
  ASSERT_EQ(tree->SelectedItem(), At("Models"));
  Select(cube);  // selecting a folder cleared the editor's selection
  menu->CreatePrefab();
  Settle();
  EXPECT_TRUE(Contains(TakeLines(), " prefab created"));
  EXPECT_TRUE(At("Models/Cube"));

  // A folder of its own: the cube's template brought a material of the same name into "Models".
  MakeFolder("Paints");
  TakeLines();
  tree->SetSelectedItem(At("Paints"));
  menu->CreateMaterial();
  Settle();
  // Kept in a variable because two checks need the same lines and a second TakeLines would return
  // nothing.
  const Strings lines = TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Scene saving");
  EXPECT_TRUE(Contains(lines, "Duck saved")) << ::testing::PrintToString(lines) << ": the dependency first";
  const auto material = At("Paints/Material");
  ASSERT_TRUE(material);
  EXPECT_TRUE(At("Paints/Duck"));

  auto* saved = Arbelt::QvSL::FromProjectItem<VornEngine::Material>(project->Utils(), material);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(Arbelt::QvCommon::MaterialExt::Color(saved), VornEngine::Color(0, 1, 0, 1));
  Select(saved);
  ASSERT_TRUE(menu->CanUpdateMaterial());
  menu->UpdateMaterial();
  // Checked before Settle: the new colour must show on the material straight away, while saving it
  // may take longer.
  EXPECT_NE(Arbelt::QvCommon::MaterialExt::Color(saved), VornEngine::Color(0, 1, 0, 1)) << "at once";
  Settle();
  EXPECT_TRUE(Contains(TakeLines(), "Material saved"));
  EXPECT_TRUE(material->GetPreview());
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(FolderAndAssetExampleTest, TheFacadeMenuSavesTemplatesAndMaterialsAndDeletesTheFolderWindowsSelection) {
  // The concrete view is needed for its ListBox(), through which the test selects an asset further
  // down.
  auto* folderView = dynamic_cast<Arbelt::DaRevadi::ProjectFolderViewImpl*>(IOC::Resolve<Arbelt::DaRevadi::IProjectFolder>());
  ASSERT_NE(folderView, nullptr);
  EXPECT_FALSE(studio->CanDeleteSelectedAssets());
  EXPECT_FALSE(studio->CanCreatePrefab());
  VornEngine::SceneObject* cube = FindObject("Cube");
  Select(cube);
  ASSERT_TRUE(studio->CanCreatePrefab());
  studio->CreatePrefab();
  Settle();
  ASSERT_TRUE(At("Cube"));
  TakeLines();

  // Into the folder selected in the tree, what it depends on into that folder's "Data".
  MakeFolder("Models");
  tree->SetSelectedItem(At("Models"));
  Select(cube);
  studio->CreatePrefab();
  Settle();
  EXPECT_TRUE(At("Models/Cube"));
  EXPECT_TRUE(At("Models/Data"));
  TakeLines();

  // A material the project has no asset of is said so and the editor takes input again.
  auto* loose = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  Select(loose);
  ASSERT_TRUE(studio->CanUpdateMaterial());
  studio->UpdateMaterial();
  Settle();
  EXPECT_TRUE(TakeLog(LogType::Warning, "The material has no asset in the project"));

  // Selects in the folder window's list, not in the tree; this command follows the list's
  // selection.
  folderView->ListBox()->SetSelectedItems(Arbelt::UIControls::ItemList{Reflection::Value(At("Cube"))});
  ASSERT_TRUE(studio->CanDeleteSelectedAssets());
  studio->DeleteSelectedAssets();
  Settle();
  EXPECT_FALSE(At("Cube"));
  // The test created this material itself, outside the project, so it also destroys it.
  VornEngine::Object::DestroyImmediate(loose);
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

// Raises the project's events by hand, without running any operation, to reach the example's log
// handlers with payloads that a normal command rarely gives.
TEST_F(FolderAndAssetExampleTest, EmptyPayloadsAndFailedSavesOrLoadsLogNothing) {
  MakeFolder("Models");
  TakeLines();
  const Arbelt::QvSL::ProjectItems none;
  const Arbelt::QvSL::ProjectItems one{At("Models")};
  Arbelt::QvSL::IProjectEvents& events = project->Events();
  using Arbelt::QvSL::ProjectEventArgs;
  events.BeginSave().Raise(project, ProjectEventArgs<std::vector<Arbelt::QvSL::SavedObject>>({}));
  events.BeginLoad().Raise(project, ProjectEventArgs<Arbelt::QvSL::ProjectItems>(none));
  events.DeleteCompleted().Raise(project, ProjectEventArgs<Arbelt::QvSL::ProjectItems>(none));
  events.CreateFoldersCompleted().Raise(project, ProjectEventArgs<Arbelt::QvSL::ProjectItems>(none));
  events.CreatePrefabsCompleted().Raise(project, ProjectEventArgs<Arbelt::QvSL::ProjectItems>(none));
  events.DuplicateCompleted().Raise(project, ProjectEventArgs<std::pair<Arbelt::QvSL::ProjectItems, Arbelt::QvSL::ProjectItems>>({none, none}));
  // The trailing true marks the operation as failed. The payload does hold an item, so only that
  // flag can keep the handler quiet.
  events.SaveCompleted().Raise(project, ProjectEventArgs<std::pair<Arbelt::QvSL::ProjectItems, bool>>({one, true}, true));
  events.LoadCompleted().Raise(
      project, ProjectEventArgs<std::pair<Arbelt::QvSL::ProjectItems, Arbelt::QvSL::VornObjects>>({one, {}}, true));
  EXPECT_TRUE(TakeLines().empty());
  // The counterpart to the silence above: the same event with one item and no failure logs its
  // line, so the duplicate handler is known to be listening.
  events.DuplicateCompleted().Raise(project, ProjectEventArgs<std::pair<Arbelt::QvSL::ProjectItems, Arbelt::QvSL::ProjectItems>>({one, none}));
  EXPECT_EQ(TakeLines(), (Strings{"Models duplicated"}));
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
