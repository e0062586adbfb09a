/*
 * Runs the import dialog's view model against a fake project store and checks what it selects,
 * imports, reports and releases. The store's load and import end at once, fail or wait on a held
 * task, as the fixture's flags say, so a flag has to be set before the step it steers: the load
 * flags before Open, the import flags before OK. Open creates the view model and runs a few
 * frames; the Press helpers raise the frame's button events and read back whether closing was
 * refused. The tests then compare the recorded calls, the editor's busy state and the list of
 * released trees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/AssetLibraryImportViewModel.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/LogType.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Material.h"
#include "project_store/ImportAssetItem.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using ImportItemPtr = AssetLibraryImportLogic::ItemPtr;
using ImportItems = std::vector<ImportItemPtr>;
using ImportDouble = Tavrin::Testing::ProjectAsyncDouble;

// The view-model form over a store whose library "Stones" is a root holding the folder "Rocks" with the assets
// "Granite" (new) and "Slate" (in conflict); the load and the import can be held or made to fail.
class AssetLibraryImportTest : public DaRevadi::Testing::ShellTest {
 protected:
  // The tree and the store's answers are built first and the store and previews registered before
  // Start, so whatever Start creates can already resolve them. The recording window manager goes
  // in after Start, and TearDown takes the three registrations out in reverse order.
  void SetUp() override {
    ShellTest::SetUp();
    root = std::make_shared<QvSL::ProjectItem>("Stones");
    folder = root->AddChild(std::make_shared<QvSL::ProjectItem>("Rocks"));
    granite = AddAsset("Granite", QvSL::ImportStatus::New);
    slate = AddAsset("Slate", QvSL::ImportStatus::Conflict);
    // The call is recorded before an outcome is chosen, so a held or failing load is counted too.
    // With both flags set, failLoad wins over holdLoad.
    project.loadImportItems = [this](const std::string& library, bool isBuiltIn) {
      loads.push_back({library, isBuiltIn});
      if (failLoad) return VornEngine::Task<ImportItemPtr>::FromException(ImportDouble::StorageFailure(5));
      if (holdLoad) return heldLoad.GetTask();
      return VornEngine::Task<ImportItemPtr>::FromResult(root);
    };
    project.import = [this](const ImportItems& items) {
      imported = items;
      // Counts the trees released up to the moment the import begins. Anything but 0 would mean
      // that the tree was given back while its objects were still to be imported.
      releasedAtImport = project.releasedImportTrees.size();
      if (failImport) return VornEngine::Task<ImportItems>::FromException(ImportDouble::StorageFailure(6));
      if (holdImport) return heldImport.GetTask();
      return VornEngine::Task<ImportItems>::FromResult(items);
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    Start({});
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    // The materials were made by AddAsset and are owned by the fixture, so it destroys them
    // itself, while the base fixture is still set up.
    for (VornEngine::Material* object : objects) VornEngine::Object::DestroyImmediate(object);
    ShellTest::TearDown();
  }

  // Adds an asset under "Rocks" and returns what AddChild hands back, so the tests compare the
  // very item that sits in the tree. A material serves as the asset's object, from which its
  // preview is made.
  ImportItemPtr AddAsset(const std::string& name, QvSL::ImportStatus status) {
    auto asset = std::make_shared<QvSL::ImportAssetItem>();
    asset->SetName(name);
    asset->Status = status;
    VornEngine::Material* object = VornEngine::Material::Create(nullptr);
    object->SetName(name);
    objects.push_back(object);
    asset->Object = object;
    return folder->AddChild(asset);
  }
  void Open() {
    viewModel =
        VornEngine::SceneObject::Create("ImportAssets")->AddComponent<ViewModels::AssetLibraryImportViewModel>();
    // Library and kind are set after the component is added but before the first frame. The first
    // test expects a single load with {"Stones", true}, so the load has to start after both
    // setters have run.
    viewModel->SetSelectedLibrary("Stones");
    viewModel->SetIsBuiltIn(true);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) Tick();
  }
  // Destroys at once rather than at the end of a frame, so a release caused by the destruction can
  // be checked on the next line without a Tick.
  void Destroy() { VornEngine::SceneObject::DestroyImmediate(viewModel->SceneObject()); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  ViewModels::DialogViewModel& Frame() const { return *viewModel->ParentDialog(); }
  // True when the dialog lets its frame close.
  bool Press(VornEngine::Event<ViewModels::DialogViewModel*, ViewModels::DialogViewModel::CancelEventArgs&>& button) {
    // New arguments for each press, so that a refusal of one press can't carry over into the next.
    ViewModels::DialogViewModel::CancelEventArgs args;
    button.Raise(&Frame(), args);
    return !args.Cancel;
  }
  bool PressOk() { return Press(Frame().Ok); }
  bool PressCancel() { return Press(Frame().Cancel); }
  // A view model without a selection list reads as an empty selection, which keeps the comparisons
  // free of null checks.
  ImportItems Selected() const { return viewModel->SelectedItems() ? *viewModel->SelectedItems() : ImportItems(); }

  ImportDouble project;
  Tavrin::Testing::RecordingPreviews previews;
  QvCommon::Testing::RecordingWindowManager windows;
  ImportItemPtr root, folder, granite, slate;
  std::vector<VornEngine::Material*> objects;
  std::vector<std::pair<std::string, bool>> loads;
  ImportItems imported;
  std::size_t releasedAtImport = 0;
  bool failLoad = false, holdLoad = false, failImport = false, holdImport = false;
  // Complete these by hand to end a load or an import that was started with its hold flag set.
  VornEngine::TaskCompletionSource<ImportItemPtr> heldLoad;
  VornEngine::TaskCompletionSource<ImportItems> heldImport;
  ViewModels::AssetLibraryImportViewModel* viewModel = nullptr;
};

TEST_F(AssetLibraryImportTest, OpensWithEveryRowSelectedAndExpandedAndImportsTheAssetsOnly) {
  Open();
  EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"Stones", true}}));
  EXPECT_EQ(Frame().DialogSettings()->OkText, "Import");
  EXPECT_EQ(Frame().DialogSettings()->CancelText, "Cancel");
  EXPECT_EQ(Selected(), (ImportItems{root, folder, granite, slate})) << "root and folder included";
  EXPECT_TRUE(viewModel->IsExpanded(root));
  EXPECT_TRUE(viewModel->IsExpanded(folder));
  EXPECT_EQ(previews.made.size(), 2u) << "each asset's preview made from its object";
  EXPECT_FALSE(viewModel->NoItemsToImport());
  EXPECT_FALSE(Editor()->IsBusy()) << "busy ends with the previews";
  EXPECT_TRUE(project.releasedImportTrees.empty()) << "the import still needs the tree's objects";

  // Four rows are selected, but the import receives two: the root and the folder are dropped, and
  // the assets keep their tree order. The release count goes from 0 at the start of the import to
  // 1 after it.
  EXPECT_TRUE(PressOk());
  EXPECT_EQ(imported, (ImportItems{granite, slate})) << "no folder imported";
  EXPECT_EQ(releasedAtImport, 0u);
  EXPECT_EQ(project.releasedImportTrees, ImportItems{root});
  Destroy();
  EXPECT_EQ(project.releasedImportTrees, ImportItems{root}) << "released once";
}

TEST_F(AssetLibraryImportTest, OkAndCancelAreRefusedWhileTheLoadOrThePreviewsRun) {
  holdLoad = true;
  Open();
  EXPECT_FALSE(PressOk());
  EXPECT_FALSE(PressCancel());
  // Completing the load runs no frame, so the previews are still outstanding at the next press.
  // Settle then gives them the frames they need, after which Cancel goes through.
  heldLoad.SetResult(root);
  EXPECT_FALSE(PressOk()) << "previews still running";
  EXPECT_FALSE(PressCancel());
  EXPECT_TRUE(imported.empty());
  EXPECT_TRUE(project.releasedImportTrees.empty());
  Settle();
  EXPECT_TRUE(PressCancel());
  EXPECT_EQ(project.releasedImportTrees, ImportItems{root});
  Destroy();
  EXPECT_EQ(project.releasedImportTrees, ImportItems{root}) << "released once";
}

TEST_F(AssetLibraryImportTest, AnUnrelatedStuckBusyStateBlocksNeitherButton) {
  // The editor is marked busy before the dialog opens, by something other than the dialog. Cancel
  // going through shows that the refusal rests on the dialog's own work, not on the editor-wide
  // flag.
  Editor()->SetIsBusy(true);
  Open();
  EXPECT_TRUE(PressCancel());
  Editor()->SetIsBusy(false);
}

// Three loads lead to the same state: a null root, a root without children and a task that fails.
// They differ in what the user is told, since the failing one alone logs an error and shows a
// message.
TEST_F(AssetLibraryImportTest, ALibraryWithoutItemsShowsTheNoItemsState) {
  struct Case {
    const char* name;
    bool emptyRoot, failing;
  };
  for (const Case& c :
       {Case{"no root", false, false}, Case{"empty root", true, false}, Case{"failing load", false, true}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the count of one message below belongs to the failing load.
    windows.messages.clear();
    failLoad = c.failing;
    project.loadImportItems = [&](const std::string&, bool) {
      if (c.failing) return VornEngine::Task<ImportItemPtr>::FromException(ImportDouble::StorageFailure(5));
      return VornEngine::Task<ImportItemPtr>::FromResult(c.emptyRoot ? std::make_shared<QvSL::ProjectItem>("Empty")
                                                                     : nullptr);
    };
    Open();
    EXPECT_TRUE(viewModel->NoItemsToImport());
    EXPECT_FALSE(Frame().DialogSettings()->IsOkInteractable);
    EXPECT_FALSE(Editor()->IsBusy());
    EXPECT_FALSE(PressOk()) << "nothing to import";
    if (c.failing) {
      EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
      ASSERT_EQ(windows.messages.size(), 1u);
      EXPECT_EQ(windows.messages.front().front(), "Unable to load asset library");
    } else {
      EXPECT_TRUE(windows.messages.empty()) << "an empty library is no error";
    }
    // Cancel has to work with nothing loaded, or the user could not leave the dialog, as OK is
    // refused.
    EXPECT_TRUE(PressCancel());
    Destroy();
  }
}

// Each way the dialog ends releases the tree once, and an import in flight keeps it until the import ends.
TEST_F(AssetLibraryImportTest, TheImportTreeIsReleasedOnceOnEveryPath) {
  enum class End { Cancel, Destroy, ImportThenDestroy, FailingImport };
  for (End end : {End::Cancel, End::Destroy, End::ImportThenDestroy, End::FailingImport}) {
    SCOPED_TRACE(static_cast<int>(end));
    project.releasedImportTrees.clear();
    windows.messages.clear();
    failImport = end == End::FailingImport;
    holdImport = end == End::ImportThenDestroy;
    // A new source for each pass, so that a result set in one pass can't complete the import of
    // another.
    heldImport = {};
    Open();
    if (end == End::Cancel) {
      EXPECT_TRUE(PressCancel());
    } else if (end != End::Destroy) {
      // OK lets the dialog close even while the import is held, so the import can outlive its
      // dialog.
      EXPECT_TRUE(PressOk());
    }
    Destroy();
    if (end == End::ImportThenDestroy) {
      EXPECT_TRUE(project.releasedImportTrees.empty()) << "the import still reads the tree";
      EXPECT_TRUE(Editor()->IsBusy()) << "busy until the import ends";
      // The view model is already destroyed here. The import's end alone has to release the tree
      // and clear the busy state, and one frame is allowed for it.
      heldImport.SetResult(imported);
      Tick();
      EXPECT_FALSE(Editor()->IsBusy());
    }
    if (end == End::FailingImport) {
      EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
      ASSERT_EQ(windows.messages.size(), 1u);
      EXPECT_EQ(windows.messages.front().front(), "Unable to import assets");
      EXPECT_FALSE(Editor()->IsBusy());
    }
    // Comparing with a list of exactly one root catches a missing release as well as a second one,
    // for instance one from OK and another from Destroy.
    EXPECT_EQ(project.releasedImportTrees, ImportItems{root});
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
