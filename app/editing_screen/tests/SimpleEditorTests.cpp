// The workspace shell's switches as the workspace manager drives them.

#include <gtest/gtest.h>

#include "app/editing_screen/SimpleEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Arbelt::QvCommon::MultiSelectionMode;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvHandles::Demo::SimpleEditor;

class SimpleEditorTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shell = VornEngine::SceneObject::Create("Shell")->AddComponent<SimpleEditor>();
    tools = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools();
    Tick();
  }
  SimpleEditor* shell = nullptr;
  Arbelt::QvCommon::RuntimeTools* tools = nullptr;
};

TEST_F(SimpleEditorTest, EachWorkspaceSetsTheToolAndItsRules) {
  struct Case {
    const char* name;
    void (*change)(SimpleEditor&);
    RuntimeTool before, after;
    bool multiSelect, toasts;
  };
  const Case cases[] = {
      {"model keeps rotate", [](SimpleEditor& e) { e.ChangeToModel(); }, RuntimeTool::Rotate, RuntimeTool::Rotate, true, true},
      {"model replaces view", [](SimpleEditor& e) { e.ChangeToModel(); }, RuntimeTool::View, RuntimeTool::Move, true, true},
      {"paint", [](SimpleEditor& e) { e.ChangeToPaint(); }, RuntimeTool::Scale, RuntimeTool::Paint, false, false},
      {"sculpt", [](SimpleEditor& e) { e.ChangeToSculpt(); }, RuntimeTool::Move, RuntimeTool::Sculpt, false, false},
      {"render", [](SimpleEditor& e) { e.ChangeToRender(); }, RuntimeTool::Move, RuntimeTool::Render, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools->SetCurrent(c.before);
    c.change(*shell);
    EXPECT_EQ(shell->GetTool(), c.after);
    EXPECT_EQ(shell->modeAllowsMultiSelect, c.multiSelect);
    EXPECT_EQ(shell->ToastModeChangedEnabled(), c.toasts);
  }
  EXPECT_EQ(SimpleEditor::Instance.Get(), shell);
}

TEST_F(SimpleEditorTest, MultiSelectionFollowsTheSwitch) {
  shell->EnableMultiSelect(true);
  EXPECT_EQ(tools->MultiSelectionMode(), MultiSelectionMode::Multi);
  shell->EnableMultiSelect(false);
  EXPECT_EQ(tools->MultiSelectionMode(), MultiSelectionMode::Single);
}

}  // namespace
}  // namespace Tavrin
