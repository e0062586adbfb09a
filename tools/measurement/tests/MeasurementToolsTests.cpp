/*
 * Tests the measuring extension against the editor around it, then the drawing of its text, then
 * the toolbar. The extension's state shows in three places that must agree: which tool object is
 * active, the editor's current and custom tool, and the recorded selection switches. The tests
 * change one side, from the extension, the editor, a key or a toggle, and check that the others
 * follow. Several count events or calls, because a needless repeat is also a failure.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "handles/HandrelComponent.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Toggle.h"
#include "scene_view/base/QvECamera.h"
#include "tools/measurement/MeasurementToolsUI.h"
#include "tools/measurement/tests/MeasurementTest.h"

namespace Arbelt::DaRevadi::Tests {
namespace {

using Calls = std::vector<std::tuple<std::string, bool>>;

// Reads the object's own active flag, which the extension switches, and not whether its parents
// are active.
bool Active(const VornEngine::Component* tool) { return tool->SceneObject()->ActiveSelf(); }

// ---- Extension ----

TEST_F(MeasurementTest, TheExtensionIsTheFallbackServiceWithTwoInactiveTools) {
  // Nobody registered the service explicitly, so the container finds the extension itself through
  // its interface.
  EXPECT_EQ(QvCommon::IOC::Resolve<IMeasurementTools>(), static_cast<IMeasurementTools*>(tools));
  EXPECT_EQ(distance->SceneObject()->Name(), "MeasureDistanceTool");
  EXPECT_EQ(angle->SceneObject()->Name(), "MeasureAngleTool");
  EXPECT_FALSE(Active(distance));
  EXPECT_FALSE(Active(angle));
  EXPECT_EQ(tools->Current(), MeasurementToolType::None);

  VornEngine::Object::Destroy(tools->SceneObject());
  Tick();
  EXPECT_EQ(QvCommon::IOC::Resolve<IMeasurementTools>(), nullptr);
  // The extension is gone, but the editor's tools and the settings live on. Both events are raised
  // to show that neither still calls into it; a subscription left behind would fail here.
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Rotate);
  settings.systemChanged.Raise();
}

TEST_F(MeasurementTest, OneToolIsActiveAtATimeAndSelectionIsHeldOffWhileOneIs) {
  int raised = 0;
  auto counted = tools->ToolChanged().Subscribe([&] { ++raised; });
  // One switch-over is always these three calls in this order, so whole groups can be compared.
  const Calls off = {{"box", false}, {"select", false}, {"selectAll", false}};
  const Calls on = {{"box", true}, {"select", true}, {"selectAll", true}};

  tools->SetCurrent(MeasurementToolType::Distance);
  EXPECT_TRUE(Active(distance));
  EXPECT_FALSE(Active(angle));
  EXPECT_EQ(editor->Tools()->Current(), QvCommon::RuntimeTool::Custom);
  EXPECT_EQ(editor->Tools()->Custom(), Reflection::Value(MeasurementToolType::Distance));
  // Asking for the tool that is already current changes nothing: no event and no switch calls, as
  // the totals below confirm.
  tools->SetCurrent(MeasurementToolType::Distance);
  tools->SetCurrent(MeasurementToolType::Angle);
  EXPECT_FALSE(Active(distance));
  EXPECT_TRUE(Active(angle));
  // Moving to Angle changes the editor's custom tool, and the extension ends measuring on foreign
  // tool changes. It must not take its own change for a foreign one and fall back to None.
  EXPECT_EQ(tools->Current(), MeasurementToolType::Angle) << "its own change of the editor's tool keeps the tool";
  tools->SetCurrent(MeasurementToolType::None);
  EXPECT_FALSE(Active(angle));
  EXPECT_TRUE(editor->Tools()->Custom().IsEmpty());
  EXPECT_EQ(raised, 3) << "once a change";

  // Distance withdraws selection, Angle withdraws it again without giving it back in between, and
  // None gives it back: off, off, on.
  Calls expected = off;
  expected.insert(expected.end(), off.begin(), off.end());
  expected.insert(expected.end(), on.begin(), on.end());
  EXPECT_EQ(switches.calls, expected);
  // Callers are compared as bare addresses, so the extension pointer is cast directly. Its
  // interface base may sit at another address in the object.
  for (const void* caller : switches.callers) EXPECT_EQ(caller, static_cast<const void*>(tools));
}

TEST_F(MeasurementTest, LeavingTheSceneWindowGivesSelectionBackAndComingBackWithdrawsItAgain) {
  tools->SetCurrent(MeasurementToolType::Distance);
  Tick();
  // Drops the withdrawal made on entering Distance, so the list holds only what the window changes
  // cause.
  switches.calls.clear();
  auto* other = VornEngine::SceneObject::Create("Hierarchy")->AddComponent<QvCommon::RuntimeWindow>();
  other->SetWindowType(QvCommon::RuntimeWindowType::Hierarchy);
  editor->ActivateWindow(other);
  // No tick lies between activation and check, so selection is given back during ActivateWindow
  // itself.
  EXPECT_EQ(switches.calls, (Calls{{"box", true}, {"select", true}, {"selectAll", true}}));
  EXPECT_EQ(distance->MeasuredWindow(), nullptr);
  EXPECT_EQ(distance->Hook(), nullptr);
  editor->ActivateWindow(window);
  // The list was not cleared in between, so it holds the first group and the new withdrawal after
  // it.
  EXPECT_EQ(switches.calls, (Calls{{"box", true}, {"select", true}, {"selectAll", true},
                                   {"box", false}, {"select", false}, {"selectAll", false}}));
  EXPECT_EQ(distance->MeasuredWindow(), window);
  EXPECT_NE(distance->Hook(), nullptr);
}

TEST_F(MeasurementTest, EscapeOrAnotherToolEndsMeasuring) {
  tools->SetCurrent(MeasurementToolType::Distance);
  PressAt({1, 0, 0});
  // One press makes a segment of two points, which gives the clearing below something to clear.
  ASSERT_EQ(distance->Points().size(), 2u);
  // Escape switches the editor to the Move tool, and the extension ends measuring in answer to
  // that change.
  TapKey(VornEngine::KeyCode::Escape);
  EXPECT_EQ(editor->Tools()->Current(), QvCommon::RuntimeTool::Move);
  EXPECT_EQ(tools->Current(), MeasurementToolType::None);
  EXPECT_FALSE(Active(distance));
  EXPECT_TRUE(distance->Points().empty());
  // The marker is moved to a fixed parking place instead of staying where the pointer last was.
  EXPECT_EQ(distance->m_pointerRenderer->Transform()->Position(), MeasureTool::kParkedMarker);
  EXPECT_EQ(std::get<1>(switches.calls.back()), true) << "selection given back";

  tools->SetCurrent(MeasurementToolType::Angle);
  // Here the editor's tool is changed directly, without a key, and the result has to be the same.
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Scale);
  EXPECT_EQ(tools->Current(), MeasurementToolType::None);
  EXPECT_FALSE(Active(angle));
}

// ---- Drawing ----

TEST_F(MeasurementTest, TheTextIsDrawnByTheToolsOwnBufferAfterImageEffects) {
  tools->SetCurrent(MeasurementToolType::Distance);
  PressAt({0, 0, 0});
  MoveTo({3, 4, 0});
  ASSERT_EQ(distanceText->Text(), "5.00\n\n");
  QvCommon::QvECamera* hook = distance->Hook();
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->SceneObject(), camera->SceneObject());
  EXPECT_EQ(hook->Event(), VornEngine::CameraEvent::AfterImageEffects);
  auto* textRenderer = distanceText->GetComponent<VornEngine::MeshRenderer>();
  ASSERT_NE(textRenderer, nullptr);
  // The renderer is switched off so the camera does not draw the text a second time in its normal
  // pass; the command buffer can still draw it.
  EXPECT_FALSE(textRenderer->Enabled()) << "drawn by the buffer only, on top of the scene";
  int draws = 0;
  // Other kinds of command may be in the buffer and are passed over. Among the renderer draws
  // there must be exactly one, for this text with its own material.
  for (const auto& command : hook->CommandBuffer()->Commands()) {
    if (const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawRendererCommand>(&command)) {
      EXPECT_EQ(draw->renderer.Get(), textRenderer);
      EXPECT_EQ(draw->material.Get(), textRenderer->SharedMaterial());
      ++draws;
    }
  }
  EXPECT_EQ(draws, 1);
  EXPECT_TRUE(distanceText->Enabled()) << "shown in an active Scene window";
  // The text takes the camera's direction, so it is read flat from any view.
  EXPECT_EQ(distanceText->Transform()->Forward(), camera->Transform()->Forward());
  // The size follows the screen scale at the text's position, so the text looks equally large near
  // and far: a scale of 10 gives 14, a scale of 5 gives 7.
  EXPECT_FLOAT_EQ(distanceText->FontSize(),
                  QvHandles::HandrelComponent::GetScreenScale(distanceText->Transform()->Position(), *camera) / 10 * 14);

  const int allScenes = editor->CameraLayerSettings().AllScenesLayer;
  // The casts bring three different pointer types to one common base, which the list needs.
  for (const VornEngine::Component* part : {static_cast<VornEngine::Component*>(distance->m_pointerRenderer.Get()),
                                            static_cast<VornEngine::Component*>(distance->m_renderer->LineRenderer()),
                                            static_cast<VornEngine::Component*>(distance->m_renderer->PointRenderer())}) {
    EXPECT_EQ(part->SceneObject()->Layer(), allScenes) << part->SceneObject()->Name() << " is seen in every scene view";
  }
}

TEST_F(MeasurementTest, ACameraDestroyedFirstLeavesTheToolNothingToDetach) {
  tools->SetCurrent(MeasurementToolType::Angle);
  Tick();
  ASSERT_NE(angle->Hook(), nullptr);
  // Immediate destruction leaves no frame in which the tool could detach itself. Its Hook must
  // read as null at once, and the extension's own cleanup afterwards must cope with that.
  VornEngine::Object::DestroyImmediate(camera->SceneObject());
  EXPECT_EQ(angle->Hook(), nullptr);
  VornEngine::Object::DestroyImmediate(tools->SceneObject());
  Tick();
}

// ---- Toolbar ----

class MeasurementToolsUITest : public MeasurementTest {
 protected:
  void SetUp() override {
    MeasurementTest::SetUp();
    distanceToggle = Toggle("Distance");
    angleToggle = Toggle("Angle");
    VornEngine::SceneObject* bar = VornEngine::SceneObject::Create("Toolbar");
    // The toolbar stays inactive until both toggles are assigned, because its first frame adds the
    // listeners and skips a toggle that is missing.
    bar->SetActive(false);
    ui = bar->AddComponent<MeasurementToolsUI>();
    ui->m_toggleDistance = distanceToggle;
    ui->m_toggleAngle = angleToggle;
    bar->SetActive(true);
    Tick();
  }
  static VornEngine::UI::Toggle* Toggle(const char* name) {
    auto* toggle = VornEngine::SceneObject::Create(name)->AddComponent<VornEngine::UI::Toggle>();
    // Starts the toggle off without raising an event, so the first switch on is a real change.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
  }
  std::tuple<bool, bool> Toggles() const { return {distanceToggle->IsOn(), angleToggle->IsOn()}; }

  VornEngine::UI::Toggle* distanceToggle = nullptr;
  VornEngine::UI::Toggle* angleToggle = nullptr;
  MeasurementToolsUI* ui = nullptr;
};

TEST_F(MeasurementToolsUITest, TogglesSetTheToolAndFollowItsChangesWithoutCallingBack) {
  int raised = 0;
  auto counted = tools->ToolChanged().Subscribe([&] { ++raised; });
  distanceToggle->SetIsOn(true);
  EXPECT_EQ(tools->Current(), MeasurementToolType::Distance);
  // The toggles share no group here, so it is the toolbar that switches the distance toggle off.
  // If that reached its listener, measuring would end and the event count would go beyond 2.
  angleToggle->SetIsOn(true);
  EXPECT_EQ(tools->Current(), MeasurementToolType::Angle);
  EXPECT_EQ(Toggles(), std::make_tuple(false, true)) << "one tool shows on";
  EXPECT_EQ(raised, 2) << "setting the other toggle did not call back";
  angleToggle->SetIsOn(false);
  EXPECT_EQ(tools->Current(), MeasurementToolType::None);
  EXPECT_EQ(raised, 3);

  // The change comes from code this time, so the toggles can only have followed the event.
  tools->SetCurrent(MeasurementToolType::Distance);
  EXPECT_EQ(Toggles(), std::make_tuple(true, false));
  TapKey(VornEngine::KeyCode::Escape);
  EXPECT_EQ(Toggles(), std::make_tuple(false, false));
  EXPECT_EQ(tools->Current(), MeasurementToolType::None);
}

// A service whose end of measuring fails, and that announces a change when asked to.
class FailingTools : public IMeasurementTools {
 public:
  MeasurementToolsEventHandler& ToolChanged() override { return changed; }
  MeasurementToolType Current() const override { return current; }
  void SetCurrent(MeasurementToolType value) override {
    // The throw comes before the value is stored or the event raised, so current stays at Distance
    // after a refused end.
    if (value == MeasurementToolType::None) throw std::runtime_error("refused");
    current = value;
    changed.Raise();
  }
  MeasurementToolsEventHandler changed;
  MeasurementToolType current = MeasurementToolType::None;
};

TEST_F(MeasurementToolsUITest, AFailedEndOfMeasuringStillLetsTheTogglesFollow) {
  FailingTools failing;
  // Registered before the new toolbar's first frame, which looks the service up. An explicit
  // registration is preferred to the extension, and the toolbar from SetUp keeps the service it
  // already found.
  QvCommon::IOC::Register<IMeasurementTools>(&failing);
  VornEngine::SceneObject* bar = VornEngine::SceneObject::Create("OtherToolbar");
  bar->SetActive(false);
  auto* other = bar->AddComponent<MeasurementToolsUI>();
  VornEngine::UI::Toggle* toggle = Toggle("OtherDistance");
  other->m_toggleDistance = toggle;
  bar->SetActive(true);
  Tick();
  toggle->SetIsOn(true);
  // Switching off calls EndMeasuring, which mutes change handling and then meets the exception.
  // The engine logs it, so the test carries on.
  toggle->SetIsOn(false);
  ExpectLog(VornEngine::LogType::Exception, "refused");
  // The value is written directly, since the toggle is already off and only the event should
  // switch it on again.
  failing.current = MeasurementToolType::Distance;
  failing.changed.Raise();
  EXPECT_TRUE(toggle->IsOn()) << "change handling was restored after the throw";
  // The service is a local object, so it must leave the container before the test returns.
  QvCommon::IOC::Unregister<IMeasurementTools>(&failing);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Tests
