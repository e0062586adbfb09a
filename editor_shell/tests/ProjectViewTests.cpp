/*
 * Drives the editor's project window, a folder tree beside a list of the chosen folder's contents,
 * against an in-memory store. The fixture registers the store and a preview recorder as services,
 * opens the shell with that one window and keeps the view found there. Tests then act as the user
 * or the store would: they set the filter text, select items, raise the panes' events or raise the
 * store's completion events. Results are read from the rows, the selection, the editor's state,
 * the log and what the store recorded. Much of the work runs over several frames, so a test ticks
 * between an action and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectView.h"
#include "editor_shell/ProjectViewImpl.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Vesk_Text.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/UiBox.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvSL::ProjectItem;
using Tavrin::Testing::RecordingPreviews;
using VornEngine::LogType;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;
using Names = std::vector<std::string>;


// The store double that also counts deletions and answers asset queries from the tree: a folder's children, or,
// with a pattern, its assets whose name contains it in either case.
class Store : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  // The answer keeps the order of the children and sorts nothing, so the order the tests see in
  // the rows is the view's own. A folder without a child collection adds nothing. The pattern is
  // compared with the name alone, not the extension: "bo" finds "box" and "bolt" but not "Big".
  Store() {
    assetItems = [this](const Items& folders, const std::string& pattern) {
      ++queries;
      Items found;
      for (const ItemPtr& folder : folders)
        for (const ItemPtr& child : folder->Children.value_or(Items{}))
          if (pattern.empty() ? true : !child->IsFolder() && Formats::CultureText::ContainsIgnoreCase(*child->Name(), pattern))
            found.push_back(child);
      return VornEngine::Task<Items>::FromResult(found);
    };
  }
  // Each call is kept as one entry, so a test can tell one batch of two items from two calls. The
  // item tree stays as it was and no completion event is raised here; a test that needs
  // DeleteCompleted raises it itself.
  VornEngine::Task<> DeleteAsync(Items items, Token) override {
    deletions.push_back(NamesOf(items));
    return VornEngine::Task<>::CompletedTask();
  }
  std::vector<Names> deletions;
  // Counts every call of the constructor's assetItems handler, those made for showing a folder as
  // well as those made for a filter.
  int queries = 0;
};

// Open has to run before the other helpers that reach the panes or the filter, because they go
// through impl, which is null until then.
class ProjectViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Both services are members of the fixture registered by address, so they have to be withdrawn
    // before the fixture is destroyed; TearDown does that.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    // "Assets" > "Models" > "box.obj" (1), "Big.mat" (2); "Scenes" > "Level.scene" (3); "bolt.txt" (4)
    root = std::make_shared<ProjectItem>("Assets");
    models = Folder(root, "Models");
    box = Asset(models, "box", ".obj", 1);
    big = Asset(models, "Big", ".mat", 2);
    scenes = Folder(root, "Scenes");
    level = Asset(scenes, "Level", ".scene", 3);
    bolt = Asset(root, "bolt", ".txt", 4);
    project.rootFolder = root;
    // Level is the one item the store lists as a scene; the double-click and selection tests rely
    // on it being treated differently from the other assets.
    project.scenes = {level};
    for (const ItemPtr& asset : {box, big, level, bolt}) project.itemTypes[asset] = nullptr;
    // By default a load succeeds with one empty reference for each requested item. Tests that look
    // at loading put their own function here.
    project.load = [](const Items& items) {
      return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects(items.size()));
    };
  }
  void TearDown() override {
    // The base teardown comes first, so anything it still runs can resolve the two services.
    ShellTest::TearDown();
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  }

  // The shell with the project window in its layout, a few frames in.
  ProjectViewImpl* Open(int frames = 8) {
    // The window's content comes from a descriptor under the built-in name "project", so the shell
    // itself creates the view and the test only looks it up afterwards.
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateProjectContent();
    Start({.windows = {.builtIn = {{"project", slot}}}});
    Tick(frames, 1.0f / 30.0f);
    impl = VornEngine::FindFirst<ProjectViewImpl>();
    return impl;
  }
  ProjectTreeViewImpl* Tree() const { return impl->ProjectTree(); }
  ProjectFolderViewImpl* List() const { return impl->ProjectFolder(); }
  Names ListRows() const {
    Names names;
    // The list may have no item collection at all; that reads as no rows, the same as an empty
    // one.
    if (const auto& items = List()->ListBox()->Items())
      for (const Reflection::Value& item : *items) names.push_back(item.SharedAs<ProjectItem>()->NameExt());
    return names;
  }
  // "none" stands for no selection, which lets tests compare plain strings without checking for
  // null first.
  std::string TreeSelection() const { return Tree()->SelectedItem() ? Tree()->SelectedItem()->NameExt() : "none"; }
  // Replaces the whole text instead of adding to it, so Type("b") followed by Type("bo") leaves
  // "bo".
  void Type(const std::string& text) { impl->FilterInput()->SetText(text); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // The default is six frames of a thirtieth of a second, 0.2 seconds together, which counts
  // towards the filter's delay as well.
  void Frames(int n = 6) { Tick(n, 1.0f / 30.0f); }
  template <class P>
  void Raise(QvSL::ProjectEvent<P>& event, P payload) {
    // Arguments built this way carry the payload alone. A test that wants a completion with an
    // error builds the arguments itself, as the save case does.
    event.Raise(&project, QvSL::ProjectEventArgs<P>(std::move(payload)));
  }
  // A text shown anywhere, a dialog's header tab included.
  static bool Shows(const std::string& text) {
    // The whole text has to match; a label that merely contains the words does not count.
    for (auto* label : VornEngine::FindAll<VornEngine::UI::Vesk_Text>())
      if (label->Text() == text) return true;
    return false;
  }

  Store project;
  RecordingPreviews previews;
  ItemPtr root, models, box, big, scenes, level, bolt;
  ProjectViewImpl* impl = nullptr;
};

TEST_F(ProjectViewTest, AnOpenProjectShowsTheRootSelectedAndItsContentsAfterTheStoreAnswers) {
  // After a single frame only the view and its panes are required. The rows are checked after
  // further frames, since they depend on the store's answer.
  ASSERT_NE(Open(1), nullptr);
  ASSERT_NE(Tree(), nullptr);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(impl->Window()->WindowType(), QvCommon::RuntimeWindowType::Project);
  Frames();
  EXPECT_EQ(TreeSelection(), "Assets");
  // Folders come before assets, whatever the letters: "Scenes" stands ahead of "bolt.txt".
  EXPECT_EQ(ListRows(), (Names{"Models", "Scenes", "bolt.txt"}));
}

// A folder's items never have children: the list's rows start their icon at the list's left edge, where the folder
// tree's rows leave their expander's square before it.
TEST_F(ProjectViewTest, OnlyTheFolderTreesRowsLeaveRoomForTheExpander) {
  using Tavrin::Testing::UiBoxOf;
  Open();
  Frames();
  ASSERT_FALSE(ListRows().empty());
  for (UIControls::VirtualizingTreeView* pane : {Tree()->TreeView(), List()->ListBox()}) {
    const bool flat = pane == List()->ListBox();
    SCOPED_TRACE(flat ? "list" : "tree");
    const UIControls::VirtualizingItemContainer* row = pane->GetItemContainer(pane->Items()->front());
    ASSERT_NE(row, nullptr);
    auto* icon = row->ItemPresenter->GetComponentInChildren<VornEngine::UI::Image>(true);
    ASSERT_NE(icon, nullptr);
    // The expander's square is as wide as the row is high, so the tree's icon is expected one row
    // height from the pane's left edge and the list's icon at zero, each within half a unit.
    EXPECT_NEAR(UiBoxOf(*icon).left - UiBoxOf(*pane).left, flat ? 0.0f : UiBoxOf(*row).Height(), 0.5f);
  }
}

TEST_F(ProjectViewTest, WithoutAnOpenProjectTheTreeStaysEmptyAndWithoutAStoreTheWindowGoes) {
  // Has to be set before Open, because the shell looks at the project's state while it starts.
  project.opened = false;
  Open();
  EXPECT_TRUE(TakeLog(LogType::Exception, "Not in this test")) << "the start-up open the double refuses";
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(Tree()->TreeView()->ItemsCount(), 0);
  EXPECT_TRUE(ListRows().empty());

  // The second half needs a window that starts with no store registered, so one is instantiated by
  // hand, outside the shell's layout.
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  SceneObject* window = VornEngine::Object::Instantiate(EditorShellTemplates::CreateProjectContent());
  // The reference turns false once its object is destroyed, which shows that the window removed
  // itself; the raw pointer could not be tested for that.
  VornEngine::Ref<SceneObject> alive(window);
  Frames(3);
  EXPECT_TRUE(TakeLog(LogType::Warning, "QvSLDeps.Get.Project is null"));
  EXPECT_FALSE(alive);
  TakeAllLogs(LogType::Warning);
  // Registered again so that the Unregister in TearDown finds what it expects.
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
}

TEST_F(ProjectViewTest, TheFilterWaitsForTheLastKeystrokeAndPickingAResultThenClearingOpensItsFolder) {
  Open();
  // Opening the window has already queried the store to fill the list, so the test compares with
  // this count and not with zero.
  const int before = project.queries;
  Type("b");
  Tick(0.2f);
  Type("bo");
  Tick(0.2f);
  // By now 0.4 seconds have passed since "b" but only 0.2 since "bo". No query yet means that the
  // second change started the wait anew.
  EXPECT_EQ(project.queries, before) << "still typing";
  Tick(0.2f);
  Frames();
  EXPECT_EQ(ListRows(), (Names{"bolt.txt", "box.obj"})) << "assets of every folder, either case";

  // Box lies in Models while the tree still has Assets selected. Clearing the filter therefore has
  // to move the tree to the folder of the picked result, not merely restore the old contents.
  List()->ListBox()->SetSelectedItems(UIControls::ItemList{Reflection::Value(box)});
  Frames();
  Type("");
  Tick(0.35f);
  Frames();
  EXPECT_EQ(TreeSelection(), "Models") << "the picked result's folder";
  EXPECT_EQ(ListRows(), (Names{"Big.mat", "box.obj"}));
  EXPECT_EQ(impl->FilterInput()->Text(), "");

  Type("Le");
  Tick(0.35f);
  Frames();
  EXPECT_EQ(ListRows(), Names{"Level.scene"});
  Tree()->SetSelectedItem(scenes);
  EXPECT_EQ(impl->FilterInput()->Text(), "") << "choosing a folder clears the field";
  // Read after the selection, so the query that fills Scenes is already counted and a further one
  // could only come from the cleared field. The rows cannot show this, as the filter "Le" and the
  // folder Scenes both give "Level.scene".
  const int queries = project.queries;
  Tick(0.4f);
  Frames();
  EXPECT_EQ(project.queries, queries) << "without scheduling another filter";
  EXPECT_EQ(ListRows(), Names{"Level.scene"});
}

TEST_F(ProjectViewTest, TheFilterAndTheRenameFieldShowTheirTextInTheirBands) {
  Open();
  VornEngine::UI::InputField* filter = impl->FilterInput();
  ASSERT_NE(filter, nullptr);
  auto* hint = dynamic_cast<VornEngine::UI::Text*>(filter->Placeholder());
  ASSERT_NE(hint, nullptr);
  // A line that does not fit the height is not counted as visible, so a band that is too low would
  // give 0 here.
  EXPECT_EQ(hint->Layout().visibleLineCount, 1) << "the band leaves the hint room for its line";
  // The field takes keystrokes only while it is active. The text is typed through the input this
  // time, to cover the path a user takes.
  filter->ActivateInputField();
  Tick();
  Input().Type("bo");
  Tick();
  EXPECT_EQ(filter->Text(), "bo");
  EXPECT_EQ(filter->TextComponent()->Layout().visibleLineCount, 1);
  // The rows' rename field, as a row copies it when its edit begins.
  auto* rename = Tree()->TreeView()->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  ASSERT_NE(rename, nullptr);
  rename->SetText("Models");
  Tick();
  EXPECT_EQ(rename->TextComponent()->Layout().visibleLineCount, 1) << "a row leaves the name room for its line";
}

TEST_F(ProjectViewTest, AnOlderFillingNeverOverwritesANewerOne) {
  Open();
  auto slow = std::make_shared<VornEngine::TaskCompletionSource<Items>>();
  auto fast = project.assetItems;
  // The first filling is held open by a task that the test completes later. The normal answer is
  // put back before the second filling starts, so only the older one is slow.
  project.assetItems = [&](const Items&, const std::string&) { return slow->GetTask(); };
  VornEngine::Task<> older = impl->FillAsync({models}, "");
  project.assetItems = fast;
  Tree()->SetSelectedItem(scenes);
  Frames();
  // The older answer arrives last and holds box. Had it been applied, the list would show
  // "box.obj" in place of the contents of Scenes.
  slow->SetResult(Items{box});
  Frames();
  EXPECT_EQ(ListRows(), Names{"Level.scene"});
}

TEST_F(ProjectViewTest, DoubleClicksOpenFoldersAndScenesAndAFailedSceneLoadIsShownAndEndsBusy) {
  Open();
  Items loads;
  project.load = [&](const Items& items) {
    // Remembers the items of the latest load, so an empty list means that no load was requested.
    loads = items;
    return VornEngine::Task<QvSL::VornObjects>::FromResult({});
  };
  ProjectTreeEventArgs folder({models});
  List()->ItemDoubleClick().Raise(List(), folder);
  EXPECT_EQ(TreeSelection(), "Models");
  ProjectTreeEventArgs asset({box});
  List()->ItemDoubleClick().Raise(List(), asset);
  EXPECT_TRUE(loads.empty()) << "an asset that is no scene opens nothing";

  // Play mode is switched on to show that opening a scene ends it.
  Editor()->SetIsPlaying(true);
  ProjectTreeEventArgs scene({level});
  List()->ItemDoubleClick().Raise(List(), scene);
  EXPECT_FALSE(Editor()->IsPlaying());
  EXPECT_EQ(loads, Items{level});
  EXPECT_FALSE(Editor()->IsBusy());

  // The load now fails through its task and not by throwing from the call. The user has to see the
  // scene's path and the reason, and the busy state has to end on this way out too.
  project.load = [](const Items&) {
    return VornEngine::Task<QvSL::VornObjects>::FromException(
        std::make_exception_ptr(VornEngine::InvalidOperationException("broken scene")));
  };
  List()->ItemDoubleClick().Raise(List(), scene);
  Frames(2);
  EXPECT_TRUE(Shows("Unable to load scene /Assets/Scenes/Level.scene"));
  EXPECT_TRUE(Shows("broken scene"));
  EXPECT_TRUE(TakeLog(LogType::Error, "broken scene"));
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_F(ProjectViewTest, SelectedAssetsAreLoadedIntoTheEditorAndFoldersOrScenesClearTheActiveObject) {
  Open();
  SceneObject* loadedBolt = SceneObject::Create("bolt");
  project.load = [&](const Items& items) {
    // The selection below holds an asset, a folder and a scene, and only the asset may reach the
    // store. The same check guards the second selection, which has nothing to load: any request
    // for other items would fail here.
    EXPECT_EQ(items, Items{bolt});
    return VornEngine::Task<QvSL::VornObjects>::FromResult({VornEngine::Ref<VornEngine::Object>(loadedBolt)});
  };
  ProjectTreeEventArgs picked({bolt, models, level});
  List()->SelectionChanged().Raise(List(), picked);
  EXPECT_EQ(Editor()->Selection()->ActiveObject(), loadedBolt);
  EXPECT_TRUE(List()->HandleEditorSelectionChange());
  ProjectTreeEventArgs none({models, level});
  List()->SelectionChanged().Raise(List(), none);
  EXPECT_EQ(Editor()->Selection()->ActiveObject(), nullptr);
}

TEST_F(ProjectViewTest, RenamesGoToTheStoreAndARefusalKeepsTheOldName) {
  Open();
  bool refuse = false;
  project.rename = [&](const Items& items, const Names& names) {
    if (refuse) return VornEngine::Task<>::FromException(std::make_exception_ptr(VornEngine::InvalidOperationException("taken")));
    items[0]->SetName(names[0]);
    return VornEngine::Task<>::CompletedTask();
  };
  // By the time the event is raised the item already bears its new name, and the arguments carry
  // the old one. The store has to be asked for "nut"; were it given the old name, the function
  // above would set "bolt" again.
  bolt->SetName("nut");
  ProjectTreeRenamedEventArgs renamed({bolt}, {"bolt"});
  List()->ItemRenamed().Raise(List(), renamed);
  EXPECT_EQ(bolt->Name(), "nut");
  EXPECT_FALSE(Editor()->IsBusy());

  refuse = true;
  // The item again carries the new name before the store is asked. When the store refuses, the
  // name passed as the old one, "Models", has to be put back.
  models->SetName("Meshes");
  ProjectTreeRenamedEventArgs refused({models}, {"Models"});
  // Called directly so that the failure can be read from the returned task.
  VornEngine::Task<> rename = impl->RenameAsync(models, "Models");
  EXPECT_EQ(models->Name(), "Models");
  EXPECT_NE(rename.Exception(), nullptr);
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_F(ProjectViewTest, DeletionsReachTheStoreOnceAndTheDeletedActiveObjectIsDeselectedWithoutUndo) {
  SceneObject* loadedBox = SceneObject::Create("box");
  // Tells the store which project item the loaded object belongs to, so the deletion of box can be
  // matched with the active object.
  project.objectItems[loadedBox] = box;
  Open();
  Tree()->SetSelectedItem(models);
  Frames();
  ProjectTreeEventArgs deleted({bolt});
  List()->ItemsDeleted().Raise(List(), deleted);
  Frames(2);
  EXPECT_EQ(project.deletions, std::vector<Names>{Names{"bolt.txt"}});

  Editor()->Selection()->SetActiveObject(loadedBox);
  // Read after the active object is set, because only the deselection that follows must leave the
  // undo state alone.
  const bool couldUndo = Editor()->Undo()->CanUndo();
  Editor()->ActivateWindow(Tree()->Window());
  // The store reports a deletion it has already carried out. The view must only drop the rows;
  // passing the items to DeleteAsync would add a second entry to deletions.
  Raise(project.DeleteCompleted(), Items{models, box});
  Frames(2);
  EXPECT_EQ(project.deletions.size(), 1u) << "folders the store deleted are not deleted again";
  EXPECT_EQ(Tree()->TreeView()->IndexOf(Reflection::Value(models)), -1);
  // Box is still a child of Models in the test's tree, so its absence shows that the row was taken
  // out, not that the folder was read again.
  EXPECT_EQ(ListRows(), Names{"Big.mat"});
  EXPECT_EQ(Editor()->Selection()->ActiveObject(), nullptr);
  EXPECT_EQ(Editor()->Undo()->CanUndo(), couldUndo);
  EXPECT_NE(TreeSelection(), "none") << "the first row is selected again";
}

TEST_F(ProjectViewTest, CompletionEventsUpdateTheTreeAndTheList) {
  Open();
  Tree()->SetSelectedItem(models);
  Frames();
  ItemPtr made = Folder(models, "Made");
  Raise(project.CreateFoldersCompleted(), Items{made});
  EXPECT_EQ(TreeSelection(), "Made");

  Tree()->SetSelectedItem(models);
  Frames();
  ItemPtr saved = Asset(models, "cog", ".obj", 5);
  // The last argument marks the completion as failed, which Raise cannot express.
  project.SaveCompleted().Raise(&project, QvSL::ProjectEventArgs<std::pair<Items, bool>>({Items{saved}, true}, true));
  EXPECT_EQ(ListRows(), (Names{"Made", "Big.mat", "box.obj"})) << "a save with an error inserts nothing";
  Raise(project.SaveCompleted(), std::pair<Items, bool>{Items{saved}, true});
  // The new row goes to its sorted place: after the folder "Made" and, among the assets, behind
  // "box.obj".
  EXPECT_EQ(ListRows(), (Names{"Made", "Big.mat", "box.obj", "cog.obj"}));
  EXPECT_EQ(NamesOf(List()->SelectedItems().value_or(Items{})), Names{"cog.obj"});

  ItemPtr copy = Folder(models, "Made 1");
  Raise(project.DuplicateCompleted(), std::pair<Items, Items>{Items{made}, Items{copy}});
  EXPECT_EQ(TreeSelection(), "Made 1");

  Tree()->SetSelectedItem(models);
  Frames();
  // The item is moved in the tree first, as a store would do before it reports. The event then
  // names the old parent and the moved item, and the row has to leave the list that shows that
  // parent.
  scenes->AddChild(made);
  Raise(project.MoveCompleted(), std::pair<Items, Items>{Items{models}, Items{made}});
  EXPECT_EQ(ListRows(), (Names{"Made 1", "Big.mat", "box.obj", "cog.obj"}));

  Tree()->SetSelectedItem(scenes);
  Frames();
  // Even an import that reports no items refreshes the view, and the refresh must not throw the
  // selection back to the root.
  Raise(project.ImportCompleted(), Items{});
  Frames();
  EXPECT_EQ(TreeSelection(), "Scenes") << "the selected folder is kept";

  Raise(project.CloseProjectCompleted(), std::string("Default"));
  EXPECT_EQ(Tree()->TreeView()->ItemsCount(), 0);
  EXPECT_TRUE(ListRows().empty());
  // The project information is null here; the tree is filled from the store's root folder, which
  // is selected again.
  Raise(project.OpenProjectCompleted(), std::shared_ptr<QvSL::ProjectInfo>());
  EXPECT_EQ(TreeSelection(), "Assets");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
