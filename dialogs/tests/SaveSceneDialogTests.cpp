/*
 * Checks the rules for new asset names, then saves scenes through both forms of the dialog, a bare
 * view model and a window, over an in-memory store. Accepted names go through the editor's own
 * commands: a save shows up as a target folder in savedInto, a failure as a message in the
 * recording window manager. When the name is taken, OK returns false and the answer arrives later
 * through Press. Two small suites at the end cover the view's focus handling and the way from the
 * studio's SaveScene to the window form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/NewAssetName.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "dialogs/SaveSceneDialog.h"
#include "dialogs/SaveSceneViewModel.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/ui/UIFactory.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using ItemPtr = SaveSceneLogic::ItemPtr;
using Items = std::vector<ItemPtr>;
using Texts = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;

// A refusal has two kinds. "1st" gives firstCharacter true and an empty reason, leaving the
// wording to the dialog; "a/b" gives false and the reason from the general name rule.
TEST(NewAssetNameTest, AskForALetterFirstThenTheNameRule) {
  struct Case {
    std::string name;
    std::optional<bool> firstCharacter;  // none: accepted
  };
  // Some literals are split because a hex escape takes in all hex digits after it: unsplit, "\x89"
  // would swallow the "ba" of "bauche". A broken first byte, as in "\xFF" "abc", is refused by the
  // name rule and not as a missing letter.
  const std::vector<Case> cases = {
      {"Scene", std::nullopt},        {"\xC3\x89" "bauche", std::nullopt},  // an accented capital
      {"\xE5\x90\x8D\xE5\x89\x8D", std::nullopt},                           // two CJK letters
      {"1st", true},                  {" lead", true},
      {"-dash", true},                {"_under", true},
      {"a/b", false},                 {"ok ", false},
      {std::string("a\x01"), false},  {"Con", false},
      {"\xFF" "abc", false},          {"a\xC3", false},  // not UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NameRefusal> refusal = CheckNewAssetName(c.name);
    // Fatal on a mismatch, because the lines below read both optionals and need them to be filled
    // together.
    ASSERT_EQ(refusal.has_value(), c.firstCharacter.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->firstCharacter, *c.firstCharacter);
    EXPECT_EQ(refusal->reason.empty(), *c.firstCharacter) << "the name rule always says why";
  }
}

enum class SceneFormKind { ViewModel, Window };

// Both forms over the store double's tree "Assets" > "b", "A" > "Other" (a scene), "Scene1" (a scene), "tex.png",
// the messages going to a recording window manager; the saves run through the editor's real commands.
class SaveSceneDialogTest : public DaRevadi::Testing::ShellTest, public ::testing::WithParamInterface<SceneFormKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    root = std::make_shared<QvSL::ProjectItem>("Assets");
    // "b" is created before "A", so a list in order of creation would fail the check for sorting
    // by name.
    b = Folder(root, "b");
    a = Folder(root, "A");
    other = Asset(a, "Other", ".scene");
    scene = Asset(root, "Scene1", ".scene");
    Asset(root, "tex", ".png");
    project.scenes = {other, scene};
    project.rootFolder = root;
    // Only the target folder is recorded, and no item is added to the tree. An earlier save in the
    // same test therefore never causes a name clash for a later one.
    project.saveNew = [this](const Double::Items& folders, const Double::Objects&) {
      savedInto.push_back(folders.front());
      return VornEngine::Task<Double::Items>::FromResult({});
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start({.windows = {.builtIn = ProjectDialogsTemplates::BuiltInContents()}});
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    if (GetParam() == SceneFormKind::ViewModel) {
      viewModel = VornEngine::SceneObject::Create("SaveScene")->AddComponent<ViewModels::SaveSceneViewModel>();
      viewModel->PropertyChanged().Subscribe([this](auto*, const auto& args) {
        if (args.PropertyName == "ActivateInputField") ++focusRequests;
      });
      // Each form counts its closes in its own way: here by the change of Result, as there is no
      // frame, and in the window form by the frame's Closed event. Tests read the shared closes
      // counter.
      viewModel->ParentDialog()->PropertyChanged().Subscribe([this](auto*, const auto& args) {
        if (args.PropertyName == "Result") ++closes;
      });
    } else {
      manager->CreateDialogWindow(BuiltInWindowNames::SaveScene, "Save Scene", nullptr, nullptr, 250, 125, -1, -1,
                                  true);
      window = VornEngine::FindFirst<SaveSceneDialog>();
      ASSERT_NE(window, nullptr);
    }
    Tick();
    if (window) {
      frame = window->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
      frame->Closed.Subscribe([this](UIControls::Dialog*, std::optional<bool>) { ++closes; });
    }
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  ItemPtr Selected() const { return viewModel ? viewModel->SelectedItem() : window->SelectedItem(); }
  // A selected scene writes its name into the name field, so Select has to come before Type when
  // another name is wanted.
  void Select(const ItemPtr& item) {
    if (viewModel) {
      viewModel->SetSelectedItem(item);
    } else {
      // A row exists once its folder is open.
      if (const ItemPtr parent = item->Parent.lock()) window->TreeView()->Expand(Reflection::Value(parent));
      window->TreeView()->SetSelectedItem(Reflection::Value(item));
    }
  }
  std::string Name() const { return viewModel ? viewModel->SceneName() : window->Input->Text(); }
  void Type(const std::string& name) {
    if (viewModel) {
      viewModel->SetSceneName(name);
    } else {
      window->Input->SetText(name);
    }
  }
  // Calls the dialog's own OK step directly and does not close the frame, so one test can press OK
  // several times. True means accepted; the save itself may still fail afterwards.
  bool Ok() { return viewModel ? viewModel->TryToApplyChanges() : window->TryToApplyChanges(); }
  Texts LastMessage() const { return windows.messages.empty() ? Texts{} : windows.messages.back(); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }

  Double project;
  QvCommon::Testing::RecordingWindowManager windows;
  ItemPtr root, a, b, other, scene;
  Items savedInto;
  ViewModels::SaveSceneViewModel* viewModel = nullptr;
  SaveSceneDialog* window = nullptr;
  UIControls::Dialog* frame = nullptr;
  int focusRequests = 0;
  int closes = 0;
};

TEST_P(SaveSceneDialogTest, StartsOnTheRootFolderAndShowsFoldersThenScenes) {
  EXPECT_EQ(Selected(), root);
  EXPECT_EQ(SaveSceneLogic::ChildrenOf(root), (Items{a, b, scene})) << "folders by name, then scenes; no other asset";
  EXPECT_TRUE(SaveSceneLogic::HasShownChildren(a));
  EXPECT_FALSE(SaveSceneLogic::HasShownChildren(b));
  if (viewModel) {
    // A null parent asks for the top level, which is the root folder alone.
    EXPECT_EQ(*viewModel->GetChildren(nullptr), Items{root});
    EXPECT_TRUE(viewModel->IsExpanded(root));
    EXPECT_EQ(static_cast<int>(viewModel->GetFlags()), -247);
    EXPECT_FALSE(viewModel->ParentDialog()->DialogSettings()->IsOkInteractable) << "no name yet";
    viewModel->SetSceneName("x");
    EXPECT_TRUE(viewModel->ParentDialog()->DialogSettings()->IsOkInteractable);
    // Emptying the name has to disable OK again, so the button follows each change and not just
    // the first one.
    viewModel->SetSceneName("");
    EXPECT_FALSE(viewModel->ParentDialog()->DialogSettings()->IsOkInteractable);
  } else {
    EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::SaveScene);
  }
}

TEST_P(SaveSceneDialogTest, RefusedNamesKeepTheDialogOpenWithTheirMessage) {
  const std::string invalid = "Scene name is invalid";
  // "pad " starts with a letter and fails only on its trailing space, so it gets the name rule's
  // text. The expected texts come from CheckUserName itself and follow any change of its wording.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1st", "Scene name should start with letter"},
      {" lead", "Scene name should start with letter"},
      {"-dash", "Scene name should start with letter"},
      {"a/b", *QvSL::ProjectItem::CheckUserName("a/b")},
      {"pad ", *QvSL::ProjectItem::CheckUserName("pad ")},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    Type(name);
    EXPECT_FALSE(Ok());
    EXPECT_EQ(LastMessage(), (Texts{invalid, text}));
  }
  Type("");
  // Drops the messages of the refused names above, so that an empty list really means silence.
  windows.messages.clear();
  EXPECT_FALSE(Ok());
  EXPECT_TRUE(windows.messages.empty()) << "an empty name says nothing";
  Tick();
  EXPECT_TRUE(savedInto.empty());
}

TEST_P(SaveSceneDialogTest, ANewNameIsSavedIntoTheSelectedFolderOrTheSelectedScenesFolder) {
  Type("\xC3\x89" "bauche");
  EXPECT_TRUE(Ok());
  Select(other);
  EXPECT_EQ(Name(), "Other") << "a selected scene gives its name";
  Type("Fresh");
  EXPECT_TRUE(Ok());
  Tick();
  // The first save goes to the root, selected from the start. The second goes to "A", the folder
  // of the selected scene "Other".
  EXPECT_EQ(savedInto, (Items{root, a}));
  EXPECT_TRUE(windows.messages.empty());
}

TEST_P(SaveSceneDialogTest, ASameNamedSceneInAnyCaseAsksBeforeOverwritingAndNoKeepsTheDialog) {
  Type("SCENE1");
  EXPECT_FALSE(Ok());
  // "SCENE1" meets "Scene1" in the root, so the comparison ignores case.
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked.back(),
            (Texts{"Scene with same name already exits", "Do you want to overwrite it?", "Yes", "No"}));
  const int focused = focusRequests;
  windows.Press(1);
  EXPECT_EQ(closes, 0);
  if (viewModel) {
    EXPECT_EQ(focusRequests, focused + 1) << "No asks for the name field's focus";
  }
  // The selection fills in "Other", so OK clashes at once without any typing. This question stays
  // unanswered, and nothing may be saved.
  Select(other);
  EXPECT_FALSE(Ok()) << "the selected scene itself";
  EXPECT_EQ(windows.asked.size(), 2u);
  Tick();
  EXPECT_TRUE(savedInto.empty());
}

TEST_P(SaveSceneDialogTest, YesClosesWithoutAResultAndAFailedOverwriteIsReported) {
  Type("scene1");
  EXPECT_FALSE(Ok());
  // OK has already returned false, so the dialog must close itself after Yes. It does so without a
  // result, since OK or Cancel would tell the opener something that did not happen.
  windows.Press(0);
  Tick();
  EXPECT_EQ(closes, 1);
  if (viewModel) {
    EXPECT_EQ(viewModel->ParentDialog()->Result(), std::nullopt);
  }
  // The double refuses to write over a scene.
  EXPECT_EQ(LastMessage(), (Texts{"Unable to save scene", "Not in this test."}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "Not in this test."));
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(SaveSceneDialogTest, PlayModeSaysSoAndKeepsTheDialogAndTheName) {
  Type("Later");
  Editor()->SetIsPlaying(true);
  EXPECT_FALSE(Ok());
  EXPECT_EQ(LastMessage(), (Texts{"Unable to save scene", "Unable to save scene in play mode"}));
  EXPECT_EQ(Name(), "Later");
  // Back to edit mode before the frame runs, so a save that was only delayed would be noticed.
  Editor()->SetIsPlaying(false);
  Tick();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(savedInto.empty());
}

TEST_P(SaveSceneDialogTest, AFailedSaveIsReported) {
  // Replaces the fixture's callback for this test. OK still returns true, because the failure is
  // known only once the store's task is read.
  project.saveNew = [](const Double::Items&, const Double::Objects&) {
    return VornEngine::Task<Double::Items>::FromException(Double::StorageFailure(5));
  };
  Type("Doomed");
  EXPECT_TRUE(Ok());
  Tick();
  // Fatal, because LastMessage is empty when nothing was reported and the next line reads its
  // first entry.
  ASSERT_EQ(LastMessage().size(), 2u);
  EXPECT_EQ(LastMessage()[0], "Unable to save scene") << "with the callback's error text";
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "Stored value failed")) << "the editor logs the failure";
}

INSTANTIATE_TEST_SUITE_P(BothForms, SaveSceneDialogTest, ::testing::Values(SceneFormKind::ViewModel, SceneFormKind::Window),
                         [](const ::testing::TestParamInfo<SceneFormKind>& info) {
                           return info.param == SceneFormKind::ViewModel ? "ViewModel" : "Window";
                         });

class SaveSceneViewTest : public DaRevadi::Testing::ShellTest {};

TEST_F(SaveSceneViewTest, FocusRequestsChangeNothingOnATouchDevice) {
  Start();
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("View");
  auto* rect = root->AddComponent<VornEngine::UI::RectTransform>();
  root->AddComponent<DaRevadi::Testing::CountingWindow>()->SetWindowType(QvCommon::RuntimeWindowType::SaveScene);
  auto* view = root->AddComponent<Views::SaveSceneView>();
  view->m_inputField = VornEngine::UI::UIFactory::CreatePackageInputField(rect);
  Tick();
  Input().SetTouchSupported(true);
  Tick();
  view->SetActivateInputField(true);
  // Focus is given at the end of a frame, so it takes passing frames to show that the touch device
  // really ignored the request.
  Tick();
  Tick();
  EXPECT_FALSE(view->m_inputField->IsFocused());
  Input().SetTouchSupported(false);
  Tick();
  // The flag was set to true before and never cleared. Setting the same value again has to count
  // as a new request.
  view->SetActivateInputField(true);
  EXPECT_FALSE(view->m_inputField->IsFocused()) << "at the end of the frame";
  Tick();
  EXPECT_TRUE(view->m_inputField->IsFocused());
  // Taking the focus away works at once, unlike giving it, so no frame runs before the check.
  view->SetActivateInputField(false);
  EXPECT_FALSE(view->m_inputField->IsFocused());
}

class SaveSceneCommandTest : public DaRevadi::Testing::ShellTest {};

TEST_F(SaveSceneCommandTest, SavingWithoutALoadedSceneOpensTheWindowFormThroughItsSlot) {
  // The store double lives on the test's stack and not in the fixture, which decides the order of
  // the clean-up at the end.
  Double project;
  project.rootFolder = std::make_shared<QvSL::ProjectItem>("Assets");
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  Start({.windows = {.builtIn = ProjectDialogsTemplates::BuiltInContents()}});
  // The tree has only the root folder and no scene is loaded, so the command has no place to save
  // to and must open the dialog.
  QvCommon::IOC::Resolve<QvCommon::IQvStudio>()->SaveScene();
  Tick();
  Tick();
  SaveSceneDialog* window = VornEngine::FindFirst<SaveSceneDialog>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SelectedItem(), project.rootFolder);
  // The editor goes first, while the local store double is still registered and alive. Clearing
  // the pointer keeps the fixture from holding a destroyed object when its own TearDown runs.
  VornEngine::SceneObject::DestroyImmediate(editor);
  editor = nullptr;
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
