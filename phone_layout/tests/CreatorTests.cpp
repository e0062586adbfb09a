/*
 * Tests the creator, which lists things to make and places the picked one in the scene, first as a
 * view model and then as a view. CreatorTest registers doubles for settings, project, placement
 * and localization, so a test picks the tree, the load result and the surface answers, then reads
 * where objects went. The doubles must be registered and filled before Open makes the view model,
 * and it must be gone before they are unregistered. CreatorViewTest needs no view model: it fills
 * a tree with plain strings, sends keys and counts the creation requests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/tests/ShellFixture.h"
#include "phone_layout/MobileCreatorView.h"
#include "phone_layout/MobileCreatorViewModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIFactory.h"
#include "project_store/AssetItem.h"
#include "testing/LocalizationDouble.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"
#include "ui_controls/ItemControlTemplates.h"

namespace Arbelt::DaRevadi {
namespace {

using Item = CreatorItemViewModel::Ptr;
using QvCommon::IOC;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// Answers a surface hit and a drag-plane point as the test says, and records where objects went.
class PlacementDouble : public Models::IPlacementModel {
 public:
  // The planes carry no meaning for the tests, since GetPointOnDragPlane ignores them and answers
  // from planePoint.
  VornEngine::Plane GetDragPlane(VornEngine::Transform*) override { return {}; }
  VornEngine::Plane GetDragPlane(const Vector3& normal, const Vector3& point) override { return {normal, point}; }
  // On a miss the caller's point is left untouched and only the result says so, so the caller must
  // go by the return value.
  bool GetPointOnDragPlane(const VornEngine::Plane&, const VornEngine::Ray&, Vector3& point) override {
    if (planePoint) point = *planePoint;
    return planePoint.has_value();
  }
  bool GetHitPoint(const VornEngine::Ray&, Vector3& point) override {
    if (hitPoint) point = *hitPoint;
    return hitPoint.has_value();
  }
  QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() override { return nullptr; }
  // This overload records no pivot and the next one records the point it was given. Tests can
  // thereby tell an object left to the scene pivot from one placed at a known position.
  void AddGameObjectToScene(SceneObject* object, bool select) override {
    placed.push_back({object, std::nullopt, select});
  }
  void AddGameObjectToScene(SceneObject* object, const Vector3& pivot, bool select) override {
    placed.push_back({object, pivot, select});
  }
  // The object is a plain pointer that the double never destroys, so a test cleans up what it had
  // placed.
  struct Placed {
    SceneObject* object;
    std::optional<Vector3> pivot;  // none: at the scene pivot
    bool select;
  };
  // Both answers start empty, so a test that sets neither gets a miss on the surface and on the
  // plane.
  std::optional<Vector3> hitPoint;
  std::optional<Vector3> planePoint;
  std::vector<Placed> placed;
};

// Holds the doubles as members, registered by address. They stay valid from registration until
// TearDown takes them out again.
class CreatorTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    qve = IOC::Resolve<QvCommon::IQvE>();
    IOC::Register<QvCommon::ISettingsComponent>(&settings);
    IOC::Register<QvSL::IProjectAsync>(&project);
    IOC::Register<Models::IPlacementModel>(&placement);
    IOC::Register<QvCommon::ILocalization>(&localization);
    known = VornEngine::DataAsset::Create<GameObjectsAsset>();
    // Slashes in the menu path make levels: this gives Shapes, then Solid, then Cube. The objects
    // made are named "Made", which tells them from copies of the Chair template.
    known->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Shapes/Solid/Cube");
    known->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Shapes/Solid/Sphere");
    known->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Light");
    // Set before a creator is opened, so that its first tree already holds the three objects.
    settings.knownGameObjects = known;
  }
  void TearDown() override {
    // The creator goes first, while its services are still registered and the asset is alive. The
    // pointer is null in tests that never opened one or already destroyed it, so they must reset
    // it.
    if (creator) SceneObject::DestroyImmediate(creator->SceneObject());
    IOC::Unregister<QvCommon::ILocalization>(&localization);
    IOC::Unregister<Models::IPlacementModel>(&placement);
    IOC::Unregister<QvSL::IProjectAsync>(&project);
    IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    VornEngine::Object::DestroyImmediate(known);
    ShellTest::TearDown();
  }

  // The project "/Assets" with the template Models/Chair and a texture beside it.
  void ProjectWithChair() {
    project.rootFolder = std::make_shared<QvSL::ProjectItem>("Assets");
    auto models = project.rootFolder->AddChild(std::make_shared<QvSL::ProjectItem>("Models"));
    chair = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    chair->SetName("Chair");
    chair->Ext = ".prefab";
    models->AddChild(chair);
    auto texture = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    texture->SetName("Wood");
    texture->Ext = ".png";
    models->AddChild(texture);
    // The recorded type decides what counts as a template: the chair is a SceneObject and is
    // listed, the texture is a plain Object and is not.
    project.itemTypes[chair] = &Reflection::TypeOf<SceneObject>();
    project.itemTypes[texture] = &Reflection::TypeOf<VornEngine::Object>();
    project.typeExts[&Reflection::TypeOf<SceneObject>()] = ".prefab";
  }
  // Overwrites the pointer without destroying the creator it held, so a test that opens several
  // destroys each one before the next.
  MobileCreatorViewModel* Open() {
    creator = SceneObject::Create("Creator")->AddComponent<MobileCreatorViewModel>();
    return creator;
  }
  // Searches depth first, a node before its children, and returns null when nothing matches. For
  // "Shapes/Solid" it compares Shapes, goes into its children and stops at Solid.
  static Item Find(const std::vector<Item>& nodes, const std::string& path) {
    for (const Item& node : nodes) {
      if (node->Path() == path) return node;
      if (Item found = Find(node->Children(), path)) return found;
    }
    return nullptr;
  }
  // Lists one level only, in order, so a comparison checks the order of siblings as well as their
  // names.
  static std::vector<std::string> Paths(const std::vector<Item>& nodes) {
    std::vector<std::string> paths;
    for (const Item& node : nodes) paths.push_back(node->Path());
    return paths;
  }
  // Selects and then asks for creation, in that order, because the request acts on the selected
  // item. A path that is not in the tree selects null.
  void Pick(const std::string& path) {
    creator->SetSelectedItem(Find(creator->Roots(), path));
    creator->OnCreateGameObject();
  }

  QvCommon::IQvE* qve = nullptr;
  Tavrin::Testing::SettingsComponentDouble settings;
  Tavrin::Testing::ProjectAsyncDouble project;
  PlacementDouble placement;
  Tavrin::Testing::LocalizationDouble localization;
  GameObjectsAsset* known = nullptr;
  // Filled by ProjectWithChair and null in the other tests.
  std::shared_ptr<QvSL::ProjectItem> chair;
  MobileCreatorViewModel* creator = nullptr;
};

TEST_F(CreatorTest, TreeJoinsKnownObjectsAndProjectTemplatesUnderSharedParents) {
  ProjectWithChair();
  // Translations are keyed by one path segment, not by the whole path, so "Solid" renames the node
  // at Shapes/Solid while its path stays as it was.
  localization.texts["Solid"] = "Solid shapes";
  localization.texts["Chair"] = "Armchair";
  Open();
  // Known objects come first in the order they were registered, then the project. Project paths
  // start with a slash, which keeps the two sources apart.
  EXPECT_EQ(Paths(creator->Roots()), (std::vector<std::string>{"Shapes", "Light", "/Assets"}));
  const Item solid = Find(creator->Roots(), "Shapes/Solid");
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->DisplayName(), "Solid shapes");
  EXPECT_EQ(Paths(solid->Children()), (std::vector<std::string>{"Shapes/Solid/Cube", "Shapes/Solid/Sphere"}));
  EXPECT_EQ(solid->Parent()->Children().size(), 1u) << "the shared parent is listed once";
  EXPECT_EQ(Find(creator->Roots(), "Shapes/Solid/Cube")->DisplayName(), "Cube") << "the segment is the fallback";
  // Templates hang under their folders; other assets are left out.
  const Item assets = creator->Roots().back();
  // Models is listed because the chair is in it, and its own children leave out the texture lying
  // beside the chair.
  ASSERT_EQ(Paths(assets->Children()), std::vector<std::string>{"/Assets/Models"});
  const Item models = assets->Children()[0];
  ASSERT_EQ(Paths(models->Children()), std::vector<std::string>{"/Assets/Models/Chair"});
  EXPECT_EQ(models->Children()[0]->DisplayName(), "Armchair");
  EXPECT_EQ(models->Children()[0]->Parent(), models);
  EXPECT_EQ(creator->GetFlags(), UIControls::HierarchicalDataFlags::None);
  EXPECT_EQ(creator->GetItemFlags(models), UIControls::HierarchicalDataItemFlags::CanSelect);
}

TEST_F(CreatorTest, MissingKnownObjectsWarnsAndKeepsTheTree) {
  Open();
  const std::vector<Item> before = creator->Roots();
  // The value is changed before the event is raised, so a handler that reads the settings finds
  // the new state.
  settings.knownGameObjects = nullptr;
  settings.KnownGameObjectsChanged().Raise(&settings, known, nullptr);
  ExpectLog(VornEngine::LogType::Warning,
            "m_settings.KnownGameObjects == null || m_settings.KnownGameObjects.MenuPath == null");
  // Compares the node pointers, so an equal tree built afresh would fail: the old one has to be
  // kept.
  EXPECT_EQ(creator->Roots(), before);
  // A new asset rebuilds it.
  auto* other = VornEngine::DataAsset::Create<GameObjectsAsset>();
  other->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Camera");
  settings.knownGameObjects = other;
  settings.KnownGameObjectsChanged().Raise(&settings, nullptr, other);
  EXPECT_EQ(Paths(creator->Roots()), std::vector<std::string>{"Camera"});
  // The settings get their own asset back before the other is destroyed, so they are not left
  // holding a destroyed one.
  settings.knownGameObjects = known;
  VornEngine::Object::DestroyImmediate(other);
}

TEST_F(CreatorTest, FilterFlattensTheTreeDepthFirstIgnoringCase) {
  // Puts a match directly under Shapes, next to Solid. Depth-first order must then list
  // Shapes/Solid/Cube before Shapes/Cubes, although Cubes sits higher in the tree.
  known->Register([](VornEngine::Transform*) { return SceneObject::Create("Made"); }, "Shapes/Cubes");
  Open();
  // Gives the first filter change a selection to clear.
  creator->SetSelectedItem(creator->Roots()[0]);
  int filterRaised = 0;
  creator->PropertyChanged().Subscribe([&](auto*, const ::Binding::PropertyChangedEventArgs& args) {
    // The comparison adds 1 for the filter's own notification and 0 for others.
    filterRaised += args.PropertyName == "FilterText";
  });
  struct Case {
    std::string filter;
    bool empty;
    std::vector<std::string> listed;
  };
  // Matching looks at a node's own segment, not its path: "s" lists Solid, Sphere and Cubes but
  // not Shapes/Solid/Cube, whose only "s" letters are in its parents. A filter of blanks counts as
  // empty and gives the roots back.
  const std::vector<Case> cases = {
      {"CUB", false, {"Shapes/Solid/Cube", "Shapes/Cubes"}},
      {"  \t", true, {"Shapes", "Light"}},
      {"s", false, {"Shapes", "Shapes/Solid", "Shapes/Solid/Sphere", "Shapes/Cubes"}},
      {"", true, {"Shapes", "Light"}},
  };
  for (const Case& c : cases) {
    creator->SetFilterText(c.filter);
    EXPECT_EQ(Paths(*creator->GetChildren(nullptr)), c.listed) << c.filter;
    EXPECT_EQ(creator->IsFilterTextEmpty(), c.empty);
    EXPECT_FALSE(creator->HasSelectedItems()) << "changing the filter clears the selection";
  }
  creator->SetFilterText("cub");
  const Item solid = Find(creator->Roots(), "Shapes/Solid");
  EXPECT_FALSE(creator->HasChildren(solid)) << "nothing expands in the flat list";
  // While a filter is set the parent passed in makes no difference: asking for Solid's children
  // returns the same flat list as asking for the roots.
  EXPECT_EQ(Paths(*creator->GetChildren(solid)), (std::vector<std::string>{"Shapes/Solid/Cube", "Shapes/Cubes"}));
  // Four cases and the "cub" after them make five changes, the blank one included.
  EXPECT_EQ(filterRaised, static_cast<int>(cases.size()) + 1) << "raised on every change";
}

TEST_F(CreatorTest, PickedLeafLandsOnTheHitThenThePlaneThenThePivotSelected) {
  struct Case {
    const char* name;
    std::optional<Vector3> hit;
    std::optional<Vector3> plane;
    std::optional<Vector3> expected;
  };
  // The first row offers both points to show that the surface hit wins. With neither, no pivot is
  // passed and the object goes to the scene pivot.
  const Case cases[] = {
      {"hit", Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3{1, 2, 3}},
      {"plane", std::nullopt, Vector3{4, 5, 6}, Vector3{4, 5, 6}},
      {"neither", std::nullopt, std::nullopt, std::nullopt},
  };
  ProjectWithChair();
  SceneObject* prefab = SceneObject::CreateTemplate("Chair");
  // Checks that just the picked item is requested and answers with a finished task.
  project.load = [&](const QvSL::ProjectItems& items) {
    EXPECT_EQ(items, QvSL::ProjectItems{chair});
    return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects{prefab});
  };
  // Two sources, a registered factory and a project template, times three cases make six runs that
  // must follow the same placement rules.
  for (const char* path : {"Shapes/Solid/Cube", "/Assets/Models/Chair"}) {
    for (const Case& c : cases) {
      // Assigning over the member clears the earlier answers and records but keeps its address,
      // which is what is registered.
      placement = PlacementDouble();
      placement.hitPoint = c.hit;
      placement.planePoint = c.plane;
      // Each run needs a fresh creator, since one that has made its object does not announce a
      // creation again.
      Open();
      int createdRaised = 0;
      creator->PropertyChanged().Subscribe([&](auto*, const ::Binding::PropertyChangedEventArgs& args) {
        createdRaised += args.PropertyName == "IsObjectCreated";
      });
      Pick(path);
      // Lets the template's load finish; the placement is checked only after it.
      Tick();
      SCOPED_TRACE(std::string(path) + " " + c.name);
      ASSERT_EQ(placement.placed.size(), 1u);
      EXPECT_EQ(placement.placed[0].pivot, c.expected);
      EXPECT_TRUE(placement.placed[0].select);
      EXPECT_NE(placement.placed[0].object, prefab) << "a copy is placed, not the template";
      EXPECT_EQ(placement.placed[0].object->Name(), path[0] == '/' ? "Chair" : "Made");
      EXPECT_TRUE(creator->IsObjectCreated());
      // A second request after success must not raise IsObjectCreated again, so the count stays at
      // one.
      creator->OnCreateGameObject();
      EXPECT_EQ(createdRaised, 1);
      SceneObject::DestroyImmediate(placement.placed[0].object);
      SceneObject::DestroyImmediate(creator->SceneObject());
      creator = nullptr;
    }
  }
  // A folder creates nothing.
  placement.placed.clear();
  Open();
  Pick("Shapes/Solid");
  EXPECT_TRUE(placement.placed.empty());
  EXPECT_FALSE(creator->IsObjectCreated());
  SceneObject::DestroyImmediate(prefab);
}

TEST_F(CreatorTest, TemplateLoadsThatFailHangOrOutliveTheCreatorReleaseTheEditor) {
  ProjectWithChair();
  SceneObject* prefab = SceneObject::CreateTemplate("Chair");
  // Failing: busy only while loading, the failure logged, the creator left open.
  project.load = [](const QvSL::ProjectItems&) {
    return VornEngine::Task<QvSL::VornObjects>::FromException(
        std::make_exception_ptr(VornEngine::InvalidOperationException("disk gone")));
  };
  Open();
  Pick("/Assets/Models/Chair");
  Tick();
  ExpectLog(VornEngine::LogType::Exception, "disk gone");
  EXPECT_FALSE(qve->IsBusy());
  // The same creator is used for the next load, which shows that a failure leaves it able to try
  // again.
  EXPECT_FALSE(creator->IsObjectCreated());
  // Never ending: given up after the timeout with a warning; a late result places nothing.
  VornEngine::TaskCompletionSource<QvSL::VornObjects> pending;
  // The task stays unfinished until the test completes it, which lets the test decide when, or
  // whether, the load ends.
  project.load = [&](const QvSL::ProjectItems&) { return pending.GetTask(); };
  Pick("/Assets/Models/Chair");
  Tick();
  EXPECT_TRUE(qve->IsBusy());
  EXPECT_TRUE(creator->IsLoading());
  // One past the limit, in real time, so the wait expires without running the frames in between.
  AdvanceRealTime(MobileCreatorViewModel::kLoadTimeout + 1);
  Tick();
  TakeLog(VornEngine::LogType::Warning, "did not load in time");
  EXPECT_FALSE(qve->IsBusy());
  // The load was already given up, so this result must be dropped although it is a valid template.
  pending.TrySetResult(QvSL::VornObjects{prefab});
  Tick();
  EXPECT_TRUE(placement.placed.empty());
  // Closed while loading: busy ends with the creator, the late template is not placed.
  VornEngine::TaskCompletionSource<QvSL::VornObjects> late;
  project.load = [&](const QvSL::ProjectItems&) { return late.GetTask(); };
  Pick("/Assets/Models/Chair");
  EXPECT_TRUE(qve->IsBusy());
  SceneObject::DestroyImmediate(creator->SceneObject());
  creator = nullptr;
  // No Tick comes between, so destroying the creator must itself end the busy state; otherwise the
  // editor would stay busy with nobody left to release it.
  EXPECT_FALSE(qve->IsBusy());
  late.TrySetResult(QvSL::VornObjects{prefab});
  Tick();
  EXPECT_TRUE(placement.placed.empty());
  SceneObject::DestroyImmediate(prefab);
}

// Runs the view alone: strings are the rows, and the fixture's handlers play the part of whoever
// supplies children and makes objects.
class CreatorViewTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    SceneObject* content = Template("Creator", {300, 400});
    content->AddComponent<MobileCreatorView>();
    manager->RegisterWindow(Type("MobileCreator", content));
    window = manager->CreateWindow("MobileCreator", true, UIControls::RegionSplitType::None, 0.0f, nullptr);
    ASSERT_NE(window, nullptr);
    view = window->GetComponent<MobileCreatorView>();
    // The input field and tree are built inside the finished window and handed to the view,
    // followed by two frames for it to pick them up.
    auto* rect = window->GetComponent<VornEngine::UI::RectTransform>();
    view->m_inputField = VornEngine::UI::UIFactory::CreateInputField(rect);
    tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(rect, {.size = {300, 360}});
    view->m_treeView = tree;
    Tick(2, 1.0f / 30);
    // Any row that expands gets the single child "Cube". Only Shapes is reported as having
    // children, so Light stays a leaf.
    expanding = tree->ItemExpanding.Subscribe([](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
      args.Children = UIControls::ItemList{Reflection::Value(std::string("Cube"))};
    });
    binding = tree->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          args.HasChildren = args.Item == Reflection::Value(std::string("Shapes"));
        });
    // Set after the handlers are connected, because rows are bound through them and Shapes would
    // otherwise not show as a folder.
    tree->SetItems(UIControls::ItemList{Reflection::Value(std::string("Shapes")), Reflection::Value(std::string("Light"))});
    // Counts the requests and, when makes is true, reports success at once, as a creation that
    // finishes immediately would.
    requests = view->CreateGameObject.Subscribe([this] {
      ++created;
      if (makes) view->SetIsObjectCreated(true);
    });
  }
  // Press and release get a frame each, so the view sees the key go down once and is ready for the
  // next key.
  void Key(VornEngine::KeyCode key) {
    Input().PressKey(key);
    Tick();
    Input().ReleaseKey(key);
    Tick();
  }
  VornEngine::SceneObject* Focused() const { return VornEngine::UI::EventSystem::Current()->SelectedObject(); }

  VornEngine::Transform* window = nullptr;
  MobileCreatorView* view = nullptr;
  UIControls::VirtualizingTreeView* tree = nullptr;
  VornEngine::ScopedConnection binding;
  VornEngine::ScopedConnection expanding;
  VornEngine::ScopedConnection requests;
  int created = 0;
  bool makes = false;
};

TEST_F(CreatorViewTest, ArrowsMoveBetweenFilterAndTreeAndReturnOpensFoldersOrCloses) {
  Key(VornEngine::KeyCode::DownArrow);
  EXPECT_EQ(Focused(), tree->SceneObject());
  // Up on the first row goes back to the filter; on a later row it stays in the tree.
  tree->SetSelectedIndex(1);
  Key(VornEngine::KeyCode::UpArrow);
  EXPECT_EQ(Focused(), tree->SceneObject());
  tree->SetSelectedIndex(0);
  Key(VornEngine::KeyCode::UpArrow);
  EXPECT_EQ(Focused(), view->m_inputField->SceneObject());
  // Return without a row asks for nothing; on a row that makes nothing it toggles the row open and closed.
  tree->SetSelectedIndex(-1);
  Key(VornEngine::KeyCode::Return);
  EXPECT_EQ(created, 0);
  const Reflection::Value shapes(std::string("Shapes"));
  tree->SetSelectedItem(shapes);
  Key(VornEngine::KeyCode::Return);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(tree->IsExpanded(shapes));
  // The row is still selected and nothing was made, so the second request folds it again.
  Key(VornEngine::KeyCode::Return);
  EXPECT_FALSE(tree->IsExpanded(shapes));
  // Once an object is made the window goes, and only once.
  makes = true;
  // Third request with Shapes still selected. A count of 3 rather than 4 shows that one key press
  // asked once, even though the window closed during it.
  Key(VornEngine::KeyCode::Return);
  EXPECT_EQ(created, 3);
  EXPECT_EQ(manager->GetWindows("MobileCreator").size(), 0u);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
