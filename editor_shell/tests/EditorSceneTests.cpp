#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "editor_shell/AboutDialog.h"
#include "editor_shell/ConsoleFooter.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/EditorShellStrings.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "editor_shell/ToolsPanel.h"
#include "editor_shell/tests/ShellFixture.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

class EditorSceneTest : public Testing::ShellTest {
 protected:
  SceneObject* ToolsRoot() const { return manager->m_toolsRoot->SceneObject(); }
  SceneObject* BottomBar() const { return manager->m_bottomBar->SceneObject(); }
};

TEST_F(EditorSceneTest, TheShellsContentsFillTheConsoleToolsAndGameSlotsAndTheFooterTheBottomBar) {
  EditorShellTemplates::Options options;
  options.builtInContents = true;
  Start(options);
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<RuntimeGameWindow>(true), nullptr);
  EXPECT_NE(ToolsRoot()->GetComponentInChildren<ToolsPanel>(true), nullptr);
  SceneObject* bottomBar = BottomBar();
  EXPECT_NE(bottomBar->GetComponentInChildren<ConsoleFooter>(true), nullptr);
  EXPECT_GT(dynamic_cast<VornEngine::UI::RectTransform*>(bottomBar->Transform())->Rect().height, 0);

  auto* scene = Panel()->SceneObject()->GetComponentInChildren<SceneView>(true);
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->Camera(), nullptr);
  EXPECT_EQ(scene->Camera()->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true), nullptr)
      << "the camera stays out of the interface";
  EXPECT_NE(scene->SceneObject()->GetComponent<SceneViewImpl>(), nullptr);
}

TEST_F(EditorSceneTest, WithoutTheOptionTheSlotsStayEmptyAndAnOverrideKeepsItsOwnContent) {
  Start();
  EXPECT_EQ(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_EQ(BottomBar()->GetComponentInChildren<ConsoleFooter>(true), nullptr);
  VornEngine::SceneObject::DestroyImmediate(editor);

  EditorShellTemplates::Options options;
  options.builtInContents = true;
  auto own = std::make_shared<QvCommon::WindowDescriptor>();
  own->ContentPrefab = Template("Own Console");
  options.windows.builtIn.emplace_back("console", own);
  Start(options);
  EXPECT_EQ(Panel()->SceneObject()->GetComponentInChildren<ConsoleView>(true), nullptr);
  EXPECT_NE(Panel()->SceneObject()->GetComponentInChildren<RuntimeGameWindow>(true), nullptr);
}

TEST_F(EditorSceneTest, TheEditorsLocalizationReadsTheShellsEnglishTable) {
  Start();
  auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  ASSERT_NE(localization, nullptr);
  std::set<std::string> ids;
  for (const QvCommon::StringResource& entry : EditorShellStrings::English()) {
    EXPECT_TRUE(ids.insert(entry.Id).second) << "twice: " << entry.Id;
    EXPECT_EQ(localization->GetString(entry.Id), entry.Value);
  }
  EXPECT_EQ(localization->GetString("ID_DaRevadi_SaveFileDialog_Btn_Save"), "Save");
}

TEST_F(EditorSceneTest, TheInputDialogFocusesItsFieldAndTheAboutWindowIsOfItsType) {
  Start();
  VornEngine::Transform* ui = manager->m_toolsRoot->Parent();
  SceneObject* inputObject = VornEngine::Object::Instantiate(EditorShellTemplates::CreateInputDialogContent(), ui);
  auto* input = inputObject->GetComponent<InputDialog>();
  input->SceneObject()->SetActive(true);
  input->SetText("name");
  EXPECT_EQ(input->m_inputField->Text(), "name");
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(input->m_inputField->IsFocused());

  SceneObject* aboutObject = VornEngine::Object::Instantiate(EditorShellTemplates::CreateAboutContent(), ui);
  auto* about = aboutObject->GetComponent<AboutDialog>();
  about->SceneObject()->SetActive(true);
  EXPECT_EQ(about->WindowType(), QvCommon::RuntimeWindowType::About);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
