/*
 * Checks the button component that opens an editor from a template. A click clones the template,
 * hides the button and reports the clone through Created; closing that editor brings the button
 * back and reports it through Destroyed. With a splash template the clone comes later than the
 * click, and an editor that is already open is taken over without one. The fixture collects both
 * events in lists, so the tests can compare which editor was reported and how often.
 */
#include "core/CreateEditor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "core/QvEBase.h"
#include "core/RegisterRuntimeTypes.h"
#include "core/Splash.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;
using VornEngine::SceneObject;

class CreateEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    editorTemplate = SceneObject::CreateTemplate("Editor Template")->AddComponent<QvEBase>();
    // Created before the button, this object gives the scene another root, so that finding the new
    // editor at sibling index 0 shows it was put first.
    SceneObject::Create("Sibling");
    button = SceneObject::Create("Button");
    button->AddComponent<VornEngine::UI::RectTransform>();
    buttonComponent = button->AddComponent<VornEngine::UI::Button>();
  }

  // Made inactive so the configuration is in place before its creation step.
  CreateEditor* MakeCreateEditor(Splash* splashTemplate = nullptr) {
    button->SetActive(false);
    CreateEditor* component = button->AddComponent<CreateEditor>();
    component->m_createEditorButton = buttonComponent;
    component->m_editorPrefab = editorTemplate;
    component->m_splashPrefab = splashTemplate;
    // The handlers are attached while the button is still inactive, so they are in place for
    // whatever happens once it is activated.
    component->Created().Subscribe([this](IQvE* editor) { created.push_back(editor); });
    component->Destroyed().Subscribe([this](IQvE* editor) { destroyed.push_back(editor); });
    button->SetActive(true);
    return component;
  }

  void Click() {
    // The log entry belongs to the click and not to the finished editor: it is expected here even
    // when a splash holds the clone back.
    buttonComponent->OnClick().Invoke();
    ExpectLog(LogType::Log, "OnOpen");
  }

  QvEBase* editorTemplate = nullptr;
  SceneObject* button = nullptr;
  VornEngine::UI::Button* buttonComponent = nullptr;
  std::vector<IQvE*> created;
  std::vector<IQvE*> destroyed;
};

TEST_F(CreateEditorTest, AClickClonesTheEditorAndClosingItBringsTheButtonBack) {
  CreateEditor* component = MakeCreateEditor();
  EXPECT_EQ(IOC::Resolve<IQvEState>(), component);
  EXPECT_FALSE(component->IsCreated());

  Click();
  ASSERT_EQ(created.size(), 1u);
  auto* editor = dynamic_cast<QvEBase*>(created[0]);
  ASSERT_NE(editor, nullptr);
  EXPECT_NE(editor, editorTemplate);
  EXPECT_EQ(editor->SceneObject()->Name(), "QvStudio");
  EXPECT_EQ(editor->SceneObject()->Transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(component->IsCreated());
  EXPECT_FALSE(button->ActiveSelf());
  Tick();

  // The button and the Destroyed event follow within this call, while IsCreated is checked after a
  // further frame.
  editor->SetIsOpened(false);
  EXPECT_TRUE(button->ActiveSelf());
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0], created[0]);
  Tick();
  EXPECT_FALSE(component->IsCreated());
}

TEST_F(CreateEditorTest, WithASplashTheEditorWaitsForThePanelToShow) {
  SceneObject* splashTemplateObject = SceneObject::CreateTemplate("Splash Template");
  auto* splashTemplate = splashTemplateObject->AddComponent<Splash>();
  splashTemplate->m_progress = splashTemplateObject->AddComponent<VornEngine::UI::CanvasGroup>();
  MakeCreateEditor(splashTemplate);

  Click();
  EXPECT_TRUE(created.empty());
  // A quarter of a second is not enough and half a second is, so the clone must appear in the
  // second of these steps.
  Tick(0.25f);
  EXPECT_TRUE(created.empty());
  Tick(0.25f);
  EXPECT_EQ(created.size(), 1u);
  EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(CreateEditorTest, AnOpenEditorOfTheTemplatesTypeIsAdoptedAtCreation) {
  // The open editor has to exist before the component is activated, because that is when it is
  // looked for. No click happens, yet closing this editor counts as closing a cloned one.
  auto* existing = SceneObject::Create("Existing")->AddComponent<QvEBase>();
  CreateEditor* component = MakeCreateEditor();
  EXPECT_TRUE(component->IsCreated());
  EXPECT_FALSE(button->ActiveSelf());

  existing->SetIsOpened(false);
  EXPECT_TRUE(button->ActiveSelf());
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0], static_cast<IQvE*>(existing));
}

TEST_F(CreateEditorTest, DestructionWithdrawsTheStateAndTheClickHandler) {
  CreateEditor* component = MakeCreateEditor();
  // Just the component goes; the button stays and can still be clicked. The click is invoked
  // directly because Click() would expect a log entry that no longer comes.
  VornEngine::Object::DestroyImmediate(component);
  EXPECT_EQ(IOC::Resolve<IQvEState>(), nullptr);
  buttonComponent->OnClick().Invoke();
  EXPECT_TRUE(created.empty());
}

TEST_F(CreateEditorTest, AClonedLauncherOpensFromItsOwnButton) {
  RegisterRuntimeTypes();
  SceneObject* launcher = SceneObject::CreateTemplate("Launcher");
  launcher->AddComponent<VornEngine::UI::RectTransform>();
  auto* templateButton = launcher->AddComponent<VornEngine::UI::Button>();
  auto* templateComponent = launcher->AddComponent<CreateEditor>();
  templateComponent->m_createEditorButton = templateButton;
  templateComponent->m_editorPrefab = editorTemplate;

  CreateEditor* clone = VornEngine::Object::Instantiate(templateComponent);
  clone->Created().Subscribe([this](IQvE* editor) { created.push_back(editor); });
  // The clone's reference must lead to the button on its own object. If it still led to the
  // template's button, clicking the visible launcher would open nothing.
  ASSERT_NE(clone->m_createEditorButton.Get(), templateButton);
  clone->m_createEditorButton->OnClick().Invoke();
  ExpectLog(LogType::Log, "OnOpen");
  EXPECT_EQ(created.size(), 1u);
  EXPECT_TRUE(clone->IsCreated());
}

}  // namespace
}  // namespace Arbelt::QvCommon
