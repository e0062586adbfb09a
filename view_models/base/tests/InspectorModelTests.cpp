/*
 * Drives inspector models on a test engine and reads the results back through the IOC fallback,
 * the events and the model's own state. The cases cover which of two models is the fallback, what
 * a begin and end pair stores and raises, and that a previews notice leaves the edit state alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::DaRevadi::Models {
namespace {

class InspectorModelTest : public Tavrin::Testing::EngineTest {
 protected:
  // The order of Make calls matters: the fallback is claimed while the component is created, so
  // the first model made gets it.
  static InspectorModel* Make(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<InspectorModel>();
  }
};

TEST_F(InspectorModelTest, TheFirstModelIsTheFallbackUntilItIsDestroyed) {
  InspectorModel* first = Make("First");
  InspectorModel* second = Make("Second");
  EXPECT_EQ(QvCommon::IOC::Resolve<IInspectorModel>(), first);
  // Destroyed at once rather than at the end of a frame, so OnDestroy has already run when the
  // next line resolves.
  VornEngine::Object::DestroyImmediate(second->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IInspectorModel>(), first) << "a second model never removes the first";
  VornEngine::Object::DestroyImmediate(first->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IInspectorModel>(), nullptr);
}

TEST_F(InspectorModelTest, BeginAndEndKeepTheTargetsAndRaiseWhatWasPassed) {
  InspectorModel* model = Make("Model");
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Target");
  VornEngine::Component* transform = object->Transform();
  std::vector<bool> begins;  // whether each BeginEdit carried targets
  std::vector<std::size_t> components;
  model->BeginEdit().Subscribe([&](const InspectorModelEventArgs& args) {
    begins.push_back(args.Targets.has_value());
    components.push_back(args.TargetComponents().size());
  });
  int ends = 0;
  model->EndEdit().Subscribe([&](const InspectorModelEventArgs& args) {
    ++ends;
    EXPECT_TRUE(model->IsEditing()) << "the end is raised before the state is cleared";
    EXPECT_EQ(args.TargetComponents(), std::vector<VornEngine::Component*>{transform});
  });

  // A plain value and an empty entry are not components.
  const ObjectValues targets{Reflection::Value(transform), Reflection::Value(3), Reflection::Value()};
  model->NotifyBeginEdit(targets);
  EXPECT_TRUE(model->IsEditing());
  EXPECT_EQ(model->Targets().size(), 3u);
  EXPECT_EQ(model->TargetComponents(), std::vector<VornEngine::Component*>{transform});
  model->NotifyEndEdit(targets);
  // Also proves that the handler ran; without this count its inner expectations could be passed
  // over unnoticed.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(model->IsEditing());
  EXPECT_TRUE(model->Targets().empty());

  // An event without targets yields no components, so the recorders end at {true, false} and {1,
  // 0}: one transform from the first begin, nothing from this one.
  model->NotifyBeginEdit(std::nullopt);
  EXPECT_TRUE(model->Targets().empty());
  EXPECT_EQ(begins, (std::vector<bool>{true, false})) << "none stays none in the event";
  EXPECT_EQ(components, (std::vector<std::size_t>{1, 0}));
}

TEST_F(InspectorModelTest, PreviewsChangedOnlyRaises) {
  InspectorModel* model = Make("Model");
  int raised = 0;
  model->PreviewsChanged().Subscribe([&](const InspectorModelEventArgs&) { ++raised; });
  // The list passed is not empty, so the empty Targets below show that the notice stores nothing.
  model->NotifyPreviewsChanged(ObjectValues{Reflection::Value(1)});
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(model->IsEditing());
  EXPECT_TRUE(model->Targets().empty());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Models
