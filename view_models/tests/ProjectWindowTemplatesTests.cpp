#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/ui/Image.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/UiBox.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/ProjectWindowTemplates.h"

namespace Arbelt::DaRevadi {
namespace {

using QvSL::ProjectItem;
using Items = std::vector<std::shared_ptr<ProjectItem>>;

// The editor with one Project window built from the view-model form's content, over "Assets" > "Models", "rock.mat".
class ProjectWindowFormTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto root = std::make_shared<ProjectItem>("Assets");
    Testing::Folder(root, "Models");
    Testing::Asset(root, "rock", ".mat", 1);
    project.rootFolder = root;
    project.assetItems = [](const Items& folders, const std::string&) {
      Items found;
      for (const auto& folder : folders)
        for (const auto& child : folder->Children.value_or(Items{})) found.push_back(child);
      return VornEngine::Task<Items>::FromResult(found);
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start({.windows = {.builtIn = {{"project", ViewModels::ProjectWindowTemplates::ProjectWindow()}}}});
    Tick(8, 1.0f / 30.0f);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }
  // The tree or list of the pane holding the view model.
  template <class ViewModel>
  static UIControls::VirtualizingTreeView* PaneList() {
    ViewModel* pane = VornEngine::FindFirst<ViewModel>();
    return pane ? pane->SceneObject()->template GetComponentInChildren<UIControls::VirtualizingTreeView>() : nullptr;
  }

  Tavrin::Testing::ProjectAsyncDouble project;
};

// A folder's items never have children: the list's rows start their icon at the list's left edge, where the folder
// tree's rows leave their expander's square before it.
TEST_F(ProjectWindowFormTest, OnlyTheFolderTreesRowsLeaveRoomForTheExpander) {
  using Tavrin::Testing::UiBoxOf;
  UIControls::VirtualizingTreeView* tree = PaneList<ViewModels::ProjectTreeViewModel>();
  UIControls::VirtualizingTreeView* list = PaneList<ViewModels::ProjectFolderViewModel>();
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(list, nullptr);
  for (UIControls::VirtualizingTreeView* pane : {tree, list}) {
    SCOPED_TRACE(pane == list ? "list" : "tree");
    ASSERT_TRUE(pane->Items() && !pane->Items()->empty());
    const UIControls::VirtualizingItemContainer* row = pane->GetItemContainer(pane->Items()->front());
    ASSERT_NE(row, nullptr);
    auto* icon = row->ItemPresenter->GetComponentInChildren<VornEngine::UI::Image>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(UiBoxOf(*icon).left - UiBoxOf(*pane).left, pane == list ? 0.0f : UiBoxOf(*row).Height(), 0.5f);
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
