/*
 * Loads the editor event example scenes and checks how their extensions step into the editor's
 * work: refusing an operation, changing an event's arguments, filtering what is shown or adding
 * something of their own. The tests press keys, move the pointer, raise events or call services,
 * let frames pass where the result needs them, and then read the arguments, logs or objects left
 * behind. Scenes that need their project go through LoadOpened, which returns once the project is
 * open and the editor idle. Extensions tied to a window follow the active one, so such tests
 * activate a window before acting and another to see the effect end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/WindowManager.h"
#include "handles/PositionHandle.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "project_store/AssetItem.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "core/ExposeToEditor.h"
#include "samples/editor_examples/CreatePreviewExample.h"
#include "samples/editor_examples/CustomInspectorSelectionExample.h"
#include "samples/editor_examples/OverrideSelectionBehaviourExample.h"
#include "inspector/ComponentEditor.h"
#include "inspector/IEditorsMap.h"
#include "inspector/InspectorView.h"
#include "platform/reflection/TypeOf.h"
#include "samples/editor_examples/SelectDisplayFieldsExample.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "samples/editor_examples/RaiseMouseOverExample.h"
#include "samples/editor_examples/DemoAssetLibrary.h"
#include "samples/editor_examples/ImportDefaultAssetsExample.h"
#include "editor_shell/BusyScope.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SettingsStore.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/testing/SampleSceneTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "ui_controls/Dialog.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using VornEngine::SceneObject;

// Writes down the pointer messages it is sent, in order.
class MessageRecorder : public VornEngine::ScriptBehaviour {
 public:
  // One list for all recorders. It outlives the scene and the test, which is why SetUp clears it.
  static inline std::vector<std::string> journal;
  void OnMouseDown() { journal.push_back("OnMouseDown"); }
  void OnMouseUp() { journal.push_back("OnMouseUp"); }
  void OnMouseOver() { journal.push_back("OnMouseOver"); }
};

// This helper and the next make items that belong to no project: a bare ProjectItem serves as the
// folder and an AssetItem as the asset.
std::shared_ptr<Arbelt::QvSL::ProjectItem> Folder(const std::string& name) {
  return std::make_shared<Arbelt::QvSL::ProjectItem>(name);
}

std::shared_ptr<Arbelt::QvSL::ProjectItem> Asset(const std::string& name) {
  auto asset = std::make_shared<Arbelt::QvSL::AssetItem<std::int64_t>>();
  asset->SetName(name);
  return asset;
}

class EditorEventExampleTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    // Ties each message name to its handler. It is done before a scene is loaded, so that a test
    // can add the recorder to any object afterwards.
    VornEngine::RegisterComponentType<MessageRecorder, VornEngine::ScriptBehaviour>(
        {.fullName = "Tests.MessageRecorder",
         .messages = {{"OnMouseDown", VornEngine::MessageHandler(&MessageRecorder::OnMouseDown)},
                      {"OnMouseUp", VornEngine::MessageHandler(&MessageRecorder::OnMouseUp)},
                      {"OnMouseOver", VornEngine::MessageHandler(&MessageRecorder::OnMouseOver)}}});
    MessageRecorder::journal.clear();
  }

  // Loads the scene and waits for its project to open.
  Arbelt::QvSL::IProjectAsync& LoadOpened(const std::string& name) {
    LoadSample(name);
    auto* project = IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT, whose
    // failure is a plain return.
    EXPECT_NE(project, nullptr);
    EXPECT_TRUE(TickUntil([&] { return project->State().IsOpened(); }));
    // These frames come before the question whether the editor is busy: an import that has not
    // begun looks the same as one that is over.
    Advance(30);
    // The first run imports the demo library on the store's threads: wait until the editor is idle again.
    auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
    // A scene without an editor counts as idle.
    EXPECT_TRUE(TickUntil([&] { return editor == nullptr || !editor->IsBusy(); }));
    return *project;
  }

  static Arbelt::DaRevadi::WindowManager& Windows() {
    return *VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  }

  // The open dialogs showing the text.
  static int MessageBoxes(const std::string& text) {
    int count = 0;
    for (auto* dialog : VornEngine::FindAll<Arbelt::UIControls::Dialog>()) {
      // Dialogs that are not active are left out, so only those in use are counted.
      if (!dialog->IsActiveAndEnabled()) continue;
      for (auto* label : dialog->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>()) {
        if (label->Text() == text) {
          ++count;
          // One match is enough: a dialog with the text in two labels still counts as one box.
          break;
        }
      }
    }
    return count;
  }

  // Makes the window of the type the editor's active window, as a press in it would.
  static void Activate(const std::string& windowType) {
    auto* window = Windows().GetWindow(windowType)->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true);
    ASSERT_NE(window, nullptr);
    IOC::Resolve<Arbelt::QvCommon::IQvE>()->ActivateWindow(window);
    // Reads the window back, since tests that go on from here depend on the change having taken
    // effect.
    ASSERT_EQ(IOC::Resolve<Arbelt::QvCommon::IQvE>()->ActiveWindow(), window);
  }

  // Takes down one dialog after another until none is open. The frames after it let them go before
  // the next count of message boxes, which would otherwise include old ones.
  void CloseDialogs() {
    while (Windows().IsDialogOpened()) Windows().DestroyDialogWindow();
    Advance(2);
  }

// Both project views: the folder's contents and the tree of folders.
  template <class View>
  void ExpectProtected(View& view) {
  using Items = Arbelt::DaRevadi::ProjectTreeEventArgs::Items;
  struct Case {
    const char* what;
    Items items;
    bool refused;
  };
  // A deletion is refused as a whole when one folder in it has a name with DoNotRemove in that
  // exact case. Models and Cube are thus held back along with DoNotRemoveKeep, while
  // donotremoveKeep and the asset DoNotRemoveMe may go.
  const std::vector<Case> cases{
      {"ordinary items", {Folder("Models"), Asset("Cube")}, false},
      {"an asset named DoNotRemove", {Asset("DoNotRemoveMe")}, false},
      {"a folder named DoNotRemove with others", {Folder("Models"), Folder("DoNotRemoveKeep"), Asset("Cube")}, true},
      {"a folder named in another case", {Folder("donotremoveKeep")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arbelt::DaRevadi::ProjectTreeCancelEventArgs args(c.items);
    // Raising the event only asks the handlers for their verdict, which they give in Cancel; no
    // item is deleted by it.
    view.ItemsDeleting().Raise(nullptr, args);
    EXPECT_EQ(args.Cancel, c.refused);
    EXPECT_EQ(MessageBoxes("Unable to remove folder"), c.refused ? 1 : 0);
    CloseDialogs();
  }
  // Editing is judged apart from deletion: the asset DoNotRemoveMe, which could be deleted above,
  // cannot be edited here.
  for (const auto& [item, editable] : {std::pair{Folder("DoNotRemoveKeep"), false}, std::pair{Asset("DoNotRemoveMe"), false},
                                       std::pair{Folder("Models"), true}}) {
    SCOPED_TRACE(*item->Name());
    Arbelt::UIControls::ItemDataBindingArgs args;
    args.Item = item;
    view.ItemDataBinding().Raise(nullptr, args);
    EXPECT_EQ(args.CanEdit(), editable);
  }
}
};

// Gathers paths only, folders included. Two such sets differ when an entry came or went, but not
// when the contents of a file changed.
std::set<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.insert(entry.path());
  return files;
}

TEST_F(EditorEventExampleTest, EverySceneSaveIsRefusedWithOneMessageBoxAndNothingIsWritten) {
  Arbelt::QvSL::IProjectAsync& project = LoadOpened("Arbelt.DaRevadi.Demo.EditorEvents");
  // Taken after the project has opened, so that whatever opening it wrote is already in the set.
  const std::set<std::filesystem::path> before = FilesUnder(SampleProjectsFolder());
  auto* studio = IOC::Resolve<Arbelt::QvCommon::IQvStudio>();
  ASSERT_NE(studio, nullptr);
  // The callback ignores its error, because the test judges by the message box and by the files on
  // disk.
  studio->SaveSceneToFolder(project.State().RootFolder(), "Vetoed", [](const Arbelt::QvSL::Error&) {});
  Advance(10);
  EXPECT_EQ(MessageBoxes("Unable to save scene"), 1);
  EXPECT_EQ(FilesUnder(SampleProjectsFolder()), before);
  // The refusal is told to the user in the box and is not logged as an error.
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
  CloseDialogs();

  // A save asked for from a dialog's OK, as the save-scene window does: closing that dialog closes every dialog
  // opened above it, so the refusal's box must still be there once it went.
  Windows().Confirmation(
      "Save", "Save the scene?",
      [&](Arbelt::UIControls::Dialog*, Arbelt::UIControls::DialogCancelArgs&) {
        studio->SaveSceneToFolder(project.State().RootFolder(), "Vetoed", [](const Arbelt::QvSL::Error&) {});
      },
      {}, "OK", "Cancel");
  Advance(1);
  // The earlier boxes are closed by now, so the one active dialog found here is the confirmation.
  Arbelt::UIControls::Dialog* confirmation = nullptr;
  for (auto* dialog : VornEngine::FindAll<Arbelt::UIControls::Dialog>())
    if (dialog->IsActiveAndEnabled()) confirmation = dialog;
  ASSERT_NE(confirmation, nullptr);
  // OK runs the callback above, so the save is asked for, and refused, while this dialog is on its
  // way out.
  confirmation->Close(Arbelt::UIControls::DialogResult::OK);
  Advance(3);
  EXPECT_EQ(MessageBoxes("Unable to save scene"), 1);
  EXPECT_EQ(FilesUnder(SampleProjectsFolder()), before);
}

TEST_F(EditorEventExampleTest, PlainLogLinesStayOutOfTheConsoleWhileWarningsAndErrorsReachIt) {
  LoadOpened("Arbelt.DaRevadi.Demo.EditorEvents");
  auto* console = IOC::Resolve<Arbelt::DaRevadi::IRuntimeConsole>();
  ASSERT_NE(console, nullptr);
  // Counts from this point on, since the console may already hold lines from the start of the
  // scene.
  const auto added = [&, start = console->Log().size()] { return console->Log().size() - start; };

  PressKeyForOneFrame(VornEngine::KeyCode::Alpha0);
  Advance(1);
  // The line did reach the engine's log, so its absence from the console comes from filtering and
  // not from a key that did nothing.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "Log"));
  EXPECT_EQ(added(), 0u);

  PressKeyForOneFrame(VornEngine::KeyCode::Alpha9);
  Advance(1);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "Warning"));
  // One and not two: the plain line has not turned up late.
  ASSERT_EQ(added(), 1u);
  EXPECT_EQ(console->Log().back()->LogType(), VornEngine::LogType::Warning);
  EXPECT_EQ(console->Log().back()->Condition(), "Warning");

  VornEngine::Debug::LogError("Broken");
  Advance(1);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Broken"));
  // The warning and the error.
  ASSERT_EQ(added(), 2u);
  EXPECT_EQ(console->Log().back()->LogType(), VornEngine::LogType::Error);
}

TEST_F(EditorEventExampleTest, FoldersNamedDoNotRemoveAreKeptFromDeletionAndRenamingInBothProjectViews) {
  LoadOpened("Arbelt.DaRevadi.Demo.EditorEvents");
  auto* folder = IOC::Resolve<Arbelt::DaRevadi::IProjectFolder>();
  auto* tree = IOC::Resolve<Arbelt::DaRevadi::IProjectTree>();
  ASSERT_NE(folder, nullptr);
  ASSERT_NE(tree, nullptr);
  {
    // The trace lasts as long as its block, so a failure inside the shared checks names the view
    // it came from.
    SCOPED_TRACE("project folder");
    ExpectProtected(*folder);
  }
  {
    SCOPED_TRACE("project tree");
    ExpectProtected(*tree);
  }
}

// The names of the assets at the top of the open project.
std::vector<std::string> TopAssetNames(Arbelt::QvSL::IProjectAsync& project) {
  // Folders are left out and the names are sorted, so that callers can compare with a fixed list
  // whatever order the project keeps. A project without a root or without children gives an empty
  // list.
  std::vector<std::string> names;
  const auto root = project.State().RootFolder();
  if (!root || !root->Children) return names;
  for (const auto& child : *root->Children) {
    if (!child->IsFolder()) names.push_back(child->Name().value_or(""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(EditorEventExampleTest, TheDemoLibraryIsImportedOnTheFirstRunOnlyAndBusyIsGivenBackToItsOwners) {
  // Not LoadOpened, which would wait until the import is over; this test has to step in while it
  // is still under way.
  LoadSample("Arbelt.DaRevadi.Demo.EditorEvents");
  auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  auto* project = IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
  ASSERT_NE(project, nullptr);
  // The mark is 0 before the import has finished, so it records that an import was begun and not
  // that it succeeded.
  EXPECT_EQ(VornEngine::SettingsStore::GetInt(ImportDefaultAssetsExample::kFirstRunKey, 1), 0) << "cleared at once";
  // In sorted order, as TopAssetNames returns them.
  const std::vector<std::string> library{"Checker", "Checker Material", "Cube"};
  {
    // Another owner's busy mark, taken while the import waits for the project: the import gives back only its own.
    const Arbelt::DaRevadi::BusyScope other(editor);
    bool imported = false;
    // Declared after the flag its handler writes to, so the connection is gone before the flag is.
    const VornEngine::ScopedConnection completed = project->Events().ImportCompleted().Subscribe(
        [&](Arbelt::QvSL::IProjectAsync*, const auto&) { imported = true; });
    ASSERT_TRUE(TickUntil([&] { return imported; }));
    // Long enough for the import's routine and what the project views do after it to end.
    Advance(30);
    EXPECT_EQ(TopAssetNames(*project), library);
    // The import has ended, yet the editor stays busy on account of the other mark. Leaving this
    // block drops that mark, and only then is the editor idle.
    EXPECT_TRUE(editor->IsBusy());
  }
  EXPECT_FALSE(editor->IsBusy());
  for (const auto& item : *project->State().RootFolder()->Children) {
    if (!item->IsFolder()) {
      EXPECT_TRUE(item->GetPreview()) << *item->Name() << " has a preview";
    }
  }

  // A later start of the program imports nothing: the cube deleted now stays deleted.
  std::shared_ptr<Arbelt::QvSL::ProjectItem> cube;
  for (const auto& item : *project->State().RootFolder()->Children)
    if (item->Name() == "Cube") cube = item;
  ASSERT_TRUE(cube);
  auto deleting = project->Safe().DeleteAsync({cube}, {});
  ASSERT_TRUE(TickUntil([&] { return deleting.IsCompleted(); }));
  // Completed does not mean succeeded: a failed deletion throws here and is not mistaken later for
  // a second import.
  deleting.ThrowIfFailed();
  // The pointers resolved before the restart are not used after it; the project and the editor are
  // both resolved anew.
  RestartEngine();
  Arbelt::QvSL::IProjectAsync& again = LoadOpened("Arbelt.DaRevadi.Demo.EditorEvents");
  Advance(30);
  // A second import would have brought the cube back and made it three names.
  EXPECT_EQ(TopAssetNames(again), (std::vector<std::string>{"Checker", "Checker Material"}));
  EXPECT_FALSE(IOC::Resolve<Arbelt::QvCommon::IQvE>()->IsBusy());
}

TEST_F(EditorEventExampleTest, ALibraryThatCannotBeLoadedIsLoggedAndLeavesTheEditorIdle) {
  // Registered before the scene loads, so that the import finds this factory under the library's
  // name and gets null from it. The cast gives the lambda an object pointer as its return type,
  // which a bare nullptr would not.
  VornEngine::Resources::Register<VornEngine::Object>(kDemoAssetLibrary, [] { return static_cast<VornEngine::Object*>(nullptr); });
  Arbelt::QvSL::IProjectAsync& project = LoadOpened("Arbelt.DaRevadi.Demo.EditorEvents");
  // Asked again on each tick, because the line may be there already or may come some frames later.
  ASSERT_TRUE(TickUntil([&] { return TakeLog(VornEngine::LogType::Error, "Unable to load asset library DemoAssetLibrary"); }));
  Advance(2);
  EXPECT_FALSE(IOC::Resolve<Arbelt::QvCommon::IQvE>()->IsBusy());
  EXPECT_TRUE(TopAssetNames(project).empty());
  EXPECT_EQ(VornEngine::SettingsStore::GetInt(ImportDefaultAssetsExample::kFirstRunKey, 1), 0) << "not tried again";
}

TEST_F(EditorEventExampleTest, PointerMessagesReachTheObjectUnderThePointerOnlyInTheActiveSceneWindow) {
  LoadOpened("Arbelt.DaRevadi.Demo.RaiseMouseOver");
  FindObject("Cube")->AddComponent<MessageRecorder>();
  SceneObject* scene = Windows().GetWindow("scene")->SceneObject();
  ASSERT_NE(scene->GetComponentInChildren<RaiseMouseOverExample>(true), nullptr);
  Activate("scene");
  const VornEngine::Vector2 centre = CenterOf(*scene);
  auto& journal = MessageRecorder::journal;

  // The window learns that it has the pointer a frame after it came.
  Input().MoveMouse(centre);
  Advance(2);
  // The cube lies under the middle of the window. Without a button, hovering gives nothing but
  // OnMouseOver; how often depends on the frames, so only the kind is checked.
  EXPECT_FALSE(journal.empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnMouseOver"), static_cast<long>(journal.size()));
  journal.clear();
  PressPointer(centre, Pointer::Mouse);
  ReleasePointer(Pointer::Mouse);
  Advance(1);
  // The order matters: press and release each come ahead of the hover message that follows them,
  // and the last hover belongs to a frame without a change of button.
  EXPECT_EQ(journal, (std::vector<std::string>{"OnMouseDown", "OnMouseOver", "OnMouseUp", "OnMouseOver", "OnMouseOver"}));

  // Over another window, and over the Scene window while another is active: nothing.
  Input().MoveMouse(CenterOf(*Windows().GetWindow("hierarchy")->SceneObject()));
  Advance(2);
  // Messages from the frames in which the pointer was still leaving are thrown away; silence is
  // expected only from here on.
  journal.clear();
  Advance(2);
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
  // The pointer goes back over the cube, so the only thing that can now keep the messages away is
  // that another window is active.
  Activate("hierarchy");
  Input().MoveMouse(centre);
  Advance(3);
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
}

TEST_F(EditorEventExampleTest, WithoutAWindowAmongItsChildrenThePointerForwarderSaysSoOnceAndStaysIdle) {
  LoadOpened("Arbelt.DaRevadi.Demo.RaiseMouseOver");
  SceneObject::Create("Lonely")->AddComponent<RaiseMouseOverExample>();
  Advance(5);
  // This takes the one line out of the log, so the zero below shows that five frames brought no
  // second one.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "needs a RuntimeWindow"));
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Exception), 0);
}

TEST_F(EditorEventExampleTest, TheMoveHandleSnapsWhatItDragsToWholeUnitsHalvesToEven) {
  LoadOpened("Arbelt.DaRevadi.Demo.HandleDrag");
  // The scene component the Scene window works through, with its move handle, as an editor scene gives it one.
  SceneObject* window = Windows().GetWindow("scene")->SceneObject();
  // The handle is put below the window first, so it is already there when the scene component is
  // added.
  SceneObject* handles = SceneObject::Create("Handles");
  handles->Transform()->SetParent(window->Transform(), false);
  handles->AddComponent<Arbelt::QvHandles::PositionHandle>();
  auto* sceneComponent = window->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
  // The extension follows the active window: entering the Scene window finds the new component.
  Activate("hierarchy");
  Activate("scene");
  Advance(1);
  Arbelt::QvHandles::PositionHandle* handle = sceneComponent->PositionHandle();
  ASSERT_NE(handle, nullptr);
  SceneObject* cube = FindObject("Cube");
  handle->SetTargets({VornEngine::Ref<VornEngine::Transform>(cube->Transform())});
  ASSERT_EQ(handle->ActiveTargets().size(), 1u);
  ASSERT_EQ(handle->ActiveTargets()[0].Get(), cube->Transform());

  VornEngine::Transform* transform = cube->Transform();
  struct Case {
    VornEngine::Vector3 dragged, snapped;
  };
  // A tie goes to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2, where rounding
  // halves up would give 1, 2 and 3. Values just off the tie go to the nearer number, so 0.49999
  // gives 0 and 0.50001 gives 1, and whole numbers stay as they are.
  for (const Case& c : {Case{{0.5f, 1.5f, 2.5f}, {0, 2, 2}}, Case{{-0.5f, -1.5f, -2.5f}, {0, -2, -2}},
                        Case{{0.49999f, 0.50001f, -0.50001f}, {0, 1, -1}}, Case{{3, -4, 0}, {3, -4, 0}},
                        Case{{1.2f, -7.8f, 10.5f}, {1, -8, 10}}}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.dragged.x, c.dragged.y, c.dragged.z}));
    // Placing the cube and raising Drag by hand stands for one step of a drag. The handler works
    // at once, so the position is read without a frame in between.
    transform->SetPosition(c.dragged);
    handle->Drag.Raise(handle);
    const VornEngine::Vector3 p = transform->Position();
    // Rounding -0.5 can give a negative zero, which this comparison takes as equal to 0.
    EXPECT_FLOAT_EQ(p.x, c.snapped.x);
    EXPECT_FLOAT_EQ(p.y, c.snapped.y);
    EXPECT_FLOAT_EQ(p.z, c.snapped.z);
  }

  // Once another window is active the handle of the Scene window no longer snaps.
  Activate("hierarchy");
  Advance(1);
  // Snapping would turn 0.5 into 0, so a value left alone tells that the handler no longer acts.
  transform->SetPosition({0.5f, 0.5f, 0.5f});
  handle->Drag.Raise(handle);
  EXPECT_FLOAT_EQ(transform->Position().x, 0.5f);
}

// Editable objects "P", "C" under it and "G" under "C", a destroyed parent "D" over "DC", an unexposed "U" over "UC"
// under the editable "UP", and "Plain" (no marker) under "P".
TEST_F(EditorEventExampleTest, APickClimbsOneEditableLevel) {
  LoadSample("Arbelt.DaRevadi.Demo.Selection");
  using Arbelt::QvCommon::ExposeToEditor;
  auto make = [](const char* name, SceneObject* parent, bool editable) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    if (editable) object->AddComponent<ExposeToEditor>();
    return object;
  };
  SceneObject* p = make("P", nullptr, true);
  SceneObject* c = make("C", p, true);
  SceneObject* g = make("G", c, true);
  SceneObject* d = make("D", nullptr, true);
  SceneObject* dc = make("DC", d, true);
  // D is only marked; the object itself and its child DC are still there, so a pick of DC could
  // climb to it if the mark were not looked at.
  d->GetComponent<ExposeToEditor>()->SetMarkAsDestroyed(true);
  SceneObject* up = make("UP", nullptr, true);
  SceneObject* uc = make("UC", make("U", up, false), true);
  SceneObject* plain = make("Plain", p, false);

  using Objects = std::vector<SceneObject*>;
  struct Case {
    const char* what;
    Objects picked, selected;
  };
  // The expected order is part of the rule. Picks that do not climb keep their places, and parents
  // go to the end unless they are already there, so {p, c} gives just {p}. In {g, c, dc} only dc
  // stays; p, the parent of c, is added before c, the parent of g, which gives {dc, p, c}.
  const std::vector<Case> cases{
      {"an editable parent", {c}, {p}},
      {"one level only", {g}, {c}},
      {"a parent marked destroyed", {dc}, {dc}},
      {"an unexposed parent under an editable one", {uc}, {uc}},
      {"an object without the marker", {plain}, {plain}},
      {"a root", {p}, {p}},
      {"a box around parent and child", {p, c}, {p}},
      {"two children of one parent and a stranger", {c, uc, plain}, {uc, plain, p}},
      {"each entry climbs from its own place", {g, c, dc}, {dc, p, c}},
  };
  // Comparing names and not pointers makes a failure readable; a null entry shows up as the word
  // null.
  auto names = [](const Arbelt::QvCommon::ObjectArray& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o ? o->Name() : "null");
    return out;
  };
  auto array = [](const Objects& objects) {
    Arbelt::QvCommon::ObjectArray out;
    for (SceneObject* o : objects) out.emplace_back(o);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names(OverrideSelectionBehaviourExample::PickParents(array(c.picked))), names(array(c.selected)));
  }

  // In the scene the Scene window's own selection component hands the parent on while that window is active.
  Activate("hierarchy");
  Activate("scene");
  Advance(1);
  // The component comes from the active window's own container, so the Scene window has to be
  // active at this point.
  auto* sceneComponent = IOC::Resolve<Arbelt::QvCommon::IQvE>()
                             ->ActiveWindow()
                             ->IOCContainer()
                             .Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
  ASSERT_NE(sceneComponent, nullptr);
  SceneObject* child = FindObject("Parent/Child");
  ASSERT_NE(child, nullptr);
  // The arguments carry the proposed selection, and a handler may replace it. Reading Selected
  // after the event gives the outcome without selecting anything.
  Arbelt::QvCommon::RuntimeSelectionChangingArgs picked(array({child}));
  sceneComponent->SelectionChanging().Raise(picked);
  EXPECT_EQ(names(picked.Selected()), std::vector<std::string>{"Parent"});

  Activate("hierarchy");
  Advance(1);
  // The same component is raised with the same pick, so the different outcome comes only from the
  // other window being active.
  Arbelt::QvCommon::RuntimeSelectionChangingArgs elsewhere(array({child}));
  sceneComponent->SelectionChanging().Raise(elsewhere);
  EXPECT_EQ(names(elsewhere.Selected()), std::vector<std::string>{"Child"});
}

TEST_F(EditorEventExampleTest, InspectorWindowsFollowASelectionOfTheirOwn) {
  LoadSample("Arbelt.DaRevadi.Demo.Inspector");
  auto* editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  SceneObject* picked = SceneObject::Create("Picked");
  // A witness: the editor's own selection has to stay on this object whatever the keys do to the
  // private one.
  editor->Selection()->SetActiveGameObject(picked);
  // A second Inspector window (the editor allows one by default) shares the one private selection.
  bool isDialog = false;
  Windows().GetWindowDescriptor(Arbelt::DaRevadi::BuiltInWindowNames::Inspector, isDialog)->MaxWindows = 2;
  ASSERT_NE(Windows().CreateWindow(Arbelt::DaRevadi::BuiltInWindowNames::Inspector, true,
                                   Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr),
            nullptr);
  Advance(2);
  const auto inspectors = VornEngine::FindAll<Arbelt::DaRevadi::InspectorView>();
  ASSERT_EQ(inspectors.size(), 2u);
  // An inspector with nothing selected gives the word none, so the list keeps one entry for each
  // window.
  auto shown = [&] {
    std::vector<std::string> names;
    for (auto* inspector : inspectors) {
      VornEngine::Object* object = inspector->SelectedObject();
      names.push_back(object ? object->Name() : "none");
    }
    return names;
  };

  for (int i = 0; i < 3; ++i) PressKeyForOneFrame(VornEngine::KeyCode::Space);
  Advance(1);
  for (const char* name : {"TestGo 0", "TestGo 1", "TestGo 2"}) EXPECT_NE(FindObject(name), nullptr) << name;
  // Each press makes an object and selects it, so after three presses both windows show the last
  // one.
  EXPECT_EQ(shown(), (std::vector<std::string>{"TestGo 2", "TestGo 2"}));
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), picked);

  PressKeyForOneFrame(VornEngine::KeyCode::Escape);
  Advance(1);
  // Escape empties the private selection only; the next check finds the editor's own as it was.
  EXPECT_EQ(VornEngine::FindFirst<CustomInspectorSelectionExample>()->Selection().ActiveGameObject(), nullptr);
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), picked);
}

TEST_F(EditorEventExampleTest, FieldsFollowTheGroupsOfTheInspectedComponents) {
  LoadSample("Arbelt.DaRevadi.Demo.Selection");
  auto* map = IOC::Resolve<Arbelt::DaRevadi::IEditorsMap>();
  ASSERT_NE(map, nullptr);
  // Descriptors are kept by component type, so the example's own is looked up by its behaviour.
  const auto found = map->ComponentDescriptors().find(&Reflection::TypeOf<SelectDisplayFieldsBehaviour>());
  ASSERT_NE(found, map->ComponentDescriptors().end());
  Arbelt::DaRevadi::IComponentDescriptor& descriptor = *found->second;

  auto make = [](FieldGroup group) {
    auto* behaviour = SceneObject::Create("Fields")->AddComponent<SelectDisplayFieldsBehaviour>();
    behaviour->Group = group;
    return behaviour;
  };
  auto* editor = SceneObject::Create("Editor")->AddComponent<Arbelt::DaRevadi::ComponentEditor>();
  // The descriptor sees the inspected objects only through the editor, so the components are set
  // before the converter and the rows are asked for. One editor serves all the calls, each of
  // which replaces what it inspected before.
  auto rows = [&](std::vector<SelectDisplayFieldsBehaviour*> inspected) {
    Arbelt::DaRevadi::Models::ObjectValues components;
    for (auto* behaviour : inspected) components.emplace_back(static_cast<VornEngine::Component*>(behaviour));
    editor->SetComponents(components);
    std::vector<std::string> names;
    for (const auto& row : descriptor.GetProperties(editor, descriptor.CreateConverter(editor)))
      names.push_back(row.MemberInfo ? row.MemberInfo->Name() : "none");
    return names;
  };
  SelectDisplayFieldsBehaviour* first = make(FieldGroup::Group1);
  EXPECT_EQ(rows({first}), (std::vector<std::string>{"Group", "Field1"}));
  first->Group = FieldGroup::Group2;
  EXPECT_EQ(rows({first}), (std::vector<std::string>{"Group", "Field2"}));
  // The first object is in Group2 by now, so the groups met are 2, 1 and 2. Group is listed once,
  // the fields follow in the order in which their groups first appear, and the repeated group adds
  // no row.
  EXPECT_EQ(rows({first, make(FieldGroup::Group1), make(FieldGroup::Group2)}),
            (std::vector<std::string>{"Group", "Field2", "Field1"}));
  // The front row is Group, whose value decides which other rows there are; it has to carry a
  // callback for when it changes.
  EXPECT_TRUE(descriptor.GetProperties(editor, {}).front().ValueChangedCallback);
}

TEST_F(EditorEventExampleTest, TheCreateMenusOfferTheScenesKnownObjects) {
  LoadSample("Arbelt.DaRevadi.Demo.Selection");
  auto* settings = IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
  ASSERT_NE(settings, nullptr);
  Arbelt::DaRevadi::GameObjectsAsset* known = settings->KnownGameObjects();
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->MenuPath(), (std::vector<std::string>{"Examples/Cube", "Examples/Fields"}));
  SceneObject* made = known->Instantiate("Examples/Fields");
  ASSERT_NE(made, nullptr);
  // The component on the new object shows that the path leads to the right template and is not
  // just a line in a menu.
  EXPECT_NE(made->GetComponent<SelectDisplayFieldsBehaviour>(), nullptr);
}

TEST_F(EditorEventExampleTest, APreviewReplacesTheLastAndAnObjectWithoutOneEmptiesTheImage) {
  LoadSample("Arbelt.DaRevadi.Demo.Previews");
  Advance(2);
  auto* example = VornEngine::FindFirst<CreatePreviewExample>();
  ASSERT_NE(example, nullptr);
  VornEngine::UI::Image* image = example->m_image.Get();
  ASSERT_NE(image, nullptr);
  // The scene has already made a preview without a key press. The Ref turns false once the sprite
  // is destroyed, which a plain pointer could not tell.
  VornEngine::Ref<VornEngine::Sprite> first(image->Sprite());
  ASSERT_TRUE(first);
  // Held apart from the sprite, because the sprite could be destroyed and its texture left behind.
  VornEngine::Ref<VornEngine::Texture2D> firstTexture(first->Texture());

  PressKeyForOneFrame(VornEngine::KeyCode::Space);
  Advance(1);
  VornEngine::Ref<VornEngine::Sprite> second(image->Sprite());
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_FALSE(first) << "the earlier sprite is destroyed";
  EXPECT_FALSE(firstTexture) << "and its texture";

  // Nothing to preview: the image lets go of the picture it had at once, not only when that goes.
  example->m_object = nullptr;
  example->CreatePreview();
  // Read before a frame passes, so the image has to be emptied by the call itself; the old sprite
  // is asked about only after the frame.
  EXPECT_EQ(image->Sprite(), nullptr);
  Advance(1);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
