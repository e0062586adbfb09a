/*
 * Checks how the select dialog's view model lists libraries, keeps a selection for each kind and
 * hands the chosen one to the import dialog. A fake store supplies the names, and a recording
 * window sits in the shell's import slot, so the tests read the choice from the window that opens
 * and no import runs. OK is refused even when it succeeds, because the select dialog stays open
 * until the import dialog closes positively. The tests follow that through a counter of the
 * frame's Result notifications, which starts once Open has run its frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/AssetLibrarySelectViewModel.h"
#include "dialogs/IAssetLibraryImportDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/ui/RectTransform.h"
#include "testing/ProjectAsyncDouble.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {
namespace {

using LibraryNames = std::vector<std::string>;
using LibraryDouble = Tavrin::Testing::ProjectAsyncDouble;
using NamesTask = VornEngine::Task<std::vector<std::string>>;

// Stands in for the import dialog in the "importassets" slot: it records what the select dialog sets on it.
class RecordingImportDialog : public QvCommon::RuntimeWindow, public IAssetLibraryImportDialog {
 public:
  void SetSelectedLibrary(std::string library) override { selectedLibrary = std::move(library); }
  void SetIsBuiltIn(bool value) override { isBuiltIn = value; }
  std::string selectedLibrary;
  // Empty until the setter is called, so a test that expects false also fails when the kind was
  // not passed on at all.
  std::optional<bool> isBuiltIn;
};

// The view-model form over a store with the built-in libraries "Props", "Props", "Trees" and the bundles "Cars",
// "Boats", opened in a shell whose import slot holds a RecordingImportDialog.
class AssetLibrarySelectTest : public DaRevadi::Testing::ShellTest {
 protected:
  // The recording window's type is registered before a component of it is added, and its content
  // is built before Start, which takes the window descriptors as an argument.
  void SetUp() override {
    ShellTest::SetUp();
    VornEngine::RegisterComponentType<RecordingImportDialog, QvCommon::RuntimeWindow>(
        {.fullName = "Tests.RecordingImportDialog"});
    project.staticLibraries = [this] {
      // The flag is read when the query runs, not here, so a test can still set it between SetUp
      // and Open.
      if (failLibraries) return NamesTask::FromException(LibraryDouble::StorageFailure(7));
      // "Props" is given twice on purpose, to show that the dialog lists a repeated name once.
      return NamesTask::FromResult({"Props", "Props", "Trees"});
    };
    project.assetBundles = [] { return NamesTask::FromResult({"Cars", "Boats"}); };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    VornEngine::SceneObject* content = VornEngine::SceneObject::CreateTemplate("ImportAssets");
    content->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({300, 200});
    content->AddComponent<RecordingImportDialog>();
    Start({.windows = {.builtIn = {{BuiltInWindowNames::ImportAssets,
                                    EditorShellTemplates::Descriptor("Import Assets", content, "")}}}});
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  void Open() {
    viewModel =
        VornEngine::SceneObject::Create("SelectAssetLibrary")->AddComponent<ViewModels::AssetLibrarySelectViewModel>();
    Tick();
    Tick();
    // Subscribed after two frames, so that notifications raised while the dialog loads are not
    // counted as closes.
    viewModel->ParentDialog()->PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          // Counts notifications, not values. A close without a result is counted too, although
          // Result is still empty afterwards.
          if (args.PropertyName == "Result") ++closes;
        });
  }
  ViewModels::DialogViewModel& Frame() const { return *viewModel->ParentDialog(); }
  // Reads the top-level entries of the kind now shown, so its answer changes with
  // SetShowBuiltInLibraries.
  LibraryNames Shown() const {
    LibraryNames names;
    const auto entries = viewModel->GetChildren(nullptr);
    for (const auto& entry : *entries) names.push_back(entry->Name);
    return names;
  }
  std::optional<std::string> Selected() const {
    const auto selected = viewModel->SelectedItem();
    return selected ? std::optional<std::string>(selected->Name) : std::nullopt;
  }
  // A name that is not in the list leaves the selection as it was, so check Selected where that
  // matters.
  void SelectNamed(const std::string& name) {
    const auto entries = viewModel->GetChildren(nullptr);
    for (const auto& entry : *entries)
      if (entry->Name == name) viewModel->SetSelectedItem(entry);
  }
  // True when the dialog lets its frame close.
  bool PressOk() {
    ViewModels::DialogViewModel::CancelEventArgs args;
    Frame().Ok.Raise(&Frame(), args);
    return !args.Cancel;
  }
  // The template content made in SetUp is not among these, which the first test relies on when it
  // expects none before an import dialog is opened.
  std::vector<RecordingImportDialog*> ImportDialogs() const { return VornEngine::FindAll<RecordingImportDialog>(); }
  static UIControls::Dialog* FrameOf(RecordingImportDialog* dialog) {
    return dialog->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  }

  LibraryDouble project;
  bool failLibraries = false;
  ViewModels::AssetLibrarySelectViewModel* viewModel = nullptr;
  int closes = 0;
};

TEST_F(AssetLibrarySelectTest, ListsEachNameOnceAndRemembersEachKindsSelection) {
  Open();
  EXPECT_EQ(Frame().DialogSettings()->OkText, "Select");
  EXPECT_EQ(Frame().DialogSettings()->CancelText, "Cancel");
  EXPECT_EQ(Shown(), (LibraryNames{"Props", "Trees"})) << "a duplicate name appears once";
  EXPECT_EQ(Selected(), "Props") << "the first one is selected";
  EXPECT_FALSE(QvCommon::IOC::Resolve<QvCommon::IQvE>()->IsBusy());

  // Each kind keeps its own selection. "Trees" is picked, the switch shows "Cars" as the other
  // list's first entry, "Boats" is picked there, and switching back and forth brings up "Trees"
  // and then "Boats" again.
  SelectNamed("Trees");
  viewModel->SetShowBuiltInLibraries(false);
  EXPECT_EQ(Shown(), (LibraryNames{"Cars", "Boats"}));
  EXPECT_EQ(Selected(), "Cars");
  SelectNamed("Boats");
  viewModel->SetShowBuiltInLibraries(true);
  EXPECT_EQ(Selected(), "Trees") << "the built-in list's own selection";
  viewModel->SetShowBuiltInLibraries(false);
  EXPECT_EQ(Selected(), "Boats");

  // Clearing the selection disables OK, and the press that is raised anyway has to be refused
  // without opening a window. PressOk returns false in both situations, so the check for import
  // dialogs tells them apart.
  viewModel->SetSelectedItem(nullptr);
  EXPECT_FALSE(Frame().DialogSettings()->IsOkInteractable);
  EXPECT_FALSE(PressOk());
  EXPECT_TRUE(ImportDialogs().empty()) << "OK with nothing selected opens nothing";
}

TEST_F(AssetLibrarySelectTest, OkOpensTheImportDialogAndOnlyItsPositiveCloseClosesThisOne) {
  Open();
  viewModel->SetShowBuiltInLibraries(false);
  EXPECT_FALSE(PressOk()) << "OK keeps the select dialog open";
  // The import window is looked for after a frame, not straight after the press.
  Tick();
  ASSERT_EQ(ImportDialogs().size(), 1u);
  RecordingImportDialog* import = ImportDialogs().front();
  EXPECT_EQ(import->selectedLibrary, "Cars");
  EXPECT_EQ(import->isBuiltIn, false);
  ASSERT_NE(FrameOf(import), nullptr);

  // A negative close of the import dialog leaves the select dialog as it was, so the user can
  // choose again.
  FrameOf(import)->Close(false);
  Tick();
  EXPECT_EQ(closes, 0) << "the import dialog's Cancel returns to the select dialog";

  EXPECT_FALSE(PressOk());
  Tick();
  // Still one, not two: the import dialog closed before is gone, and the second OK opened a new
  // one.
  ASSERT_EQ(ImportDialogs().size(), 1u);
  FrameOf(ImportDialogs().front())->Close(true);
  Tick();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Frame().Result(), std::nullopt) << "closed without a result";
}

TEST_F(AssetLibrarySelectTest, DoubleClickImportsTheLibrary) {
  Open();
  SelectNamed("Trees");
  // The double click acts on the target item, so it is set first. The built-in list is shown from
  // the start, hence true for the kind below.
  viewModel->SetTargetItem(viewModel->SelectedItem());
  viewModel->OnItemDoubleClick();
  Tick();
  ASSERT_EQ(ImportDialogs().size(), 1u);
  EXPECT_EQ(ImportDialogs().front()->selectedLibrary, "Trees");
  EXPECT_EQ(ImportDialogs().front()->isBuiltIn, true);
  EXPECT_EQ(closes, 0);
}

TEST_F(AssetLibrarySelectTest, AFailingQueryIsToldAndLeavesTheListsEmptyAndTheEditorIdle) {
  QvCommon::Testing::RecordingWindowManager windows;
  // Registered before Open, because the query runs and fails during Open's frames and its message
  // has to reach this recorder.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  failLibraries = true;
  Open();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
  ASSERT_EQ(windows.messages.size(), 1u);
  EXPECT_EQ(windows.messages.front().front(), "Unable to get asset libraries");
  EXPECT_TRUE(Shown().empty());
  // The bundle query would still answer "Cars" and "Boats". An empty list here shows that the
  // failure of the built-in query leaves both kinds unfilled.
  viewModel->SetShowBuiltInLibraries(false);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Frame().DialogSettings()->IsOkInteractable);
  EXPECT_FALSE(QvCommon::IOC::Resolve<QvCommon::IQvE>()->IsBusy());
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
