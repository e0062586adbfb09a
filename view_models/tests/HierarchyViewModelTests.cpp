#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/SceneObject.h"
#include "view_models/HierarchyViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvCommon::ExposeToEditor;
using Item = HierarchyViewModel::Item;
using Action = UIControls::HierarchicalDataChangedAction;

class HierarchyViewModelTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    a = Exposed("A");
    b = Exposed("B");
    editor->Selection()->SetActiveObject(a->SceneObject());
    vm = VornEngine::SceneObject::Create("Hierarchy")->AddComponent<HierarchyViewModel>();
    vm->PropertyChanged().Subscribe([this](auto*, const auto& args) {
      if (args.PropertyName == "DataSource") ++binds;
    });
    vm->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          if (args.Action() == Action::Select) ++selectNotices;
        });
    Tick();
  }

  static ExposeToEditor* Exposed(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<ExposeToEditor>();
  }
  std::vector<std::string> TreeSelection() const {
    std::vector<std::string> names;
    if (const auto& items = vm->SelectedItems())
      for (const Item& item : *items) names.push_back(item->SceneObject()->Name());
    return names;
  }
  using Names = std::vector<std::string>;

  QvCommon::IQvStudio* editor = nullptr;
  ExposeToEditor* a = nullptr;
  ExposeToEditor* b = nullptr;
  HierarchyViewModel* vm = nullptr;
  int binds = 0;
  int selectNotices = 0;
};

TEST_F(HierarchyViewModelTest, SelectionGoesBothWaysWithoutEcho) {
  EXPECT_EQ(TreeSelection(), Names{"A"}) << "the editor selection is in the tree from the first frame";
  int editorChanges = 0;
  auto counting = editor->Selection()->SelectionChanged().Subscribe([&](const QvCommon::ObjectArray&) { ++editorChanges; });

  editor->Selection()->SetActiveObject(b->SceneObject());
  EXPECT_EQ(TreeSelection(), Names{"B"});
  EXPECT_EQ(editorChanges, 1) << "the copied selection is not sent back";

  vm->SetSelectedItems(std::make_shared<const std::vector<Item>>(std::vector<Item>{a, b}));
  EXPECT_EQ(editorChanges, 2) << "a tree selection reaches the editor once";
  ASSERT_EQ(editor->Selection()->Objects().size(), 2u);
  EXPECT_EQ(editor->Selection()->Objects()[1].Get(), b->SceneObject());

  vm->SetSelectedItems(nullptr);
  EXPECT_TRUE(editor->Selection()->Objects().empty());
  counting.Disconnect();
}

TEST_F(HierarchyViewModelTest, WhileASceneLoadsTheTreeListensToNothing) {
  editor->SceneLoading().Raise();
  const int bindsBefore = binds, noticesBefore = selectNotices;
  editor->Selection()->SetActiveObject(b->SceneObject());
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(TreeSelection(), Names{"A"});
  EXPECT_EQ(binds, bindsBefore);
  EXPECT_EQ(selectNotices, noticesBefore);

  editor->SceneLoaded().Raise();
  EXPECT_EQ(TreeSelection(), Names{"B"}) << "the loaded scene's selection is taken again";
  EXPECT_EQ(binds, bindsBefore + 1);
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(binds, bindsBefore + 2) << "live again, and subscribed once";
}

TEST_F(HierarchyViewModelTest, DisablingRemovesEverySubscriptionAndEnablingAddsThemOnce) {
  vm->SceneObject()->SetActive(false);
  const int bindsBefore = binds;
  editor->Selection()->SetActiveObject(b->SceneObject());
  editor->PlaymodeStateChanged().Raise();
  editor->SceneLoaded().Raise();
  EXPECT_EQ(TreeSelection(), Names{"A"});
  EXPECT_EQ(binds, bindsBefore);

  vm->SceneObject()->SetActive(true);
  EXPECT_EQ(TreeSelection(), Names{"B"});
  EXPECT_EQ(vm->Project(), QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  const int afterEnable = binds;
  editor->PlaymodeStateChanged().Raise();
  EXPECT_EQ(binds, afterEnable + 1);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
