/*
 * Runs the project window's view model, its folder tree and its item list against an in-memory
 * store, and checks what reaches the panes, the store, the selection, the undo history and the
 * log. SetUp registers the store and starts the shell; a test then calls Open to build the window,
 * replaces the store handlers it cares about, changes a selection or raises a pane's event, ticks
 * so that waiting work goes on, and reads the result back. Open installs its own load handler, so
 * a test with another one sets it after Open. The fixture's items are shared with the store and
 * the panes, so a rename made through one is seen by all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/engine/Find.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/ui/Vesk_Text.h"
#include "testing/ProjectAsyncDouble.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/ProjectViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using DaRevadi::Testing::NamesOf;
using QvSL::ProjectItem;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;
using Names = std::vector<std::string>;

// Answers listings with the folders' children, or with a pattern the assets named by it; a test may hold answers
// back. Deletions are counted.
class Store : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  Store() {
    // Children come back in the order they were added, so any sorting seen in the list happens
    // after this. With an empty pattern folders are included; with a pattern only assets whose
    // name without the extension is equal to it, so "box" finds "box.mesh" and no folder.
    assetItems = [this](const Items& folders, const std::string& pattern) {
      Items found;
      for (const ItemPtr& folder : folders)
        for (const ItemPtr& child : folder->Children.value_or(Items{}))
          if (pattern.empty() || (!child->IsFolder() && child->Name() == pattern)) found.push_back(child);
      // An answer given at once leaves no entry in answers or pending, so their indexes count only
      // the listings asked for while held is true.
      if (!held) return VornEngine::Task<Items>::FromResult(found);
      answers.push_back(std::make_shared<VornEngine::TaskCompletionSource<Items>>());
      // The result is fixed when the listing is asked for; Answer(i) later hands out this list,
      // not a fresh look at the folders.
      pending.push_back(found);
      return answers.back()->GetTask();
    };
  }
  // Only records the request. It takes nothing out of the tree and announces no completion, so a
  // test that wants the store's notice raises DeleteCompleted itself.
  VornEngine::Task<> DeleteAsync(Items items, Token) override {
    deletions.push_back(NamesOf(items));
    return VornEngine::Task<>::CompletedTask();
  }
  // The index is the order of asking, which lets a test answer in another order. There is no range
  // check: a listing i must have been asked for while held.
  void Answer(std::size_t i) { answers[i]->SetResult(pending[i]); }

  bool held = false;
  std::vector<std::shared_ptr<VornEngine::TaskCompletionSource<Items>>> answers;
  std::vector<Items> pending;
  std::vector<Names> deletions;
};

class ProjectViewModelTest : public DaRevadi::Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // "Assets" > "Models" > "box.mesh" (1), "Empty"; "Level.scene" (2); "rock.mat" (3)
    root = std::make_shared<ProjectItem>("Assets");
    models = Folder(root, "Models");
    box = Asset(models, "box", ".mesh", 1);
    empty = Folder(root, "Empty");
    level = Asset(root, "Level", ".scene", 2);
    rock = Asset(root, "rock", ".mat", 3);
    project.rootFolder = root;
    // Level is the only item entered among the scenes; the scene test relies on this to tell
    // opening it from opening rock.
    project.scenes.insert(level);
    // The container gets the address of a fixture member before the shell starts, and TearDown
    // takes it out again while that member still exists.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }
  // Both panes sit on child objects and are added before the window's view model, so they are
  // there for it to find. The pointers tree, folder and view are null until this has run.
  void Open() {
    VornEngine::SceneObject* window = VornEngine::SceneObject::Create("Project");
    VornEngine::SceneObject* left = VornEngine::SceneObject::Create("Tree");
    VornEngine::SceneObject* right = VornEngine::SceneObject::Create("Contents");
    left->Transform()->SetParent(window->Transform(), false);
    right->Transform()->SetParent(window->Transform(), false);
    tree = left->AddComponent<ProjectTreeViewModel>();
    folder = right->AddComponent<ProjectFolderViewModel>();
    view = window->AddComponent<ProjectViewModel>();
    // Answers with the objects whose item was asked for, in the order of objectItems. An item
    // without an entry there is left out, so the result may be shorter than the request, and is
    // empty unless a test fills the map.
    project.load = [this](const Items& items) {
      ++loads;
      Objects objects;
      for (const auto& [object, item] : project.objectItems)
        if (std::find(items.begin(), items.end(), item) != items.end()) objects.emplace_back(object);
      return VornEngine::Task<Objects>::FromResult(objects);
    };
    Tick();
    Tick();
  }
  // A null parent asks for the top rows. No list and an empty list both read as no names.
  Names Listed() const { return NamesOf(folder->GetChildren(nullptr).value_or(Items{})); }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // Compares the whole text of each label found, so a header and a message in two labels need two
  // calls.
  static bool Shows(const std::string& text) {
    for (auto* label : VornEngine::FindAll<VornEngine::UI::Vesk_Text>())
      if (label->Text() == text) return true;
    return false;
  }

  using Objects = Tavrin::Testing::ProjectAsyncDouble::Objects;
  Store project;
  int loads = 0;
  ItemPtr root, models, box, empty, level, rock;
  ProjectTreeViewModel* tree = nullptr;
  ProjectFolderViewModel* folder = nullptr;
  ProjectViewModel* view = nullptr;
};

// Follows the list through three sources in turn: the tree's selection, a search, and the item
// picked from the search's results.
TEST_F(ProjectViewModelTest, TheTreeDecidesTheListAndASearchCoversEveryFolder) {
  Open();
  EXPECT_EQ(view->ProjectTree(), tree);
  EXPECT_EQ(tree->SelectedItem(), root);
  // The fixture added Models before Empty, yet Empty comes first here: folders lead, then assets,
  // each group by name.
  EXPECT_EQ(Listed(), (Names{"Empty", "Models", "Level.scene", "rock.mat"}));
  std::vector<std::string> changed;
  view->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) { changed.push_back(args.PropertyName); });
  view->SetFilterText("box");
  EXPECT_EQ(Listed(), Names{"box.mesh"}) << "found in a folder the tree did not select";
  // The box is picked while the filter is still set. Clearing the filter then moves the tree from
  // the root to the box's parent, so the list keeps showing the picked asset.
  folder->SetSelectedItems(std::make_shared<const Items>(Items{box}));
  view->SetFilterText("");
  EXPECT_EQ(tree->SelectedItem(), models) << "the found asset's folder";
  EXPECT_EQ(Listed(), Names{"box.mesh"});

  view->SetFilterText("rock");
  // Drops the notices of setting the filter, so that what is left comes from the tree's selection
  // alone: it clears the filter and announces this exactly once.
  changed.clear();
  tree->SetSelectedItem(empty);
  EXPECT_EQ(view->FilterText(), "");
  EXPECT_EQ(changed, Names{"FilterText"});
}

// Three selections leave three listings open: 0 for Empty, 1 for Models and 2 for the root. They
// are answered in the order 2, 1, 0, and only number 2 may reach the list.
TEST_F(ProjectViewModelTest, AnEmptyFolderEmptiesTheListAtOnceAndOnlyTheLatestListingSetsIt) {
  Open();
  // Set after Open, so the first listing of the root is answered directly and the held ones start
  // at index 0.
  project.held = true;
  tree->SetSelectedItem(empty);
  EXPECT_TRUE(Listed().empty()) << "before the store answers";
  tree->SetSelectedItem(models);
  tree->SetSelectedItem(root);
  project.Answer(2);
  // This answer holds "box.mesh"; were it taken, the list would show Models while the tree has the
  // root selected.
  project.Answer(1);
  Tick();
  EXPECT_EQ(Listed(), (Names{"Empty", "Models", "Level.scene", "rock.mat"})) << "the earlier, slower answer is dropped";
  // The first listing answers last: it is dropped too, and its wait ends as every store call's does.
  ASSERT_EQ(project.pending.size(), 3u);
  // This answer is an empty list, so applying it late would blank the rows.
  project.Answer(0);
  Tick();
  EXPECT_EQ(Listed(), (Names{"Empty", "Models", "Level.scene", "rock.mat"}));
}

TEST_F(ProjectViewModelTest, ARefusedRenameKeepsTheOldNameAndSaysWhy) {
  Open();
  // The task has already failed when it is returned, so the refusal is handled within the next
  // tick.
  project.rename = [](const Items&, const std::vector<std::string>&) {
    return VornEngine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("name in use")));
  };
  // The item carries the new name before the event is raised, and the event brings the old one.
  // After a refusal that second argument is what the name goes back to.
  rock->SetName("stone");
  folder->ItemRenamed.Raise(rock, "rock");
  Tick();
  EXPECT_EQ(rock->Name(), "rock");
  EXPECT_TRUE(Shows("Unable to rename"));
  EXPECT_TRUE(Shows("name in use"));
  EXPECT_FALSE(Editor()->IsBusy());
  // The failure is reported twice: in the labels for the user and as an exception in the log.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "name in use"));
}

// What a pane told its rows: the action, the row it changed and, for a move, the row it now stands beside.
struct RowNotice {
  UIControls::HierarchicalDataChangedAction action;
  std::string row;
  std::string beside;
  // Comparing member by member lets EXPECT_EQ check whole vectors of notices, their order
  // included.
  bool operator==(const RowNotice&) const = default;
};

// Each rename must give two notices per pane that shows the item: a Reset that redraws the row,
// then a sibling notice that moves it to its sorted place. The steps run on the same window, so
// each one starts from the names the step before it left.
TEST_F(ProjectViewModelTest, ARenameShowsTheStoresAnswerInBothPanesWhereTheNameSorts) {
  using Action = UIControls::HierarchicalDataChangedAction;
  Open();
  bool refuse = false;
  // Reads refuse by reference, so every step sets the store's mood without a new handler. On
  // refusal the items are not touched and still bear the typed name when the task fails.
  project.rename = [&](const Items& items, const std::vector<std::string>& names) {
    if (refuse) return VornEngine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("in use")));
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetName(names[i]);
    return VornEngine::Task<>::CompletedTask();
  };
  std::vector<RowNotice> treeRows, listRows;
  const auto record = [](std::vector<RowNotice>& rows) {
    // Keeps a reference to the vector it was given, which is why the loop clears the two vectors
    // in place between steps.
    return [&rows](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
      const auto name = [](const Reflection::Value& v) {
        // A notice may leave an item out; an empty value is turned into an empty name before any
        // cast is tried.
        const ItemPtr item = v.IsEmpty() ? nullptr : v.SharedAs<ProjectItem>();
        return item ? item->NameExt() : std::string();
      };
      // A sibling notice names the row beside first and the moved row as its target.
      if (args.Action() == Action::Reset) {
        // A Reset carries the changed row as its item and has no neighbour.
        rows.push_back({args.Action(), name(args.Item()), ""});
      } else {
        rows.push_back({args.Action(), name(args.TargetItem()), name(args.Item())});
      }
    };
  };
  tree->HierarchicalDataChanged().Subscribe(record(treeRows));
  folder->HierarchicalDataChanged().Subscribe(record(listRows));
  using Rows = std::vector<RowNotice>;
  // One rename: the item, the name typed, whether the store refuses, which pane raises the event,
  // and what the list and both panes' notices must be afterwards.
  struct Step {
    const char* name;
    ItemPtr item;
    const char* typed;
    bool refused;
    bool inTree;
    Names listed;
    Rows treeRows;
    Rows listRows;
  };
  // Zoo sorts behind Empty, so it becomes Empty's next sibling; Attic sorts before it and becomes
  // its previous one. The refused Zed falls back to Attic, and both panes are still told, since
  // they may show the typed name. The tree holds folders only, so renaming rock gives it no
  // notice. In the list "apple.mat" goes ahead of "Level.scene", as case does not count, but stays
  // behind the last folder, Empty.
  const std::vector<Step> steps = {
      {"a folder renamed in the list", models, "Zoo", false, false, {"Empty", "Zoo", "Level.scene", "rock.mat"},
       {{Action::Reset, "Zoo", ""}, {Action::SetNextSibling, "Zoo", "Empty"}},
       {{Action::Reset, "Zoo", ""}, {Action::SetNextSibling, "Zoo", "Empty"}}},
      {"a folder renamed in the tree", models, "Attic", false, true, {"Attic", "Empty", "Level.scene", "rock.mat"},
       {{Action::Reset, "Attic", ""}, {Action::SetPrevSibling, "Attic", "Empty"}},
       {{Action::Reset, "Attic", ""}, {Action::SetPrevSibling, "Attic", "Empty"}}},
      {"a refused rename", models, "Zed", true, false, {"Attic", "Empty", "Level.scene", "rock.mat"},
       {{Action::Reset, "Attic", ""}, {Action::SetPrevSibling, "Attic", "Empty"}},
       {{Action::Reset, "Attic", ""}, {Action::SetPrevSibling, "Attic", "Empty"}}},
      {"an asset renamed in the list", rock, "apple", false, false, {"Attic", "Empty", "apple.mat", "Level.scene"},
       {},
       {{Action::Reset, "apple.mat", ""}, {Action::SetNextSibling, "apple.mat", "Empty"}}},
  };
  for (const Step& step : steps) {
    refuse = step.refused;
    treeRows.clear();
    listRows.clear();
    // Read before SetName overwrites it, as the event needs the old name.
    const std::string old = step.item->Name().value_or("");
    step.item->SetName(step.typed);
    if (step.inTree) {
      tree->ItemRenamed.Raise(step.item, old);
    } else {
      folder->ItemRenamed.Raise(step.item, old);
    }
    Tick();
    EXPECT_EQ(Listed(), step.listed) << step.name;
    EXPECT_EQ(treeRows, step.treeRows) << step.name;
    EXPECT_EQ(listRows, step.listRows) << step.name;
  }
  // Just one of the four steps is refused, and it leaves this entry.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "in use"));
}

// The new folder reaches the view model twice, through the store's event and through the task's
// result; the test checks that the tree still gains a single row and that the list ends up
// selecting the folder.
TEST_F(ProjectViewModelTest, AFolderMadeInTheSelectedFolderShowsSelectedInTheListUnderTheOpenTreeRow) {
  using Action = UIControls::HierarchicalDataChangedAction;
  Open();
  // As the store does: the folder joins its parent and the completion is announced before the call returns.
  project.createFolders = [this](const Items& parents, const Names& names) {
    Items made;
    for (std::size_t i = 0; i < names.size(); ++i)
      made.push_back(parents[i]->AddChild(std::make_shared<ProjectItem>(names[i])));
    project.CreateFoldersCompleted().Raise(&project, QvSL::ProjectEventArgs<Items>(made));
    return VornEngine::Task<Items>::FromResult(made);
  };
  int rowsAdded = 0;
  tree->HierarchicalDataChanged().Subscribe(
      [&](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
        if (args.Action() == Action::Add) ++rowsAdded;
      });
  struct Case {
    const char* name;
    ItemPtr selected;
    bool fromTree;
    Names listed;
  };
  // The cases build on each other. The second one in the root finds "Folder" taken and gets
  // "Folder 1"; Models has names of its own, so it starts with "Folder" again.
  const std::vector<Case> cases = {
      {"the root, from the tree", root, true, {"Empty", "Folder", "Models", "Level.scene", "rock.mat"}},
      {"the root, from the list", root, false, {"Empty", "Folder", "Folder 1", "Models", "Level.scene", "rock.mat"}},
      {"a subfolder, from the tree", models, true, {"Folder", "box.mesh"}},
      {"a subfolder, from the list", models, false, {"Folder", "Folder 1", "box.mesh"}},
  };
  for (const Case& c : cases) {
    tree->SetSelectedItem(c.selected);
    Tick();
    // Reset only after the selection has settled, so rows added by selecting are not counted as
    // the new folder's.
    rowsAdded = 0;
    if (c.fromTree) {
      tree->CreateFolderAsync().Forget();
    } else {
      folder->CreateFolderAsync("CurrentFolder").Forget();
    }
    Tick();
    // The new folder is the last child whatever its place in the sorted list, so it can be picked
    // without knowing its name.
    const ItemPtr made = c.selected->Children->back();
    EXPECT_EQ(tree->SelectedItem(), c.selected) << c.name << ": the tree stays where it was";
    EXPECT_TRUE(tree->IsExpanded(c.selected)) << c.name;
    EXPECT_EQ(rowsAdded, 1) << c.name << ": one row in the tree";
    EXPECT_EQ(Listed(), c.listed) << c.name;
    EXPECT_EQ(folder->SelectedItem(), made) << c.name;
  }
}

// Deletion runs both ways: a removal in the list is passed to the store, while a removal announced
// by the store must not be sent back to it.
TEST_F(ProjectViewModelTest, TheStoresDeletionIsNotAskedAgainAndClearsTheActiveObjectWithoutUndo) {
  Open();
  VornEngine::SceneObject* loaded = VornEngine::SceneObject::Create("rock");
  // Ties the object to rock, so that the load handler set in Open has something to return when
  // rock is selected.
  project.objectItems[loaded] = rock;
  folder->ItemsRemoved.Raise(Items{box});
  Tick();
  EXPECT_EQ(project.deletions, std::vector<Names>{Names{"box.mesh"}});

  // The list control hands the store's removals back as removals of the selection.
  folder->HierarchicalDataChanged().Subscribe(
      [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
        // Closes the loop the test is about: without a guard, the Remove notice caused by the
        // store's event would end in a second DeleteAsync for rock.
        if (args.Action() == UIControls::HierarchicalDataChangedAction::Remove) folder->OnItemsRemoved();
      });
  folder->SetSelectedItems(std::make_shared<const Items>(Items{rock}));
  Tick();
  ASSERT_EQ(Editor()->Selection()->ActiveObject(), loaded) << "selecting the asset loads it into the selection";
  // Compared before and after instead of being expected false, since earlier steps may have left
  // something to undo.
  const bool couldUndo = Editor()->Undo()->CanUndo();
  project.DeleteCompleted().Raise(&project, QvSL::ProjectEventArgs<Items>(Items{rock}));
  Tick();
  EXPECT_EQ(project.deletions.size(), 1u) << "what the store deleted is not deleted a second time";
  EXPECT_EQ(Editor()->Selection()->ActiveObject(), nullptr);
  EXPECT_EQ(Editor()->Undo()->CanUndo(), couldUndo);
}

TEST_F(ProjectViewModelTest, AFailingSceneOpenSaysSoAndLeavesTheWindowUsable) {
  Open();
  // Takes the place of the handler from Open. Every load fails from here on, so a wrong attempt to
  // open rock would not pass unnoticed.
  project.load = [](const Items&) {
    return VornEngine::Task<Tavrin::Testing::ProjectAsyncDouble::Objects>::FromException(
        std::make_exception_ptr(std::runtime_error("broken scene")));
  };
  folder->ItemOpen().Raise(rock);
  // Checked without a tick, straight after the event.
  EXPECT_FALSE(Editor()->IsBusy()) << "an asset that is no scene opens nothing";
  folder->ItemOpen().Raise(level);
  Tick();
  EXPECT_TRUE(Shows("Unable to load scene /Assets/Level.scene"));
  EXPECT_TRUE(Shows("broken scene"));
  EXPECT_FALSE(Editor()->IsBusy());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "broken scene"));
  // Opening a folder selects it in the tree. Done after the failure, it shows that the window
  // still reacts.
  folder->ItemOpen().Raise(models);
  EXPECT_EQ(tree->SelectedItem(), models);
}

TEST_F(ProjectViewModelTest, DisableAndEnableLeaveOneSubscriptionAndNoStoreMeansNoWindow) {
  Open();
  int renames = 0;
  project.rename = [&](const Items&, const std::vector<std::string>&) {
    ++renames;
    return VornEngine::Task<>::CompletedTask();
  };
  // One event is raised after this pair. A subscription left over from before would make two
  // renames of it, and one not restored would make none.
  view->SetEnabled(false);
  view->SetEnabled(true);
  folder->ItemRenamed.Raise(rock, "rock");
  EXPECT_EQ(renames, 1);

  // Done last, because the window from Open needs the store in the checks above.
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  VornEngine::SceneObject* window = VornEngine::SceneObject::Create("Lonely");
  window->AddComponent<ProjectViewModel>();
  Tick();
  Tick();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "QvSLDeps.Project is null"));
  // The one left is the view from Open; the second window's object, "Lonely", has been destroyed.
  EXPECT_EQ(VornEngine::FindAll<ProjectViewModel>().size(), 1u) << "the carrying object went";
  // Puts the registration back so that TearDown has one to remove.
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
