/*
 * Drives the vector, quaternion and bounds editors through hand-built input fields bound to
 * reflected members of small test structs. Each fixture registers its struct in SetUp, because
 * Init needs the member's reflection info to reach the value inside each target. Text set on an
 * input field passes through the editor into the shared targets, which the tests then read
 * directly, so both the displayed text and the stored value are checked. Two of the tests also
 * step back through the undo service that IOC resolves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/BoundsEditor.h"
#include "inspector/QuaternionEditor.h"
#include "inspector/Vector3Editor.h"
#include "inspector/Vector4Editor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi {
namespace {

struct Placed {
  VornEngine::Vector3 position;
};

class VectorEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Vectors").Class<Placed>("Tests.Vectors", "Placed").Field("position", &Placed::position);
  }
  // The inputs are assigned before Tick, so whatever the component does in its first frame already
  // finds them in place.
  Vector3Editor* MakeEditor() {
    auto* editor = VornEngine::SceneObject::Create("Row")->AddComponent<Vector3Editor>();
    for (auto* field : {&editor->m_xInput, &editor->m_yInput, &editor->m_zInput})
      *field = VornEngine::SceneObject::Create("Field")->AddComponent<VornEngine::UI::InputField>();
    Tick();
    return editor;
  }
  static const Reflection::DataMemberInfo* Position() { return &Reflection::Registry::Member(&Placed::position); }
  // The pair agrees on y (2) and differs on x and z, so one Init covers both a common and a mixed
  // component.
  std::shared_ptr<Placed> first = std::make_shared<Placed>(Placed{{1, 2, 3}});
  std::shared_ptr<Placed> second = std::make_shared<Placed>(Placed{{4, 2, 6}});
};

TEST_F(VectorEditorTest, AComponentEditWritesOnlyThatComponentOnEveryTarget) {
  Vector3Editor* editor = MakeEditor();
  editor->Init(ObjectValues{Reflection::Value(first), Reflection::Value(second)}, Position(), {}, true);
  // A component whose targets disagree shows as empty text: x is 1 and 4, z is 3 and 6, while y is
  // 2 on both.
  EXPECT_EQ(editor->m_xInput->Text(), "");
  EXPECT_EQ(editor->m_yInput->Text(), "2");
  EXPECT_EQ(editor->m_zInput->Text(), "");
  editor->m_xInput->SetText("5");
  // The untouched z values stay 3 and 6, which shows the new x is merged into each target's own
  // vector instead of one whole vector being copied to both.
  EXPECT_EQ(first->position, VornEngine::Vector3(5, 2, 3));
  EXPECT_EQ(second->position, VornEngine::Vector3(5, 2, 6));
  // Editing is ended before the undo. One Undo call then takes x from 5 back to 1 and 4, so both
  // targets' writes form a single step.
  editor->m_xInput->OnEndEdit().Invoke("5");
  QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo()->Undo();
  EXPECT_EQ(first->position, VornEngine::Vector3(1, 2, 3));
  EXPECT_EQ(second->position, VornEngine::Vector3(4, 2, 6));
}

TEST_F(VectorEditorTest, ImperialShowsEachComponentInFeet) {
  // The double lives on the stack and is registered by address, so it has to be unregistered
  // before the test returns. The EXPECT checks in between carry on after a failure and do not skip
  // that.
  Tavrin::Testing::SettingsComponentDouble settings;
  settings.system = QvCommon::SystemOfMeasurement::Imperial;
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  Vector3Editor* editor = MakeEditor();
  editor->SetConvertUnits(true);
  first->position = {1, 0, 0};
  editor->Init(ObjectValues{Reflection::Value(first)}, Position(), {}, true);
  // One metre is 1 / 0.3048 = 3.28084 feet, shown with four decimals.
  EXPECT_EQ(editor->m_xInput->Text(), "3.2808");
  editor->m_yInput->SetText("10");
  // The way back multiplies: 10 typed as feet is stored as 3.048 metres.
  EXPECT_EQ(first->position.y, 10 * 0.3048f);
  QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
}

TEST_F(VectorEditorTest, InteractableStates) {
  Vector3Editor* editor = MakeEditor();
  auto* handle = VornEngine::SceneObject::Create("Handle")->AddComponent<DragField>();
  // The handles are in x, y, z order, so only y has one here; the null entries show that a
  // component may go without.
  editor->m_dragFields = {nullptr, handle, nullptr};
  EXPECT_EQ(editor->IsInteractable(), true);
  editor->SetIsYInteractable(false);
  EXPECT_EQ(editor->IsInteractable(), std::nullopt) << "the fields differ";
  EXPECT_FALSE(handle->Enabled()) << "the component's drag handle follows";
  editor->SetIsInteractable(std::nullopt);
  EXPECT_FALSE(editor->IsYInteractable()) << "writing none does nothing";
  // A definite value reaches every component, so y and its handle come back although only y had
  // been switched off.
  editor->SetIsInteractable(true);
  EXPECT_TRUE(editor->IsYInteractable());
  EXPECT_TRUE(handle->Enabled());
}

}  // namespace
}  // namespace Arbelt::DaRevadi

namespace Arbelt::DaRevadi {
namespace {

struct Turned {
  VornEngine::Quaternion rotation{0, 0, 0, 1};
  VornEngine::Vector4 tint;
};

class FourFloatEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Vectors")
        .Class<Turned>("Tests.Vectors", "Turned")
        .Field("rotation", &Turned::rotation)
        .Field("tint", &Turned::tint);
  }
  // Serves any editor type with these four inputs and an expander. Passing false leaves the toggle
  // unassigned, the case the last expander test needs.
  template <class E>
  E* MakeEditor(bool withToggle = true) {
    auto* editor = VornEngine::SceneObject::Create("Row")->AddComponent<E>();
    for (auto* field : {&editor->m_xInput, &editor->m_yInput, &editor->m_zInput, &editor->m_wInput})
      *field = VornEngine::SceneObject::Create("Field")->AddComponent<VornEngine::UI::InputField>();
    if (withToggle)
      editor->m_expanderToggle = VornEngine::SceneObject::Create("Expand")->AddComponent<VornEngine::UI::Toggle>();
    editor->m_expander = VornEngine::SceneObject::Create("Lines")->AddComponent<VornEngine::UI::RectTransform>();
    Tick();
    return editor;
  }
  std::shared_ptr<Turned> turned = std::make_shared<Turned>();
};

TEST_F(FourFloatEditorTest, AQuaternionShowsItsRawComponents) {
  auto* editor = MakeEditor<QuaternionEditor>();
  editor->Init(ObjectValues{Reflection::Value(turned)}, &Reflection::Registry::Member(&Turned::rotation), {}, true);
  EXPECT_EQ(editor->m_xInput->Text(), "0");
  EXPECT_EQ(editor->m_wInput->Text(), "1");
  // Starting from (0, 0, 0, 1), z = 0.5 gives a length of about 1.118; w staying at 1 proves the
  // editor does not rescale the rest.
  editor->m_zInput->SetText("0.5");
  EXPECT_EQ(turned->rotation.z, 0.5f);
  EXPECT_EQ(turned->rotation.w, 1.0f) << "no normalising, no angles";
}

TEST_F(FourFloatEditorTest, TheExpanderShowsTheLinesAndItsStateSurvivesARestart) {
  auto* editor = MakeEditor<Vector4Editor>();
  // Reads the active flag of the lines' own object, so the checks see the toggle's effect and not
  // just its state.
  auto shown = [](Vector4Editor* e) { return e->m_expander->SceneObject()->ActiveSelf(); };
  editor->Init(ObjectValues{Reflection::Value(turned)}, &Reflection::Registry::Member(&Turned::tint), {}, true);
  EXPECT_FALSE(editor->m_expanderToggle->IsOn());
  EXPECT_FALSE(shown(editor)) << "collapsed by default";
  editor->m_expanderToggle->SetIsOn(true);
  EXPECT_TRUE(shown(editor));
  // The editor built after the restart is a new component, so its expanded state can't come from
  // the old one's fields. The target is owned by the fixture and is used again.
  RestartEngine();
  auto* again = MakeEditor<Vector4Editor>();
  again->Init(ObjectValues{Reflection::Value(turned)}, &Reflection::Registry::Member(&Turned::tint), {}, true);
  EXPECT_TRUE(again->m_expanderToggle->IsOn());
  EXPECT_TRUE(shown(again));
  again->m_expanderToggle->SetIsOn(false);
  EXPECT_FALSE(shown(again));

  auto* untoggled = MakeEditor<Vector4Editor>(false);
  // The lines are hidden first, so the check passes only if Init itself shows them.
  untoggled->m_expander->SceneObject()->SetActive(false);
  untoggled->Init(ObjectValues{Reflection::Value(turned)}, &Reflection::Registry::Member(&Turned::tint), {}, true);
  EXPECT_TRUE(shown(untoggled)) << "without a toggle the lines always show";
}

}  // namespace
}  // namespace Arbelt::DaRevadi

namespace Arbelt::DaRevadi {
namespace {

struct Boxed {
  VornEngine::Bounds bounds;
};

class BoundsEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Vectors").Class<Boxed>("Tests.Vectors", "Boxed").Field("bounds", &Boxed::bounds);
  }
  // Does not tick: the test first hands both parts to the bounds editor and then ticks once for
  // all three. The label is needed because the captions are checked on it.
  static Vector3Editor* MakePart(const char* name) {
    auto* part = VornEngine::SceneObject::Create(name)->AddComponent<Vector3Editor>();
    part->Label = VornEngine::SceneObject::Create("Label")->AddComponent<VornEngine::UI::Text>();
    for (auto* field : {&part->m_xInput, &part->m_yInput, &part->m_zInput})
      *field = VornEngine::SceneObject::Create("Field")->AddComponent<VornEngine::UI::InputField>();
    return part;
  }
};

TEST_F(BoundsEditorTest, EachAccessorWriteIsAnEditOfTheRealTarget) {
  auto* editor = VornEngine::SceneObject::Create("Row")->AddComponent<BoundsEditor>();
  editor->m_center = MakePart("Center");
  editor->m_extents = MakePart("Extents");
  Tick();
  // The second triple is the full size, not the extents, which is why the extents field reads 0.5.
  auto first = std::make_shared<Boxed>(Boxed{{{1, 2, 3}, {1, 1, 1}}});
  auto second = std::make_shared<Boxed>(Boxed{{{4, 2, 6}, {1, 1, 1}}});
  editor->Init(ObjectValues{Reflection::Value(first), Reflection::Value(second)},
               &Reflection::Registry::Member(&Boxed::bounds), {}, true);
  EXPECT_EQ(editor->m_center->Label->GetText(), "Center");
  EXPECT_EQ(editor->m_extents->Label->GetText(), "Extents");
  EXPECT_EQ(editor->m_center->m_xInput->Text(), "");
  EXPECT_EQ(editor->m_center->m_yInput->Text(), "2");
  EXPECT_EQ(editor->m_extents->m_xInput->Text(), "0.5") << "the extents of a size of 1";

  editor->m_center->m_xInput->SetText("5");
  EXPECT_EQ(first->bounds.center, VornEngine::Vector3(5, 2, 3));
  EXPECT_EQ(second->bounds.center, VornEngine::Vector3(5, 2, 6));
  // Undo runs newest first: the first call returns the second target's x from 5 to 4 and leaves
  // the first at 5, and the next call returns that one to 1.
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  undo->Undo();
  EXPECT_EQ(second->bounds.center.x, 4.0f) << "the second target's write was a step of its own";
  EXPECT_EQ(first->bounds.center.x, 5.0f);
  undo->Undo();
  EXPECT_EQ(first->bounds.center.x, 1.0f);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
