/*
 * Runs the same save scenarios against two implementations of ISaveAssetDialog: a view model on a
 * bare scene object and a window opened through the shell's window manager. The fixture's helpers
 * hide which form is present, so most test bodies read alike. An accepted name leads to an
 * asynchronous save on the store double, whose callbacks edit an in-memory item tree. The outcome
 * comes back through SaveCompleted into completions, and as messages and questions in the
 * recording window manager. Results may need a frame to arrive, so tests call Tick, or Settle
 * after releasing a lock, before they read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/LockReleaser.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "dialogs/SaveAssetDialog.h"
#include "dialogs/SaveAssetViewModel.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Material.h"
#include "platform/reflection/TypeOf.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using ItemPtr = SaveAssetLogic::ItemPtr;
using Items = std::vector<ItemPtr>;
using Texts = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;

enum class SaveAssetFormKind { ViewModel, Window };

// Both forms saving a material over a store double that keeps its tree: "Assets" > "A" > "Deep" (a material),
// "b", "Mat1" (a material), "Clip" (another type), the messages going to a recording window manager.
class SaveAssetDialogTest : public DaRevadi::Testing::ShellTest, public ::testing::WithParamInterface<SaveAssetFormKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    asset = VornEngine::Material::Create(nullptr);
    storedCopy = VornEngine::Material::Create(nullptr);
    const Reflection::TypeInfo* materialType = Reflection::FindTypeOf(typeid(VornEngine::Material));
    // The double answers with materialGuid when asked for the Material type. Material() puts the
    // same guid on its items, and that match makes "Deep" and "Mat1" assets of the type being
    // saved.
    project.typeGuids[materialType] = materialGuid;
    root = std::make_shared<QvSL::ProjectItem>("Assets");
    a = Folder(root, "A");
    b = Folder(root, "b");
    deep = Material(a, "Deep");
    mat1 = Material(root, "Mat1");
    clip = Asset(root, "Clip", ".clip");
    // A fresh guid cannot equal materialGuid, so "Clip" must stay out of the shown tree and must
    // not count as a name clash.
    clip->SetTypeGuid(Formats::Guid::NewGuid());
    project.rootFolder = root;
    // The store as it behaves: a save adds an item to its folder, a rename and a deletion change the tree.
    project.saveNew = [this](const Double::Items& folders, const Double::Objects&) {
      ++saves;
      if (failSave) return VornEngine::Task<Double::Items>::FromException(Double::StorageFailure(5));
      return VornEngine::Task<Double::Items>::FromResult({Material(folders.front(), "Pending")});
    };
    project.rename = [](const Double::Items& items, const std::vector<std::string>& names) {
      items.front()->SetName(names.front());
      return VornEngine::Task<>::CompletedTask();
    };
    // failDelete works once. In an overwrite the first deletion, of the original, fails and clears
    // the flag; the second, which removes the new copy, then succeeds. If the flag stayed set, the
    // clean-up could not be observed.
    project.deleteItems = [this](const Double::Items& items) {
      if (failDelete) {
        failDelete = false;
        return VornEngine::Task<>::FromException(Double::StorageFailure(7));
      }
      for (const ItemPtr& item : items) item->Parent.lock()->RemoveChild(item);
      return VornEngine::Task<>::CompletedTask();
    };
    // The loaded object is storedCopy, not asset, so completions can show that the opener receives
    // what the store holds and not the object it passed in.
    project.load = [this](const Double::Items&) {
      return VornEngine::Task<Double::Objects>::FromResult({VornEngine::Ref<VornEngine::Object>(storedCopy)});
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start({.windows = {.builtIn = ProjectDialogsTemplates::BuiltInContents()}});
    // Registered after Start, so that messages and questions go to the recorder. The window form
    // below is still opened through manager, the shell's own window manager.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    if (GetParam() == SaveAssetFormKind::ViewModel) {
      viewModel = VornEngine::SceneObject::Create("SaveAsset")->AddComponent<ViewModels::SaveAssetViewModel>();
      dialog = viewModel;
      viewModel->PropertyChanged().Subscribe([this](auto*, const auto& args) {
        if (args.PropertyName == "ActivateInputField") ++focusRequests;
      });
    } else {
      manager->CreateDialogWindow(BuiltInWindowNames::SaveAsset, "Save Asset", nullptr, nullptr, 250, 125, -1, -1,
                                  true);
      window = VornEngine::FindFirst<SaveAssetDialog>();
      // A fatal failure here ends SetUp, and gtest then skips the test body but still runs
      // TearDown.
      ASSERT_NE(window, nullptr);
      dialog = window;
    }
    EXPECT_EQ(QvCommon::IOC::Resolve<ISaveAssetDialog>(), dialog) << "the fallback service from creation";
    dialog->SetAsset(asset);
    // A null stored object means that nothing was saved, by cancel or by failure. The sender may
    // be null because a save can end after its dialog has been destroyed.
    dialog->SaveCompleted().Subscribe([this](ISaveAssetDialog* from, VornEngine::Object* stored) {
      completions.push_back(stored);
      EXPECT_TRUE(from == dialog || from == nullptr);
    });
    Tick();
    // The frame is looked up after the first frame has run. It is kept in a Ref, so CloseFrame can
    // find out that the dialog has already gone.
    if (window) frame = window->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  }
  // The doubles are unregistered in the reverse order of their registration. Both are fixture
  // members, so they are still alive while the shell shuts down.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  ItemPtr Material(const ItemPtr& folder, const std::string& name) {
    ItemPtr item = Asset(folder, name, ".material");
    item->SetTypeGuid(materialGuid);
    return item;
  }
  ItemPtr Selected() const { return viewModel ? viewModel->SelectedItem() : window->SelectedItem(); }
  // Selecting an asset also puts its name into the name field. A test that wants an asset's folder
  // but another name has to call Select first and Type second.
  void Select(const ItemPtr& item) {
    if (viewModel) {
      viewModel->SetSelectedItem(item);
    } else {
      // A row exists once its folder is open.
      if (const ItemPtr parent = item->Parent.lock()) window->TreeView()->Expand(Reflection::Value(parent));
      window->TreeView()->SetSelectedItem(Reflection::Value(item));
    }
  }
  std::string Name() const { return viewModel ? viewModel->AssetName() : window->Input->Text(); }
  void Type(const std::string& name) {
    if (viewModel) {
      viewModel->SetAssetName(name);
    } else {
      window->Input->SetText(name);
    }
  }
  // A released lock hands its slot on through the dispatcher, a frame or two later.
  void Settle() {
    for (int frame = 0; frame < 3; ++frame) Tick();
  }
  // True means the dialog accepts the name and may close, not that the save has ended. False
  // covers refusals and also the overwrite question, whose Yes starts the save later.
  bool Ok() { return viewModel ? viewModel->TryToApplyChanges() : window->TryToApplyChanges(); }
  // A close that is no save: the frame's Closed, which the view-model form hears through its dialog view model.
  void CloseFrame(std::optional<bool> result) {
    // No frame exists around the bare view model, so the two steps of a closing frame are made by
    // hand: Close stores the result, then OnClosed announces the end.
    if (viewModel) {
      viewModel->ParentDialog()->Close(result);
      viewModel->ParentDialog()->OnClosed();
    } else {
      // A frame already gone stays gone.
      if (UIControls::Dialog* open = frame.Get()) open->Close(result);
    }
  }
  Texts LastMessage() const { return windows.messages.empty() ? Texts{} : windows.messages.back(); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // Returns every match instead of the first, so that a test can see an overwrite leaving two
  // assets of one name. The comparison ignores case, as the dialog's clash check does, and an item
  // without a name counts as "".
  Items Named(const ItemPtr& folder, const std::string& name) const {
    Items found;
    for (const ItemPtr& child : *folder->Children)
      if (Formats::CultureText::EqualsIgnoreCase(child->Name().value_or(""), name)) found.push_back(child);
    return found;
  }

  Double project;
  Formats::Guid materialGuid = Formats::Guid::NewGuid();
  QvCommon::Testing::RecordingWindowManager windows;
  VornEngine::Material* asset = nullptr;
  VornEngine::Material* storedCopy = nullptr;
  ItemPtr root, a, b, deep, mat1, clip;
  bool failSave = false;
  bool failDelete = false;
  int saves = 0;
  ViewModels::SaveAssetViewModel* viewModel = nullptr;
  SaveAssetDialog* window = nullptr;
  ISaveAssetDialog* dialog = nullptr;
  VornEngine::Ref<UIControls::Dialog> frame;
  int focusRequests = 0;
  std::vector<VornEngine::Object*> completions;
};

TEST_P(SaveAssetDialogTest, StartsOnTheRootFolderAndShowsFoldersThenAssetsOfTheType) {
  EXPECT_EQ(Selected(), root);
  // The two arms of the conditional are unrelated pointer types. Casting one to the shared
  // interface lets the other convert to it.
  auto* logicOwner = viewModel ? static_cast<ISaveAssetDialog*>(viewModel) : window;
  ASSERT_EQ(logicOwner->Asset(), asset);
  if (viewModel) {
    EXPECT_EQ(*viewModel->GetChildren(root), (Items{a, b, mat1})) << "folders by name, then materials; no clip";
    EXPECT_TRUE(viewModel->HasChildren(a));
    EXPECT_FALSE(viewModel->HasChildren(b));
    EXPECT_EQ(static_cast<int>(viewModel->GetFlags()), -247);
    EXPECT_TRUE(viewModel->IsExpanded(root));
    EXPECT_EQ(viewModel->ParentDialog()->DialogSettings()->OkText, "Save");
    EXPECT_FALSE(viewModel->ParentDialog()->DialogSettings()->IsOkInteractable) << "no name yet";
    viewModel->SetAssetName("x");
    EXPECT_TRUE(viewModel->ParentDialog()->DialogSettings()->IsOkInteractable);
  } else {
    EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::SaveAsset);
  }
  Select(deep);
  EXPECT_EQ(Name(), "Deep") << "a selected asset gives its name";
}

TEST_P(SaveAssetDialogTest, RefusedNamesKeepTheDialogOpenWithTheirMessage) {
  const std::string invalid = "Asset name is invalid";
  // The first three names fail on their first character and get the dialog's own text. The last
  // two start with a letter and get the text of CheckUserName, read from the rule itself; the
  // dereference needs names that the rule refuses.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1st", "Asset name should start with letter"},
      {" lead", "Asset name should start with letter"},
      {"-dash", "Asset name should start with letter"},
      {"a/b", *QvSL::ProjectItem::CheckUserName("a/b")},
      {"Con", *QvSL::ProjectItem::CheckUserName("Con")},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    Type(name);
    EXPECT_FALSE(Ok());
    EXPECT_EQ(LastMessage(), (Texts{invalid, text}));
  }
  Type("");
  // Without this the refusal of "Con" would still be in the list, and the check for silence would
  // fail.
  windows.messages.clear();
  EXPECT_FALSE(Ok());
  EXPECT_TRUE(windows.messages.empty()) << "an empty name says nothing";
  // A save started by mistake gets a frame to reach the store before the counters are read.
  Tick();
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(completions.empty());
}

TEST_P(SaveAssetDialogTest, ANewNameWithAnAssetSelectedIsSavedIntoItsFolderAndHandsOutTheStoredCopy) {
  // "Deep" lies in "A", so the save goes to "A" and not to the root. The folder then holds two
  // items, "Deep" and "Pending".
  Select(deep);
  Type("Fresh");
  EXPECT_TRUE(Ok());
  Tick();
  EXPECT_EQ(asset->Name(), "Fresh");
  ASSERT_EQ(a->Children->size(), 2u);
  EXPECT_EQ(a->Children->back()->Name(), "Pending") << "saved into the selected asset's folder, no rename";
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{storedCopy}));
  EXPECT_FALSE(Editor()->IsBusy());
  CloseFrame(true);
  EXPECT_EQ(completions.size(), 1u) << "the close after a save says nothing more";
}

TEST_P(SaveAssetDialogTest, ASameNamedAssetInAnyCaseAsksAndNoRefocuses) {
  Type("MAT1");
  EXPECT_FALSE(Ok());
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked.back(),
            (Texts{"Asset with same name already exits", "Do you want to overwrite it?", "Yes", "No"}));
  // The count is taken just before the answer, so that only the focus request made by No (button
  // 1) is measured.
  const int focused = focusRequests;
  windows.Press(1);
  if (viewModel) {
    EXPECT_EQ(focusRequests, focused + 1);
  }
  Select(deep);
  Type("deep");
  EXPECT_FALSE(Ok()) << "the selected asset itself";
  EXPECT_EQ(windows.asked.size(), 2u);
  Type("Clip");
  // The target folder moves from "A" back to the root, where "Clip" lies; in "A" there would be no
  // namesake to test. Done after typing, since choosing a folder is not meant to replace the name.
  Select(root);
  EXPECT_TRUE(Ok()) << "an asset of another type is no clash";
  Tick();
  EXPECT_EQ(saves, 1);
}

TEST_P(SaveAssetDialogTest, AFailedSaveDuringAnOverwriteLeavesTheOriginalAndReportsIt) {
  failSave = true;
  Type("mat1");
  EXPECT_FALSE(Ok());
  // Button 0 is Yes. The original may be deleted only once the new copy is stored, so a save that
  // fails here must leave "Mat1" untouched.
  windows.Press(0);
  Tick();
  EXPECT_EQ(Named(root, "Mat1"), Items{mat1}) << "the original stays";
  EXPECT_EQ(LastMessage(), (Texts{"Unable to save asset", "Stored value failed in this test."}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{nullptr}));
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(SaveAssetDialogTest, AFailedDeleteDuringAnOverwriteRemovesTheCopy) {
  failDelete = true;
  Type("mat1");
  EXPECT_FALSE(Ok());
  // Yes stores "Pending" in the root, the deletion of "Mat1" fails, and a second deletion takes
  // "Pending" away again. The tree ends as it began.
  windows.Press(0);
  Tick();
  EXPECT_EQ(Named(root, "Mat1"), Items{mat1});
  EXPECT_EQ(Named(root, "Pending"), Items{});
  EXPECT_EQ(LastMessage(), (Texts{"Unable to save asset", "Stored value failed in this test."}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{nullptr}));
}

TEST_P(SaveAssetDialogTest, ASuccessfulOverwriteLeavesExactlyOneAssetOfThatName) {
  Type("mat1");
  EXPECT_FALSE(Ok());
  windows.Press(0);
  Tick();
  // The lookup ignores case, so it would also find the old "Mat1". One hit that is not mat1 proves
  // both the deletion and the rename from "Pending" to the typed spelling.
  const Items named = Named(root, "mat1");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_NE(named.front(), mat1) << "the new copy under the typed name";
  EXPECT_EQ(named.front()->Name(), "mat1");
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{storedCopy}));
  EXPECT_TRUE(windows.messages.empty());
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(SaveAssetDialogTest, PlayModeSaysSoAndKeepsTheDialog) {
  Type("Later");
  Editor()->SetIsPlaying(true);
  EXPECT_FALSE(Ok());
  EXPECT_EQ(LastMessage(), (Texts{"Unable to save asset", "Unable to save asset in play mode"}));
  EXPECT_EQ(Name(), "Later");
  // Play mode ends before the frame runs, so a save that had merely been put off would now show up
  // in saves.
  Editor()->SetIsPlaying(false);
  Tick();
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(completions.empty()) << "still open: the opener waits on";
  if (window) {
    EXPECT_NE(VornEngine::FindFirst<SaveAssetDialog>(), nullptr);
  }
}

TEST_P(SaveAssetDialogTest, TheSaveWaitsForTheStoreLockAndIsBusyMeanwhile) {
  // The test holds the store's lock first, so the dialog's save has to queue behind it. The lock
  // is given back when the releaser in the braces below leaves its scope.
  VornEngine::Task<QvCommon::LockReleaser> held = project.LockAsync({});
  ASSERT_TRUE(held.IsCompleted());
  Type("Fresh");
  EXPECT_TRUE(Ok());
  Tick();
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(Editor()->IsBusy());
  { QvCommon::LockReleaser release = held.Result(); }
  Settle();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_EQ(completions.size(), 1u);
}

// gtest applies this to the whole suite, so the tests defined further down also run in both forms.
INSTANTIATE_TEST_SUITE_P(BothForms, SaveAssetDialogTest, ::testing::Values(SaveAssetFormKind::ViewModel, SaveAssetFormKind::Window),
                         [](const ::testing::TestParamInfo<SaveAssetFormKind>& info) {
                           return info.param == SaveAssetFormKind::ViewModel ? "ViewModel" : "Window";
                         });

TEST_P(SaveAssetDialogTest, CancelTellsTheOpenerOnce) {
  CloseFrame(false);
  Tick();
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{nullptr}));
  // The first close has already reported null. A second one, even with a different result, must
  // not add another entry.
  CloseFrame(std::nullopt);
  EXPECT_EQ(completions.size(), 1u) << "once";
}

TEST_P(SaveAssetDialogTest, ACloseWithoutAResultTellsTheOpenerOnce) {
  CloseFrame(std::nullopt);
  Tick();
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{nullptr}));
}

TEST_P(SaveAssetDialogTest, ADialogGoneWithoutACloseTellsTheOpenerOnceAndLeavesTheServices) {
  // Destroys the form without any Close or OnClosed, so its destruction alone has to tell the
  // opener. The fixture's raw pointers are stale from here on; the checks read only completions
  // and the container.
  VornEngine::SceneObject::DestroyImmediate(viewModel ? viewModel->SceneObject()
                                                      : frame->SceneObject());
  Tick();
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{nullptr}));
  EXPECT_EQ(QvCommon::IOC::Resolve<ISaveAssetDialog>(), nullptr);
}

TEST_P(SaveAssetDialogTest, ASaveEndingAfterTheDialogWentStillTellsTheOpener) {
  VornEngine::Task<QvCommon::LockReleaser> held = project.LockAsync({});
  Type("Fresh");
  EXPECT_TRUE(Ok());
  // The save is still waiting for the lock when its dialog is destroyed. It has to finish without
  // the dialog and report storedCopy once, with no extra null from the destruction.
  VornEngine::SceneObject::DestroyImmediate(viewModel ? viewModel->SceneObject() : frame->SceneObject());
  Tick();
  EXPECT_TRUE(completions.empty()) << "the save has started: the going dialog says nothing";
  { QvCommon::LockReleaser release = held.Result(); }
  Settle();
  EXPECT_EQ(completions, (std::vector<VornEngine::Object*>{storedCopy}));
  EXPECT_FALSE(Editor()->IsBusy());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
