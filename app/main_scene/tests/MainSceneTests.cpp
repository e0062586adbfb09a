// The editing scene as the app loads it: the editor, the modelling tool and the screen's controller come up without
// an error, and a cube added through the screen's own buttons is one selected editable object and one undo step.

#include <gtest/gtest.h>

#include <string>

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class MainSceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(2400, 1080, 400);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, 1.0f / 30);
  }
  static void Press(SceneObject* root, const std::string& name) {
    VornEngine::Transform* found = root->Transform()->Find(name);
    ASSERT_NE(found, nullptr) << name;
    found->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  }
};

TEST_F(MainSceneTest, ItComesUpWithTheToolTheControllerAndNoError) {
  EXPECT_NE(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>(), nullptr);
  EXPECT_NE(Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>(), nullptr);
  PlykitCustom* controller = VornEngine::FindFirst<PlykitCustom>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->m_buttons.size(), 100u);
  EXPECT_TRUE(controller->didLoad);
  for (const Testing::CapturedLog& log : Logs()) {
    EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
    EXPECT_NE(log.type, VornEngine::LogType::Exception) << log.message;
  }
}

TEST_F(MainSceneTest, CreateCubeOkAddsOneSelectedEditableCubeAsOneUndoStep) {
  UIModalManager* manager = UIModalManager::Instance.Get();
  ASSERT_NE(manager, nullptr);
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  editor->Undo()->Purge();
  const std::size_t before = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size();

  manager->CreateButton->GetComponent<UI::Button>()->OnClick().Invoke();
  EXPECT_TRUE(manager->ShapeModal->ActiveSelf());
  Press(manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->SceneObject(), "Cube");
  Tick();
  UIModalShapeManager* shapes = VornEngine::FindFirst<UIModalShapeManager>();
  ASSERT_NE(shapes, nullptr);
  ASSERT_TRUE(shapes->CreateShapeDetailsModal->ActiveSelf());
  shapes->ConfirmCreateShape();
  Tick(2, 1.0f / 30);

  const auto meshes = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>();
  ASSERT_EQ(meshes.size(), before + 1);
  EXPECT_EQ(editor->Selection()->ActiveObject(), meshes.back()->SceneObject());
  EXPECT_TRUE(editor->Undo()->CanUndo());
  editor->Undo()->Undo();
  EXPECT_FALSE(editor->Undo()->CanUndo());
}

}  // namespace
}  // namespace Tavrin
