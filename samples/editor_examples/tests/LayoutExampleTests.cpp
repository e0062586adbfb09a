/*
 * Checks the window layouts that the example scenes build and the example store that keeps layouts
 * as files. Describe turns a layout tree into a short string, so whole trees are compared as text,
 * both against fixed expectations and before and after a save and load. Commands are run through
 * RunMenu, which looks up the real menu entries, and prompts are answered as in the other example
 * tests. The store tests all begin from the same three-window scene and share its store component.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Find.h"
#include "samples/editor_examples/LayoutExamples.h"
#include "samples/editor_examples/LayoutStorageExample.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/MenuCreator.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::DaRevadi::Models::ILayoutStorageModel;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::LayoutInfo;

class LayoutExampleTest : public ExampleMenuTest {
 protected:
  // Puts the switch back to the value m_foreground took when the fixture was constructed, which is
  // before SetUp or a test loads a scene that may change it.
  void TearDown() override {
    // A switch of the whole program: the next test in this process starts with it as it was.
    Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = m_foreground;
    ExampleMenuTest::TearDown();
  }

  IWindowManager& Wm() const { return *IOC::Resolve<IWindowManager>(); }

  // The tree as text: H or V with the first share, leaves by window type, a "-" for a hidden tab header, "none"
  // for no windows.
  std::string Describe(const std::shared_ptr<LayoutInfo>& node) const {
    // Recurses into tabs and split halves. Ratios are printed with four decimals, so a third reads
    // 0.3333 and small rounding differences don't matter.
    if (!node) return "none";
    if (node->IsTabGroup()) {
      std::string text = "[";
      // The size is 1 while only the opening bracket is there, so the first tab gets no comma.
      for (const auto& entry : node->TabGroup) text += (text.size() > 1 ? "," : "") + Describe(entry);
      return text + "]";
    }
    if (node->IsSplit())
      return fmt::format("{}{:.4f}({},{})", node->IsVertical ? "V" : "H", node->Ratio, Describe(node->Child0),
                         Describe(node->Child1));
    // A leaf without content counts as no windows, the same as a null tree.
    if (!node->Content) return "none";
    return Wm().GetWindowTypeName(node->Content.Get()) + (node->IsHeaderVisible ? "" : "-");
  }

  // Builds the menus afresh on each call and returns right after running the first match, so the
  // failure at the end is reached only when no entry has that path. It doesn't ask whether the
  // entry is enabled.
  static void RunMenu(const std::string& menu, const std::string& path) {
    for (const auto& [name, items] : Arbelt::UIControls::MenuCreator::CreateMenuItems())
      if (name == menu)
        for (const auto& item : items)
          if (item->Path == path) return item->Action.Invoke("");
    ADD_FAILURE() << "no " << path << " in " << menu;
  }

 private:
  // Initialised with the fixture object, so it holds the value from before any scene was loaded.
  bool m_foreground = Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI;
};

TEST_F(LayoutExampleTest, EachLayoutSceneBuildsItsTreeToolsAndChrome) {
  using S = Arbelt::DaRevadi::BuiltInWindowNames;
  struct Case {
    const char* scene;
    std::string tree;
    bool mainMenu;
    bool footer;
  };
  const std::string scene = S::Scene;
  const std::string console = S::Console;
  // In the first tree the inspector takes 0.3333 of the width and the rest is halved, 0.6667 * 0.5
  // = 0.3333, so the three windows are equally wide. The two flags are the main menu and the
  // footer.
  const Case cases[] = {
      {"Arbelt.DaRevadi.Examples.Scene5",
       fmt::format("H0.3333({},H0.5000({},{}))", S::Inspector, scene, S::Hierarchy), true, true},
      {"Arbelt.DaRevadi.Examples.Scene8.NullLayout", "none", true, true},
      {"Arbelt.DaRevadi.Examples.Scene4",
       fmt::format("V0.5000(H0.5000({0}-,{0}-),H0.5000({0}-,{0}-))", scene), false, false},
      {"Arbelt.DaRevadi.Examples.Scene1", scene + "-", false, false},
      {"Arbelt.DaRevadi.Examples.Scene1.WithConsole", fmt::format("H0.7500({}-,{})", scene, console), false, false},
      {"Arbelt.DaRevadi.Examples.Scene1.WithMenuAndConsole", fmt::format("H0.7500({}-,{})", scene, console), true,
       false},
      {"Arbelt.DaRevadi.Examples.Scene1.WithMenu", scene + "-", true, false},
      {"Arbelt.DaRevadi.Examples.Scene1.OnlyScene", scene + "-", true, true},
      {"Arbelt.DaRevadi.Examples.Scene10", fmt::format("V0.6667(H0.6667({}-,{}),{})", scene, S::Hierarchy, S::Project),
       false, true},
  };
  // The scenes are loaded one after another in a single test, so everything is resolved again in
  // each round; a pointer from the previous scene must not be kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Start(c.scene);
    EXPECT_EQ(Describe(Wm().GetLayout()), c.tree);
    auto* appearance = IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(appearance->IsMainMenuActive(), c.mainMenu);
    EXPECT_EQ(appearance->IsFooterActive(), c.footer);
    EXPECT_EQ(Wm().GetWindow(S::ToolsPanel), nullptr) << "no tools panel";
  }
}

TEST_F(LayoutExampleTest, TheThreeOrthographicScenesLookAlongTheirAxesAndThe3DOneIsLeftAlone) {
  Start("Arbelt.DaRevadi.Examples.Scene4");
  struct Expected {
    bool orthographic;
    VornEngine::Vector3 position;
  };
  // Keyed by the argument each scene window was created with. The cameras sit 100 units from the
  // origin on the axis their plane leaves out: XY is seen from z = -100.
  const std::map<std::string, Expected> expected = {
      {"XY", {true, {0, 0, -100}}}, {"XZ", {true, {0, 100, 0}}}, {"YZ", {true, {-100, 0, 0}}}, {"3D", {false, {}}}};
  // Counts the orthographic windows, so that a missing window can't let the loop pass unnoticed.
  int seen = 0;
  for (VornEngine::Transform* content : Wm().GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::Scene)) {
    auto* window = content->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
    ASSERT_TRUE(window && window->Args);
    SCOPED_TRACE(*window->Args);
    auto* scene = window->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
    ASSERT_NE(scene, nullptr);
    // at() throws for an argument that isn't in the table, which fails the test on an unexpected
    // window.
    const Expected& e = expected.at(*window->Args);
    EXPECT_EQ(scene->IsOrthographic(), e.orthographic);
    EXPECT_EQ(scene->CanRotate(), !e.orthographic);
    if (!e.orthographic) continue;
    ++seen;
    EXPECT_FLOAT_EQ(scene->OrthographicSize(), 5);
    EXPECT_FALSE(scene->CanFreeMove());
    EXPECT_TRUE(scene->ChangeOrthographicSizeOnly());
    EXPECT_FALSE(scene->IsSceneGizmoEnabled());
    const VornEngine::Vector3 at = scene->CameraPosition();
    EXPECT_NEAR((at - e.position).Magnitude(), 0, 1e-3) << at.x << " " << at.y << " " << at.z;
  }
  EXPECT_EQ(seen, 3);
}

class LayoutStoreTest : public LayoutExampleTest {
 protected:
  void SetUp() override {
    LayoutExampleTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene5");
    store = VornEngine::FindFirst<FileSystemLayoutStorageExample>();
    ASSERT_NE(store, nullptr);
    // Makes sure the Layout menu's commands and the direct calls on `store` work on the same
    // object.
    ASSERT_EQ(IOC::Resolve<ILayoutStorageModel>(), store) << "the editor's layout store while it lives";
  }

  // Appends the extension instead of replacing one, so a name with a dot keeps it: "v1.2" becomes
  // "v1.2.layout".
  std::filesystem::path FileOf(const std::string& name) const {
    return std::filesystem::path(store->Folder()) / (name + ".layout");
  }

  // Types the name into the open prompt and presses its first button.
  void Answer(const std::string& name) {
    Advance(1);
    ExampleMenuTest::Answer(name);
    // Gives the command time to act on the closed prompt before the test looks at files or layout.
    Advance(2);
  }

  FileSystemLayoutStorageExample* store = nullptr;
};

TEST_F(LayoutStoreTest, ASavedLayoutIsAnIndentedFileThatLoadsBackTheSameTree) {
  EXPECT_NE(store->Folder().find("ExampleLayouts"), std::string::npos);
  const std::string saved = Describe(Wm().GetLayout());
  RunMenu("Layout", "Save");
  Answer("A");
  ASSERT_TRUE(std::filesystem::exists(FileOf("A")));
  std::ifstream file(FileOf("A"));
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("\n  <"), std::string::npos) << "indented: " << xml;
  EXPECT_EQ(store->GetLayouts(), std::vector<std::string>{"A"});

  // Switches to a single console window, so that loading has a visible change to make; the
  // assertion below confirms it, or the final comparison would prove nothing.
  Wm().SetLayout([this] { return Wm().CreateLayoutInfo(Arbelt::DaRevadi::BuiltInWindowNames::Console); }, "");
  Advance(2);
  ASSERT_EQ(Describe(Wm().GetLayout()), Arbelt::DaRevadi::BuiltInWindowNames::Console);
  RunMenu("Layout", "Load");
  Answer("A");
  EXPECT_EQ(Describe(Wm().GetLayout()), saved);

  TakeLines();
  RunMenu("Layout", "Load");
  Answer("Missing");
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"File Missing not found"});
}

TEST_F(LayoutStoreTest, DefaultDeletesTheStoredDefaultLayoutBeforeRestoringTheDefault) {
  // Stored under the name that the Default command deletes.
  store->SaveLayout("Layout", Wm().GetLayout());
  ASSERT_TRUE(std::filesystem::exists(FileOf("Layout")));
  RunMenu("Layout", "Default");
  Advance(2);
  EXPECT_FALSE(std::filesystem::exists(FileOf("Layout")));
  EXPECT_NE(Wm().GetLayout(), nullptr);
}

TEST_F(LayoutStoreTest, NamesThatWouldReachOutsideTheFolderAreRefusedAndNothingIsWritten) {
  // Joining paths with an absolute right-hand side drops the left one, so an absolute name would
  // replace the store's folder altogether.
  const std::string outside = (std::filesystem::path(store->Folder()).parent_path() / "escaped").string();
  // The last name is given its length, 3 + 1 + 4 = 8, because a plain literal would end at the
  // zero character and test just "nul".
  const std::string cases[] = {"../escaped", "sub/name", "back\\slash", outside, "tab\tname", "", "   ",
                               std::string(129, 'n'), std::string("nul\0name", 8)};
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FileSystemLayoutStorageExample::IsValidName(name));
    EXPECT_THROW(store->SaveLayout(name, Wm().GetLayout()), VornEngine::ArgumentException);
    EXPECT_THROW(store->LayoutExists(name), VornEngine::ArgumentException);
    EXPECT_THROW(store->LoadLayout(name), VornEngine::ArgumentException);
    EXPECT_THROW(store->DeleteLayout(name), VornEngine::ArgumentException);
  }
  // Through the prompt: the box, and the prompt still open for another name.
  RunMenu("Layout", "Save");
  Advance(1);
  ExampleMenuTest::Answer("../escaped");
  Advance(2);
  std::vector<std::string> shown;
  for (auto* text : VornEngine::FindAll<VornEngine::UI::TyxoVui>()) shown.push_back(text->Text());
  EXPECT_TRUE(Contains(shown, "Invalid layout name"));
  // Passing true also finds inactive dialogs, which is needed to count the prompt hidden under the
  // box.
  EXPECT_EQ(VornEngine::FindAll<Dialog>(true).size(), 2u) << "the box over the prompt, which stays (hidden under it)";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(store->Folder()).parent_path() / "escaped.layout"));
  EXPECT_TRUE(store->GetLayouts().empty());
}

TEST_F(LayoutStoreTest, AMalformedFileLogsAnErrorAndLeavesTheLayout) {
  const std::string before = Describe(Wm().GetLayout());
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before the menu loads it. Its elements are left unclosed.
  std::ofstream(FileOf("Broken")) << "<PersistentLayoutInfo><Child0>";
  RunMenu("Layout", "Load");
  Answer("Broken");
  TakeLog(VornEngine::LogType::Error, "Broken.layout");
  EXPECT_EQ(Describe(Wm().GetLayout()), before);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
