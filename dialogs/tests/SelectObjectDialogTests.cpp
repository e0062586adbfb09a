/*
 * Runs one set of tests against two forms of the object picker, a bare view model and a dialog
 * window, so that both must behave alike. SetUp puts a store double, a preview recorder and a
 * window recorder into IOC and builds the items and scene objects. A test sets hold or fail flags,
 * calls Open, then acts through helpers such as Select, Filter and PressOk, which pick the form by
 * whether viewModel is set. The store's lambdas read the flags when they are called, so a test can
 * change them midway, and a held task ends when the test sets its result. Two derived suites cover
 * what is tested in one form only: the double click, the typing pause and the object editor's
 * pick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "dialogs/SelectObjectDialog.h"
#include "dialogs/SelectObjectViewModel.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "inspector/EditorsMap.h"
#include "inspector/ObjectEditor.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Vesk_InputField.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using ItemPtr = SelectObjectLogic::ItemPtr;
using Names = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;
using Previews = std::vector<QvSL::PreviewBytes>;

// The test parameter: Open builds the chosen form, and the helpers hide the difference from the
// test bodies.
enum class SelectFormKind { ViewModel, Window };

// Both forms over a store double with "Assets" > "A" > "Nested" > "Red material", "Blue" (two materials) and "Clip"
// (a shader), and a scene of exposed objects: "Cube", "Sphere" > "Child", and "Stored", which is a stored asset.
class SelectObjectDialogTest : public DaRevadi::Testing::ShellTest, public ::testing::WithParamInterface<SelectFormKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    root = std::make_shared<QvSL::ProjectItem>("Assets");
    red = Asset(Folder(Folder(root, "A"), "Nested"), "Red material", ".material", 1);
    blue = Asset(root, "Blue", ".material", 2);
    clip = Asset(root, "Clip", ".shader", 3);
    project.rootFolder = root;
    // The shader is there to be left out: a listing for Material must give two of the three stored
    // items.
    project.itemTypes = {{red, &Reflection::TypeOf<VornEngine::Material>()},
                         {blue, &Reflection::TypeOf<VornEngine::Material>()},
                         {clip, &Reflection::TypeOf<VornEngine::Shader>()}};
    project.typeExts[&Reflection::TypeOf<VornEngine::SceneObject>()] = "";
    redObject = VornEngine::Material::Create(nullptr);
    redObject->SetName("Red material");
    // The red material is loaded: its preview is made from it, which takes a frame.
    project.objectItems[redObject] = red;
    // Without a hold the read has already finished, with one default-made preview for each item
    // asked for. The flag is read at the call, so it must be set before Open, which starts the
    // read.
    project.previews = [this](const Double::Items& items) {
      if (holdPreviews) return heldPreviews.GetTask();
      return VornEngine::Task<Previews>::FromResult(Previews(items.size()));
    };
    project.load = [this](const Double::Items& items) {
      // Failure is tested before the hold because the load-failure test leaves holdLoad on. The
      // other way round, its second load would get the held task, which has already ended with the
      // red material.
      if (failLoad) return VornEngine::Task<Double::Objects>::FromException(Double::StorageFailure(9));
      if (holdLoad) return heldLoad.GetTask();
      // The plain path can only answer with the red material, so a load of another item is
      // reported here. It also catches a scene object being sent through the store.
      EXPECT_EQ(items.front(), red);
      return VornEngine::Task<Double::Objects>::FromResult({VornEngine::Ref<VornEngine::Object>(redObject)});
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    Start({.windows = {.builtIn = ProjectDialogsTemplates::BuiltInContents()}});
    // Registered after the shell has started. The object editor's test takes it out again to have
    // the shell's own manager open the dialog.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    cube = Exposed("Cube");
    sphere = Exposed("Sphere");
    child = Exposed("Child");
    child->Transform()->SetParent(sphere->Transform(), false);
    VornEngine::SceneObject* stored = Exposed("Stored");
    // An entry in objectItems is what makes a scene object count as a stored asset.
    project.objectItems[stored] = std::make_shared<QvSL::ProjectItem>("Stored");
    // Counts the changes to busy, not those back to idle, so 1 means a single unbroken busy
    // period.
    Editor()->IsBusyChanged().Subscribe([this] {
      if (Editor()->IsBusy()) ++busySets;
    });
  }
  // The registered pointers lead to members of this fixture, so they must leave IOC before it is
  // destroyed. They go in the reverse order of their registration.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  static VornEngine::SceneObject* Exposed(const std::string& name) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }
  // Opens the dialog for the type, as an opener does: the type is set before the first frame.
  void Open(const Reflection::TypeInfo& type) {
    if (GetParam() == SelectFormKind::ViewModel) {
      viewModel = VornEngine::SceneObject::Create("SelectObject")->AddComponent<ViewModels::SelectObjectViewModel>();
      dialog = viewModel;
    } else {
      manager->CreateDialogWindow(BuiltInWindowNames::SelectObject, "Select", nullptr, nullptr, 250, 250, 700, 400,
                                  true);
      window = VornEngine::FindFirst<SelectObjectDialog>();
      ASSERT_NE(window, nullptr);
      dialog = window;
    }
    // Checked before the type is set and before a frame has run: the dialog has to offer itself as
    // the service as soon as it is created, since openers reach it that way.
    ASSERT_EQ(QvCommon::IOC::Resolve<ISelectObjectDialog>(), dialog) << "the fallback service from creation";
    dialog->SetObjectType(&type);
    Settle();
    // The frame exists in the window form only. It stays null for the view model, so the helpers
    // test viewModel before they touch it.
    if (window) frame = window->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  }
  // Three frames, because a step may wait for the one before it: the red material's preview alone
  // takes a frame after the stored previews are read.
  void Settle() {
    for (int i = 0; i < 3; ++i) Tick();
  }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }

  // The rows on show, in order. The view model lists its top level as the children of null; the
  // window's tree may have no item list yet, which reads as no rows.
  std::vector<ItemPtr> Rows() const {
    if (viewModel) return *viewModel->GetChildren(nullptr);
    std::vector<ItemPtr> rows;
    if (const auto& items = window->m_treeView->Items())
      for (const Reflection::Value& item : *items) rows.push_back(item.SharedAs<QvSL::ProjectItem>());
    return rows;
  }
  Names RowNames() const {
    Names names;
    for (const ItemPtr& row : Rows()) names.push_back(row->Name().value_or(""));
    return names;
  }
  // The first row of that name, or null when the list has none, as when the filter has dropped it.
  // Passing that null on to Select asks for an empty selection.
  ItemPtr RowNamed(const std::string& name) const {
    for (const ItemPtr& row : Rows())
      if (row->Name() == name) return row;
    return nullptr;
  }
  void Select(const ItemPtr& row) {
    if (viewModel) {
      viewModel->SetSelectedItem(row);
    } else {
      window->m_treeView->SetSelectedItem(Reflection::Value(row));
    }
  }
  // Switches by turning the wanted tab on, never by turning the current one off.
  void SetTab(bool assets) {
    if (viewModel) {
      viewModel->SetIsAssetsTabSelected(assets);
    } else {
      // The tabs are a toggle group: the other one is turned on.
      VornEngine::UI::Toggle* assetsTab = window->m_toggleAssets.Get();
      auto* sceneTab = assetsTab->Transform()->Parent()->Find("Scene")->SceneObject()->GetComponent<VornEngine::UI::Toggle>();
      (assets ? assetsTab : sceneTab)->SetIsOn(true);
    }
  }
  // The window form's filter waits for typing to pause.
  void Filter(const std::string& text) {
    if (viewModel) {
      viewModel->SetFilterText(text);
    } else {
      window->m_filter->SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>()->SetText(text);
      // The wait must be longer than the typing pause: the window suite shows that 0.25 s after
      // the last key is too early and 0.35 s is enough.
      Tick(0.35f);
      Tick();
    }
  }
  // A press of OK as the frame raises it: true when the dialog lets the frame close.
  bool PressOk() {
    if (viewModel) {
      ViewModels::DialogViewModel::CancelEventArgs args;
      viewModel->ParentDialog()->Ok.Raise(viewModel->ParentDialog().get(), args);
      return !args.Cancel;
    }
    UIControls::DialogCancelArgs args;
    frame->Ok.Raise(frame.Get(), args);
    return !args.Cancel;
  }
  bool OkInteractable() const {
    return viewModel ? viewModel->ParentDialog()->DialogSettings()->IsOkInteractable : frame->IsOkInteractable();
  }
  bool PreviewsCreated() const { return viewModel ? viewModel->PreviewsCreated() : window->PreviewsCreated(); }

  Double project;
  Tavrin::Testing::RecordingPreviews previews;
  QvCommon::Testing::RecordingWindowManager windows;
  ItemPtr root, red, blue, clip;
  VornEngine::Material* redObject = nullptr;
  VornEngine::SceneObject *cube = nullptr, *sphere = nullptr, *child = nullptr;
  bool holdPreviews = false, holdLoad = false, failLoad = false;
  // Each source can be completed once, and held calls share its one task. A call made after the
  // result is set therefore gets a finished task.
  VornEngine::TaskCompletionSource<Previews> heldPreviews;
  VornEngine::TaskCompletionSource<Double::Objects> heldLoad;
  int busySets = 0;
  // Open sets viewModel or window, never both. A test that finds its own window, as the object
  // editor's does, must leave viewModel null or the helpers will take the wrong branch.
  ViewModels::SelectObjectViewModel* viewModel = nullptr;
  SelectObjectDialog* window = nullptr;
  ISelectObjectDialog* dialog = nullptr;
  VornEngine::Ref<UIControls::Dialog> frame;
};

TEST_P(SelectObjectDialogTest, ListsNoneThenTheMaterialsOfNestedFoldersAndFiltersByName) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  // Depth first, after None: the red material lies two folders down in "A", yet comes before
  // "Blue", which lies directly in the root.
  EXPECT_EQ(RowNames(), (Names{"None", "Red material", "Blue"})) << "no folder, no shader";
  if (viewModel) {
    EXPECT_EQ(viewModel->ParentDialog()->DialogSettings()->OkText, "Select");
    EXPECT_EQ(static_cast<int>(viewModel->GetFlags()), -247);
  } else {
    EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::SelectObject);
  }
  EXPECT_FALSE(OkInteractable()) << "nothing selected";
  // Both materials' previews are asked for in one read, not in one read per item.
  EXPECT_EQ(project.previewReads, 1);
  EXPECT_EQ(busySets, 1);
  EXPECT_FALSE(Editor()->IsBusy());

  // Matches part of a name and ignores case: "MAT" is found in "Red material", but not in "Blue"
  // or "None".
  Filter("MAT");
  EXPECT_EQ(RowNames(), (Names{"Red material"}));
  Filter("x");
  EXPECT_EQ(RowNames(), Names{}) << "the None row is filtered too";
  Filter("");
  EXPECT_EQ(RowNames().size(), 3u);
}

TEST_P(SelectObjectDialogTest, NoneGivesNoObjectAndOkWithoutAChoiceKeepsTheDialogOpen) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  // With nothing chosen the handler cancels the close. None is different: it also gives a null
  // object, but counts as a choice, so IsNoneSelected is what tells the two apart.
  EXPECT_FALSE(PressOk()) << "nothing selected";
  Select(RowNamed("None"));
  EXPECT_TRUE(dialog->IsNoneSelected());
  EXPECT_EQ(dialog->SelectedObject(), nullptr);
  EXPECT_TRUE(OkInteractable());
  EXPECT_TRUE(PressOk());

  Select(RowNamed("Red material"));
  EXPECT_FALSE(dialog->IsNoneSelected());
  // No tick is needed, as the double returns a finished task and the choice is set by the time
  // Select returns.
  EXPECT_EQ(dialog->SelectedObject(), redObject) << "loaded through the store";
  EXPECT_TRUE(PressOk());
}

TEST_P(SelectObjectDialogTest, AnAssetThatFailsToLoadIsToldAndCannotBeConfirmed) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  // Set after Open, so the list is complete and only the load of the chosen asset is held.
  holdLoad = true;
  Select(RowNamed("Red material"));
  EXPECT_FALSE(OkInteractable()) << "off while the asset loads";
  heldLoad.SetResult(Double::Objects{VornEngine::Ref<VornEngine::Object>(redObject)});
  // Lets the code waiting on the load go on before the choice is read.
  Tick();
  EXPECT_EQ(dialog->SelectedObject(), redObject);
  EXPECT_TRUE(OkInteractable());

  failLoad = true;
  Select(RowNamed("Blue"));
  Tick();
  // Takes the expected error out of the log; the user's message is checked separately through the
  // window recorder.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
  ASSERT_FALSE(windows.messages.empty());
  EXPECT_EQ(windows.messages.back()[0], "Unable to load asset");
  // The red material was the choice until now. A failed load must clear it, or OK would confirm an
  // object whose row is no longer selected.
  EXPECT_EQ(dialog->SelectedObject(), nullptr) << "the choice stays empty";
  EXPECT_FALSE(PressOk());
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(SelectObjectDialogTest, ALaterChoiceWinsOverALoadStillRunning) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  holdLoad = true;
  Select(RowNamed("Red material"));
  Select(RowNamed("None"));
  // The red load ends only after None was chosen. Its late result has to be dropped, or it would
  // replace the newer choice with the red material.
  heldLoad.SetResult(Double::Objects{VornEngine::Ref<VornEngine::Object>(redObject)});
  Tick();
  EXPECT_TRUE(dialog->IsNoneSelected());
  EXPECT_EQ(dialog->SelectedObject(), nullptr);
}

TEST_P(SelectObjectDialogTest, TheSceneTabListsExposedObjectsOfTheTypeButNoStoredAsset) {
  Open(Reflection::TypeOf<VornEngine::SceneObject>());
  SetTab(false);
  Names names = RowNames();
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "None");
  for (const char* name : {"Cube", "Sphere", "Child"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " (children too)";
  EXPECT_EQ(std::find(names.begin(), names.end(), "Stored"), names.end()) << "a stored asset";
  Select(RowNamed("Child"));
  EXPECT_EQ(dialog->SelectedObject(), child);
  EXPECT_TRUE(PressOk());

  // "Sphere" alone matches. "Child" is not kept for its parent's sake, and None goes as well.
  Filter("sph");
  EXPECT_EQ(RowNames(), (Names{"Sphere"})) << "the filter holds on the scene tab";
  // The filter text outlives the change of tab, so "sph" hides even the None row here.
  SetTab(true);
  EXPECT_EQ(RowNames(), Names{}) << "no stored scene object matches";
}

TEST_P(SelectObjectDialogTest, TheChoiceFollowsTheSelectionOnlyOnceThePreviewsExist) {
  holdPreviews = true;
  Open(Reflection::TypeOf<VornEngine::Material>());
  EXPECT_TRUE(Rows().empty()) << "the stored previews are still being read";
  EXPECT_TRUE(Editor()->IsBusy());
  EXPECT_FALSE(OkInteractable());
  // The list's own selection (only the view model takes one of a row not shown yet) is not a choice yet.
  if (viewModel) {
    // Uses the item itself, since there are no rows to look it up in yet.
    Select(red);
    EXPECT_EQ(dialog->SelectedObject(), nullptr) << "not before the previews";
    EXPECT_FALSE(OkInteractable());
  }
  // Must be on before the previews arrive, because their arrival starts the load of the asset
  // selected earlier.
  holdLoad = true;
  // One entry for each of the two materials.
  heldPreviews.SetResult(Previews(2));
  Settle();
  EXPECT_TRUE(PreviewsCreated());
  EXPECT_EQ(RowNames().size(), 3u);
  // Only the red material has a loaded object to make a preview from; "Blue" keeps what the store
  // returned.
  EXPECT_EQ(previews.made.size(), 1u) << "the red material's preview, from its loaded object";
  if (viewModel) {
    EXPECT_TRUE(Editor()->IsBusy()) << "busy until the selection is handled, not only until the read ended";
    EXPECT_FALSE(OkInteractable()) << "the selected asset still loads";
    heldLoad.SetResult(Double::Objects{VornEngine::Ref<VornEngine::Object>(redObject)});
    Settle();
    EXPECT_EQ(dialog->SelectedObject(), redObject) << "the selection is handled once they exist";
    EXPECT_TRUE(OkInteractable());
  }
  // The preview read and the load that follows share one busy period. Going idle between them
  // would make this 2.
  EXPECT_EQ(busySets, 1);
  EXPECT_FALSE(Editor()->IsBusy()) << "one busy mark, cleared once";
}

TEST_P(SelectObjectDialogTest, AFailedPreviewReadIsToldAndOffersNothing) {
  // Replaces the double's answer before Open, as the read begins there.
  project.previews = [](const Double::Items&) {
    return VornEngine::Task<Previews>::FromException(Double::StorageFailure(4));
  };
  Open(Reflection::TypeOf<VornEngine::Material>());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Stored value failed"));
  ASSERT_FALSE(windows.messages.empty());
  EXPECT_EQ(windows.messages.back()[0], "Can't GetAssets");
  // Not even None is offered, so a failed read cannot be mistaken for an empty choice.
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(OkInteractable());
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(SelectObjectDialogTest, TheFallbackServiceGoesWithTheDialog) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  if (viewModel) {
    VornEngine::SceneObject::DestroyImmediate(viewModel->SceneObject());
  } else {
    // Closed with an empty result, neither true nor false. The frames after it let the window go
    // before the service is looked up.
    frame->Close(std::optional<bool>());
    Settle();
  }
  EXPECT_EQ(QvCommon::IOC::Resolve<ISelectObjectDialog>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothForms, SelectObjectDialogTest, ::testing::Values(SelectFormKind::ViewModel, SelectFormKind::Window));

// The view-model form's double click: the row's choice, then a close with true, whose OK path still decides.
class SelectObjectViewModelTest : public SelectObjectDialogTest {};

// Three double clicks on one dialog: on None, on a scene object and on no row. The close result is
// true each time, so the OK handler is what refuses the last one.
TEST_P(SelectObjectViewModelTest, ADoubleClickChoosesTheRowAndClosesWithTrue) {
  Open(Reflection::TypeOf<VornEngine::SceneObject>());
  struct Case {
    const char* row;
    bool none;
    VornEngine::Object* object;
  };
  SetTab(false);
  for (const Case& c : {Case{"None", true, nullptr}, Case{"Cube", false, cube}, Case{nullptr, false, nullptr}}) {
    // Clears the result of the case before, or its true would satisfy the check below even if this
    // double click did nothing.
    viewModel->ParentDialog()->SetResult(std::nullopt);
    // The double click acts on the target item, not on the selected one; null stands for a click
    // outside the rows.
    viewModel->SetTargetItem(c.row ? RowNamed(c.row) : nullptr);
    viewModel->OnItemDoubleClick();
    EXPECT_EQ(dialog->IsNoneSelected(), c.none) << (c.row ? c.row : "no row");
    EXPECT_EQ(dialog->SelectedObject(), c.object);
    EXPECT_EQ(viewModel->ParentDialog()->Result(), std::optional<bool>(true));
    EXPECT_EQ(PressOk(), c.none || c.object) << "OK decides: no row is no choice";
  }
}

// Instantiated for the view model alone, which is why the test uses viewModel without a check.
INSTANTIATE_TEST_SUITE_P(ViewModel, SelectObjectViewModelTest, ::testing::Values(SelectFormKind::ViewModel));

// The window form's filter waits for typing to pause.
class SelectObjectWindowTest : public SelectObjectDialogTest {};

TEST_P(SelectObjectWindowTest, TheFilterIsAppliedOnceTypingHasPausedForAThirdOfASecond) {
  Open(Reflection::TypeOf<VornEngine::Material>());
  // Types into the field directly, as the Filter helper would wait out the pause itself.
  auto* field = window->m_filter->SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>();
  // Each key restarts the wait. After the next tick 0.45 s have passed since "M" but only 0.25 s
  // since "MAT", so a wait counted from the first key would already have filtered the list.
  for (const char* typed : {"M", "MA", "MAT"}) {
    field->SetText(typed);
    Tick(0.1f);
  }
  EXPECT_EQ(RowNames().size(), 3u) << "still typing";
  Tick(0.15f);
  EXPECT_EQ(RowNames().size(), 3u) << "0.25 s after the last key";
  Tick(0.1f);
  EXPECT_EQ(RowNames(), (Names{"Red material"}));
}

// A component with a material field, for the object reference editor to edit.
class Holder : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::Material> material;
};

TEST_P(SelectObjectWindowTest, TheObjectEditorsPickReachesItsProperty) {
  // The shell's own window manager opens the dialog.
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
  // A local static runs once per process, so repeating the test does not register the type again.
  static const bool registered = [] {
    Reflection::Registry::Module("Tests.SelectObject")
        .Component<Holder, VornEngine::ScriptBehaviour>("Tests.SelectObject", "Holder")
        .Field("material", &Holder::material);
    return true;
  }();
  ASSERT_TRUE(registered);
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  Tick();
  Holder* holder = VornEngine::SceneObject::Create("Holder")->AddComponent<Holder>();
  const Reflection::TypeInfo& materialType = Reflection::TypeOf<VornEngine::Material>();
  // The map gives a template; the test works on its own copy of it.
  auto* row = VornEngine::Object::Instantiate(map->GetPropertyEditor(materialType, false))->GetComponent<ObjectEditor>();
  ASSERT_NE(row, nullptr);
  row->Init(ObjectValues{Reflection::Value(holder)}, Reflection::TypeOf<Holder>().GetField("material"), "material",
            true, PropertyEditorCallbacks{});
  Tick();

  // Picks the named row in a dialog the editor opened, and presses the frame's OK.
  auto pick = [&](const std::string& name) {
    // Opens a new window for each pick, so it is looked up again. The frames run at the end of the
    // last pick let the old window go first.
    row->OnSelect();
    window = VornEngine::FindFirst<SelectObjectDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ObjectType(), &materialType) << "set right after the window was made";
    Settle();
    frame = window->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
    Select(RowNamed(name));
    Tick();
    // Really closes the frame, unlike PressOk, because the property is checked once the dialog is
    // gone.
    frame->Close(std::optional<bool>(true));
    Settle();
  };
  pick("Red material");
  EXPECT_EQ(holder->material.Get(), redObject);
  // Comes second on purpose: the field starts out empty, so None proves something only after a
  // material has been set.
  pick("None");
  EXPECT_EQ(holder->material.Get(), nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<ISelectObjectDialog>(), nullptr) << "gone with its window";
}

INSTANTIATE_TEST_SUITE_P(Window, SelectObjectWindowTest, ::testing::Values(SelectFormKind::Window));

}  // namespace
}  // namespace Arbelt::DaRevadi
