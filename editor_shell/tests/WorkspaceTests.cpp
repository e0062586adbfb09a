#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Tab.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using UIControls::LayoutInfo;
using UIControls::Region;
using VornEngine::SceneObject;
using VornEngine::Transform;

// Keeps layouts in memory, as they were handed in.
class MemoryLayoutStorage : public Models::ILayoutStorageModel {
 public:
  std::string DefaultLayoutName() const override { return "DefaultLayout"; }
  bool LayoutExists(const std::string& path) override { return stored.contains(path); }
  std::shared_ptr<LayoutInfo> LoadLayout(const std::string& path) override {
    auto found = stored.find(path);
    // An unknown path gives null instead of throwing. The test that loads "Missing" relies on this
    // to reach the empty panel.
    return found == stored.end() ? nullptr : found->second;
  }
  void SaveLayout(const std::string& path, const std::shared_ptr<LayoutInfo>& layout) override {
    // Keeps the shared pointer itself, so a saved tree and the one read back are the same object,
    // and saving under a used path replaces the earlier tree.
    stored[path] = layout;
  }
  // Answers an empty list whatever is stored, as no test here asks for the names.
  std::vector<std::string> GetLayouts() override { return {}; }
  void DeleteLayout(const std::string& path) override { stored.erase(path); }
  // Open to the tests, which look up saved trees here and also plant a tree to be loaded.
  std::map<std::string, std::shared_ptr<LayoutInfo>> stored;
};

class WorkspaceTest : public ShellTest {
 protected:
  void TearDown() override {
    // The container was given the address of a member that dies with this fixture, so the entry
    // must go or a later test could resolve a dangling pointer. It runs after each test, though
    // only one of them registers the storage.
    QvCommon::IOC::Unregister<Models::ILayoutStorageModel>(&storage);
    ShellTest::TearDown();
  }
  // Makes a live but unplaced window each time, not a mere description. It therefore needs a
  // running manager and is mostly called inside the builder, when the layout is actually wanted.
  std::shared_ptr<LayoutInfo> Leaf(const std::string& type) { return manager->CreateLayoutInfo(type); }

  MemoryLayoutStorage storage;
};

TEST_F(WorkspaceTest, TheStartUpLayoutIsBuiltInItsFirstFrameAndShowsTheGameWindowOnlyWhereTheUIIsDrawnOverTheScene) {
  struct Case {
    bool scriptable;
    bool foregroundUI;
    bool gameShown;
  };
  // The game window is left out in one case only: a scriptable pipeline whose UI does not use the
  // foreground layer. Without a scriptable pipeline it is shown although foregroundUI is false.
  for (const Case& c : std::vector<Case>{{false, false, true}, {true, true, true}, {true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.scriptable) + std::to_string(c.foregroundUI));
    if (c.scriptable) {
      auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
      // The name and the pipeline are in place before Initialize runs below, so that it can take
      // them into account.
      asset->SetName(QvCommon::RenderPipelineInfo::ScalableAssetTypeName);
      VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
    }
    QvCommon::RenderPipelineInfo::Initialize();
    // Set after Initialize, so the value of this case stands whatever Initialize chose.
    QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = c.foregroundUI;
    int layouts = 0;
    editor = EditorShellTemplates::CreateEditor();
    manager = editor->GetComponent<WindowManager>();
    workspace = manager->ActiveWorkspace();
    ASSERT_NE(workspace, nullptr);
    // Subscribed between creation and the first frame. Had the layout been built during creation,
    // the count would still be 0 after the Tick.
    auto counting = manager->AfterLayout().Subscribe([&](QvCommon::IWindowManager*) { ++layouts; });
    Tick();
    EXPECT_EQ(layouts, 1) << "built within the first frame";

    for (const char* type : {"scene", "game", "inspector", "console", "hierarchy", "project", "animation"})
      EXPECT_NE(manager->GetWindow(type), nullptr) << type;
    Transform* scene = manager->GetWindow("Scene");
    Transform* game = manager->GetWindow("game");
    // A scene window without the game window beside it also loses its region's header, so one flag
    // answers both checks.
    EXPECT_EQ(RegionOf(scene)->IsHeaderVisible(), c.gameShown);
    EXPECT_EQ(RegionOf(game) != nullptr, c.gameShown) << "made either way, placed only when shown";
    if (c.gameShown) {
      EXPECT_EQ(RegionOf(game), RegionOf(manager->GetWindow("animation"))) << "the two share a tab group";
    }
    EXPECT_TRUE(manager->IsActive("scene"));
    EXPECT_EQ(manager->GetWindow("toolspanel"), nullptr) << "the tool strip is no window of the workspace";
    EXPECT_EQ(workspace->ToolsRoot()->ChildCount(), 1);

    std::shared_ptr<LayoutInfo> captured = manager->GetLayout();
    ASSERT_TRUE(captured->IsSplit());
    EXPECT_FALSE(captured->IsVertical);
    // The tolerance is there because a captured ratio is worked out from the actual region sizes
    // and not copied from the layout that was built.
    EXPECT_NEAR(captured->Ratio, 0.75f, 0.05f);
    SceneObject::DestroyImmediate(editor);
    // Cleared so that the fixture does not keep a pointer to the editor destroyed here.
    editor = nullptr;
    // The pipeline setting is global and would otherwise carry over into the next case and into
    // later tests.
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
  }
}

TEST_F(WorkspaceTest, ALayoutLeafIsMadeOnlyForARegisteredTypeAndCarriesItsArgumentsToTheWindow) {
  Start({.windows = {.customWindows = {Type("tool", Template("Tool"), 0)}}});
  // Caught by hand, since both the start of the message and the parameter name are checked. The
  // failure inside the block covers the case where nothing is thrown.
  try {
    manager->CreateLayoutInfo("nosuch");
    ADD_FAILURE() << "an unregistered type was accepted";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(std::string(e.what()).find("nosuch is not registered"), 0u) << e.what();
    EXPECT_EQ(e.ParamName(), "windowTypeName");
  }
  std::shared_ptr<LayoutInfo> leaf = manager->CreateLayoutInfo("Tool", "zoom=2");
  ASSERT_TRUE(leaf && leaf->Content && leaf->Tab);
  EXPECT_EQ(WindowIn(leaf->Content.Get())->Args, "zoom=2");
  // The request said "Tool", so the tab's text is not simply the name that was passed in.
  EXPECT_EQ(leaf->Tab->Text(), "tool");
  EXPECT_FALSE(leaf->Content->SceneObject()->ActiveSelf()) << "placed nowhere yet";
}

TEST_F(WorkspaceTest, AStartUpWindowThatCannotBeMadeGivesItsPlaceToItsNeighbour) {
  auto full = std::make_shared<QvCommon::WindowDescriptor>();
  full->Created = 1;  // at its limit of one
  Start({.windows = {.builtIn = {{"console", full}}}});
  EXPECT_EQ(manager->GetWindow("console"), nullptr);
  Transform* inspector = manager->GetWindow("inspector");
  ASSERT_NE(inspector, nullptr);
  // A split that lost one of its halves is not kept with a hole in it: the remaining half takes
  // the whole place.
  ASSERT_NE(RegionOf(inspector), nullptr) << "the left column is the inspector alone";
  // Seven types make up the start-up layout, as the first test lists them. Without the console,
  // six are left.
  EXPECT_EQ(manager->GetWindows().size(), 6u);
}

TEST_F(WorkspaceTest, ALayoutReplacingSplitRegionsIsBuiltAtTheEndOfTheFrameWithoutResizingDuringTheTearDown) {
  // The 0 is the window limit, and a limit below one means none. The default of one would not
  // allow the two "tool" leaves placed below.
  Start({.windows = {.customWindows = {Type("tool", Template("Tool"), 0)}}});
  // A window outside the dock panel sees every resize the workspace asks for.
  auto* outside = SceneObject::Create("Outside")->AddComponent<CountingWindow>();
  outside->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  int layouts = 0;
  auto counting = manager->AfterLayout().Subscribe([&](QvCommon::IWindowManager*) { ++layouts; });

  // The leaves are made inside the builder, so they come into being when the layout is built and
  // not while the old one is being taken down. The second argument names the type expected to be
  // active afterwards.
  manager->SetLayout([this](QvCommon::IWindowManager*) { return LayoutInfo::Horizontal(Leaf("tool"), Leaf("tool"), 0.5f); },
                     "tool");
  EXPECT_EQ(layouts, 0) << "the old split regions go first";
  EXPECT_EQ(outside->resizes, 0) << "closing the old tabs resizes nothing while the layout is set";
  // The old windows leave the manager's list within the call, although the new layout follows only
  // at the end of the frame. In between, lookups find neither.
  EXPECT_TRUE(manager->GetWindows("scene").empty());
  Tick();
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(outside->resizes, 1) << "once, after the build";
  EXPECT_EQ(manager->GetWindows("tool").size(), 2u);
  EXPECT_TRUE(manager->IsActive("tool"));

  // Now the root has split regions again; a single window replaces them a frame later, and a plain close resizes.
  manager->SetLayout([this] { return Leaf("tool"); }, "");
  EXPECT_EQ(layouts, 1);
  Tick();
  EXPECT_EQ(layouts, 2);
  // Reset so that the next check counts the resize caused by this one close. It is expected at
  // once, without a frame in between.
  outside->resizes = 0;
  manager->DestroyWindow(manager->GetWindow("tool"));
  EXPECT_EQ(outside->resizes, 1);

  // The only window was closed above and the root region is not split, so nothing has to be waited
  // for and the count rises within the call.
  manager->SetLayout([this] { return Leaf("tool"); }, "");
  EXPECT_EQ(layouts, 3) << "no split regions to wait for: built at once";
  // This node is neither a split nor a leaf with content. Listeners are still told, so code
  // waiting for the end of a layout is not left hanging.
  manager->SetLayout([] { return std::make_shared<LayoutInfo>(); }, "");
  EXPECT_EQ(layouts, 4) << "an empty tree leaves the panel empty but still reports";
  EXPECT_TRUE(manager->GetWindows().empty());
}

TEST_F(WorkspaceTest, CapturedRatiosComeFromTheSizesAboveTheMinimumsAlongTheSplitAxis) {
  Start({.windows = {.customWindows = {Type("tool", Template("Tool"), 0)}}});
  manager->SetLayout([this] { return LayoutInfo::Horizontal(Leaf("tool"), Leaf("tool"), 0.5f); }, "");
  Tick();
  Region* root = Panel()->RootRegion();
  ASSERT_EQ(root->ChildRegionCount(), 2);
  struct Case {
    float width0, width1, min0, min1, ratio;
  };
  // The ratio is the first region's size above its minimum, divided by the sum of both such sizes.
  // For 300 and 100 with minimums of 50 that is 250 / (250 + 50). In the second row both regions
  // sit at their minimum, the sum is 0, and an even 0.5 is expected instead of a division by zero.
  for (const Case& c : std::vector<Case>{{300, 100, 50, 50, 250.0f / 300.0f}, {50, 50, 50, 50, 0.5f},
                                         {400, 200, 100, 0, 300.0f / 500.0f}}) {
    Region* left = root->GetChild(0);
    Region* right = root->GetChild(1);
    left->SetMinWidth(c.min0);
    right->SetMinWidth(c.min1);
    // Sizes are written directly and captured without a frame in between, so no layout pass can
    // change them first. The height of 500 is the same for both, since only the width counts in a
    // horizontal split.
    left->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({c.width0, 500});
    right->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({c.width1, 500});
    std::shared_ptr<LayoutInfo> captured = manager->GetLayout();
    EXPECT_FALSE(captured->IsVertical);
    EXPECT_FLOAT_EQ(captured->Ratio, c.ratio);
  }
}

TEST_F(WorkspaceTest, ARegionOfSeveralTabsIsCapturedAsATabGroupInTabOrderAndForeignContentLeavesAnEmptyLeaf) {
  Start({.windows = {.customWindows = {Type("tool", Template("Tool"), 0)}}});
  manager->SetLayout([this] { return Leaf("tool"); }, "");
  Tick();
  Transform* first = manager->GetWindow("tool");
  manager->SetWindowArgs(first, "first args");
  Region* region = RegionOf(first);
  // With no split and the first window as parent, the second one joins the same region as another
  // tab.
  Transform* second = manager->CreateWindow("tool", false, UIControls::RegionSplitType::None, 0.3f, first);
  auto* foreign = SceneObject::Create("Foreign")->AddComponent<VornEngine::UI::RectTransform>();
  // Added straight to the region, past the manager, so no window type is known for it.
  region->Add(nullptr, "Foreign", foreign);
  Tick();

  std::shared_ptr<LayoutInfo> captured = manager->GetLayout();
  ASSERT_EQ(captured->TabGroup.size(), 3u);
  EXPECT_EQ(captured->TabGroup[0]->Content.Get(), first);
  EXPECT_EQ(captured->TabGroup[0]->Args, "first args");
  EXPECT_EQ(captured->TabGroup[1]->Content.Get(), second);
  // The foreign tab keeps an entry without content, so the positions in the group still match the
  // tabs on screen.
  EXPECT_EQ(captured->TabGroup[2]->Content.Get(), nullptr) << "not a window of any type";
  EXPECT_EQ(manager->GetWindowTypeName(foreign), "");
  EXPECT_EQ(manager->GetWindowTypeName(second), "tool");

  manager->DestroyWindow(second);
  // The manager also closes content it did not create. Both closes are needed to bring the region
  // down to a single tab.
  manager->DestroyWindow(foreign);
  Tick();
  captured = manager->GetLayout();
  EXPECT_TRUE(captured->TabGroup.empty()) << "one tab left: a leaf";
  EXPECT_EQ(captured->Content.Get(), first);
}

TEST_F(WorkspaceTest, NamedLayoutsGoThroughTheStorageAndLoadingOneNeverStoredLeavesThePanelEmpty) {
  // Registered before the shell starts, so the storage is already there whenever the workspace
  // looks for it.
  QvCommon::IOC::Register<Models::ILayoutStorageModel>(&storage);
  Start();
  manager->SaveLayout("Mine");
  EXPECT_TRUE(manager->LayoutExist("Mine"));
  ASSERT_TRUE(storage.stored["Mine"]);
  EXPECT_TRUE(storage.stored["Mine"]->IsSplit()) << "the captured start-up layout";

  // The storage answers null here. The start-up layout is taken down all the same, and nothing is
  // built in its place.
  manager->LoadLayout("Missing", nullptr);
  Tick();
  EXPECT_EQ(Panel()->RootRegion()->TabCount(), 0);
  EXPECT_FALSE(Panel()->RootRegion()->HasChildren());
  EXPECT_TRUE(manager->GetWindows().empty());

  // The planted leaf holds a window made now, which loading then places. As the tree is a lone
  // leaf, it lands in the root region itself.
  storage.stored["One"] = manager->CreateLayoutInfo("inspector", "from storage");
  manager->LoadLayout("One", nullptr);
  Tick();
  Transform* inspector = manager->GetWindow("inspector");
  ASSERT_NE(inspector, nullptr);
  EXPECT_EQ(RegionOf(inspector), Panel()->RootRegion());

  manager->DeleteLayout("Mine");
  EXPECT_FALSE(manager->LayoutExist("Mine"));
}

TEST_F(WorkspaceTest, EachTabActionActivatesItsWindowOnceAndExtraObjectsFollowTheirTab) {
  // The last argument of the template gives each window one extra object, which the size checks
  // below confirm.
  Start({.windows = {.customWindows = {Type("tool", Template("Tool", {200, 150}, true), 0)}}});
  manager->SetLayout([this] { return Leaf("tool"); }, "tool");
  Tick();
  Transform* first = manager->GetWindow("tool");
  Transform* second = manager->CreateWindow("tool", false, UIControls::RegionSplitType::None, 0.3f, first);
  Tick();
  std::vector<Transform*> firstExtras = manager->GetComponents(first);
  std::vector<Transform*> secondExtras = manager->GetComponents(second);
  ASSERT_EQ(firstExtras.size(), 1u);
  ASSERT_EQ(secondExtras.size(), 1u);
  EXPECT_EQ(firstExtras[0]->Parent(), manager->ComponentsRoot());
  // A Ref reads null once its object is destroyed. The raw pointer in the vector would not show
  // that.
  const VornEngine::Ref<Transform> firstExtra(firstExtras[0]);
  auto* editorRuntime = QvCommon::IOC::Resolve<QvCommon::IQvE>();

  manager->ActivateWindow(first);
  EXPECT_TRUE(firstExtras[0]->SceneObject()->ActiveSelf());
  EXPECT_FALSE(secondExtras[0]->SceneObject()->ActiveSelf()) << "its tab is not shown";
  EXPECT_EQ(editorRuntime->ActiveWindow(), WindowIn(first));

  // The same action reported again does not activate again.
  editorRuntime->ActivateWindow(WindowIn(second));
  // The first window's tab was the last one activated, so this report is a repeat. Acting on it
  // would take the activation away from the second window, which was made active through the
  // runtime alone.
  Panel()->TabActivated.Raise(RegionOf(first), first);
  EXPECT_EQ(editorRuntime->ActiveWindow(), WindowIn(second));

  manager->DestroyWindow(first);
  Tick();
  EXPECT_EQ(firstExtra.Get(), nullptr) << "destroyed with its window";
}

TEST_F(WorkspaceTest, WindowDepthsFollowTheirRegionsAndModalRegionsLieAboveEveryOther) {
  // A window holding a further window.
  SceneObject* nested = Template("Nested");
  SceneObject* inner = SceneObject::CreateTemplate("Inner");
  inner->AddComponent<VornEngine::UI::RectTransform>();
  inner->AddComponent<CountingWindow>();
  inner->Transform()->SetParent(nested->Transform(), false);
  Start({.windows = {.customWindows = {Type("nested", nested, 0), Type("modal", Template("Modal"), 0, true)}}});
  Transform* floating = manager->CreateWindow("nested", true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(floating, nullptr);
  // Raised by hand to fix the region's depth, so the expected window depths can be worked out
  // exactly.
  Panel()->RegionDepthChanged.Raise(RegionOf(floating), 3);
  CountingWindow* outer = floating->SceneObject()->GetComponent<CountingWindow>();
  CountingWindow* innerWindow = floating->GetChild(0)->SceneObject()->GetComponent<CountingWindow>();
  // A region's depth is multiplied by 5, so depth 3 gives 15 to the innermost window. The window
  // around it gets one less, 14, which keeps the nested one in front.
  EXPECT_EQ(innerWindow->Depth(), 15);
  EXPECT_EQ(outer->Depth(), 14) << "below the window inside it";

  Transform* dialog = manager->CreateWindow("modal", true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(dialog, nullptr);
  Panel()->RegionDepthChanged.Raise(RegionOf(dialog), 1);
  // Modal regions have 2048 added before the multiplication, so depth 1 becomes 2049 * 5 = 10245.
  // An ordinary region would need a depth of 2049 to draw level.
  EXPECT_EQ(WindowIn(dialog)->Depth(), (1 + 2048) * 5);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
