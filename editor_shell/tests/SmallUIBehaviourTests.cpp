/*
 * Checks two small interface components on bare scene objects, without the editor shell. One
 * drives the interactable flag of canvas groups from its own enabled state, the other hands a
 * scroll on an input field up the hierarchy. Both tests build their objects by hand and call the
 * component or toggle its object directly, so no frame has to run.
 */
#include <gtest/gtest.h>

#include "editor_shell/ReflectActiveState.h"
#include "editor_shell/Vesk_InputFieldScrollFix.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

using SmallUIBehaviourTest = Tavrin::Testing::EngineTest;

TEST_F(SmallUIBehaviourTest, ReflectActiveStateFollowsEnablingEitherWayAndSkipsMissingTargets) {
  for (bool invert : {false, true}) {
    auto* target = SceneObject::Create("Target")->AddComponent<UI::CanvasGroup>();
    auto* gone = SceneObject::Create("Gone")->AddComponent<UI::CanvasGroup>();
    SceneObject* object = SceneObject::Create("Reflect");
    // The object stays inactive until targets and invert flag are set, so that the component is
    // enabled with both in place.
    object->SetActive(false);
    auto* reflect = object->AddComponent<ReflectActiveState>();
    reflect->m_targets = {target, gone};
    reflect->m_invert = invert;
    SceneObject::DestroyImmediate(gone->SceneObject());
    object->SetActive(true);
    // Without invert, enabling gives true and disabling false; with invert the two swap.
    EXPECT_EQ(target->Interactable(), !invert) << invert;
    reflect->SetEnabled(false);
    EXPECT_EQ(target->Interactable(), invert) << invert;
  }
}

// Records the scrolls it receives.
class ScrollSink : public VornEngine::ScriptBehaviour, public UI::IScrollHandler {
 public:
  void OnScroll(UI::PointerEventData&) override { ++scrolls; }
  int scrolls = 0;
};

TEST_F(SmallUIBehaviourTest, TheScrollFixPassesAScrollToTheNearestHandlerAbove) {
  VornEngine::RegisterComponentType<ScrollSink, VornEngine::ScriptBehaviour>({.fullName = "Tests.ScrollSink"});
  SceneObject* view = SceneObject::Create("Scroll View");
  auto* sink = view->AddComponent<ScrollSink>();
  // The viewport has no scroll handler, so the event has to climb two levels, past it to the
  // scroll view.
  SceneObject* between = SceneObject::Create("Viewport");
  between->Transform()->SetParent(view->Transform(), false);
  SceneObject* field = SceneObject::Create("Input Field");
  field->Transform()->SetParent(between->Transform(), false);
  auto* fix = field->AddComponent<Vesk_InputFieldScrollFix>();
  UI::PointerEventData data(nullptr);
  fix->OnScroll(data);
  EXPECT_EQ(sink->scrolls, 1);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
