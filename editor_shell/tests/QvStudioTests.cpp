#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/QvEBase.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "handles/HandrelComponent.h"
#include "handles/IHandrelComponent.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "testing/EngineTest.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;

class QvStudioTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterEditorShellTypes();
    SceneObject* object = SceneObject::Create("QvStudio");
    object->SetActive(false);
    studio = object->AddComponent<QvStudio>();
    object->AddComponent<QvEDeps>();
    indicator = SceneObject::Create("Progress");
    indicator->SetActive(false);
    studio->m_busyIndicator = indicator;
    object->SetActive(true);
  }

  QvStudio* studio = nullptr;
  SceneObject* indicator = nullptr;
};

TEST_F(QvStudioTest, UnnamedResolvesAndTheInstanceAreTheShellRuntime) {
  EXPECT_EQ(IOC::Resolve<IQvE>(), static_cast<IQvE*>(studio));
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), static_cast<IQvStudio*>(studio));
  EXPECT_EQ(QvEBase::Instance(), static_cast<IQvE*>(studio));
}

TEST_F(QvStudioTest, TheBaseRuntimesOwnBusyResetGoesThroughTheOverride) {
  Tick();
  studio->SetIsBusy(true);
  EXPECT_TRUE(indicator->ActiveSelf());
  // The base ends the busy state on a logged exception; the shell's override hides its indicator then too.
  VornEngine::Debug::LogException(VornEngine::InvalidOperationException("failed"));
  ExpectLog(VornEngine::LogType::Exception, "failed");
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_FALSE(indicator->ActiveSelf());
}

TEST_F(QvStudioTest, TheHandlesDrawingComponentIsMadeOnceUnderTheEditorsRoot) {
  QvHandles::RegisterHandlesTypes();
  auto* first = dynamic_cast<QvHandles::HandrelComponent*>(IOC::Resolve<QvHandles::IHandrelComponent>());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(studio->Root(), nullptr);
  EXPECT_EQ(first->SceneObject()->Transform()->Parent(), studio->Root());
  EXPECT_EQ(IOC::Resolve<QvHandles::IHandrelComponent>(), static_cast<QvHandles::IHandrelComponent*>(first));
  EXPECT_FALSE(IOC::IsRegistered<QvHandles::IHandrelComponent>());
}

TEST_F(QvStudioTest, ThePreviewServiceIsFoundInTheSceneElseAddedToTheHolder) {
  IResourcePreviewUtility* made = IOC::Resolve<IResourcePreviewUtility>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(dynamic_cast<ResourcePreviewUtility*>(made)->SceneObject(), studio->SceneObject());
  EXPECT_EQ(IOC::Resolve<IResourcePreviewUtility>(), made);

  // A second holder takes over, with a warning; the one preview service in the scene is still the answer.
  SceneObject* second = SceneObject::Create("Second");
  second->AddComponent<QvEDeps>();
  ExpectLog(VornEngine::LogType::Warning, "AnotherInstance of QvEDeps exists");
  EXPECT_EQ(QvEDeps::Instance(), second->GetComponent<QvEDeps>());
  EXPECT_EQ(IOC::Resolve<IResourcePreviewUtility>(), made);
}

TEST_F(QvStudioTest, TheInspectorModelIsMadeUnderTheModelsRootOnFirstUseAndForgottenWithTheStudio) {
  SceneObject* models = SceneObject::Create("Models");
  models->Transform()->SetParent(studio->SceneObject()->Transform(), false);
  auto* model = IOC::Resolve<DaRevadi::Models::IInspectorModel>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(IOC::Resolve<DaRevadi::Models::IInspectorModel>(), model) << "later calls get the kept model";
  auto* component = dynamic_cast<DaRevadi::Models::InspectorModel*>(model);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->SceneObject(), models);
  SceneObject::DestroyImmediate(studio->SceneObject());
  EXPECT_FALSE(IOC::IsFallbackRegistered<DaRevadi::Models::IInspectorModel>());
}

}  // namespace
}  // namespace Arbelt::QvCommon
