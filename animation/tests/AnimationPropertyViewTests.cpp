// A property row: which editor a value gets, edits bracketed by begin and end, dragging, and a destroyed component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "animation/AnimationPropertyView.h"
#include "animation/RuntimeAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::SceneObject;

// Exercises one property row from the item it is given to the value written on the component. The
// fixture assembles the row by hand from a label, an input field, a toggle and a drag field, and
// activates it only once they are wired. A test then binds an item with SetItem, acts on a control
// as a user would, and checks both the component's value and the order of the events the item
// raised. Watch collects those events in one string, so a missing, extra or misplaced event shows
// up as a different string.
class AnimationPropertyViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animated = SceneObject::Create("Animated");
    animation = animated->AddComponent<RuntimeAnimation>();
    SceneObject* row = SceneObject::Create("Row");
    // The row stays inactive while it is put together, so the view does not awake before its
    // control fields are set.
    row->SetActive(false);
    view = row->AddComponent<AnimationPropertyView>();
    view->m_label = Child(row, "Label")->AddComponent<VornEngine::UI::Text>();
    SceneObject* inputGroup = Child(row, "Input Group");
    view->m_inputField = Child(inputGroup, "Input")->AddComponent<VornEngine::UI::InputField>();
    view->m_toggle = Child(row, "Toggle")->AddComponent<VornEngine::UI::Toggle>();
    view->m_dragField = Child(inputGroup, "Drag")->AddComponent<DragField>();
    // The drag field shares the input field with the view, so dragging and typing act on the same
    // control.
    view->m_dragField->Field = view->m_inputField;
    row->SetActive(true);
    // One frame runs before the test body, so start-up work that waits for a frame is done.
    Tick();
  }
  static SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name);
    child->Transform()->SetParent(parent->Transform(), false);
    return child;
  }
  // The position's x, as the tree shows a compound value's field.
  std::shared_ptr<RuntimeAnimationProperty> PositionX() {
    // The compound is kept in the fixture because only its first child is returned, and a child
    // reaches its parent through a weak pointer. As a local it would be gone on return, and the
    // label could not name it.
    position = std::make_shared<RuntimeAnimationProperty>();
    position->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    position->PropertyName = "localPosition";
    position->PropertyDisplayName = "Position";
    position->AnimationPropertyName = "m_LocalPosition";
    position->Component = Reflection::Value(animated->Transform());
    EXPECT_TRUE(position->TryToCreateChildren());
    return position->Children->front();
  }
  std::shared_ptr<RuntimeAnimationProperty> Loop() {
    auto loop = std::make_shared<RuntimeAnimationProperty>();
    loop->ComponentTypeName = "Arbelt.QvCommon.RuntimeAnimation,Arbelt.QvCommon";
    loop->ComponentDisplayName = "Runtime Animation";
    loop->PropertyName = "Loop";
    loop->PropertyDisplayName = "Loop";
    loop->Component = Reflection::Value(animation);
    return loop;
  }
  // The edits the row raised, in order: 'b' begin, 'c' change, 'e' end.
  std::string Watch(RuntimeAnimationProperty& item) {
    // The handlers append to the fixture's string, so the order across the three events is kept.
    // Call this after SetItem and once per item, since a second call would log each event twice.
    item.BeginEdit.Subscribe(std::function<void(RuntimeAnimationProperty*)>([this](auto*) { edits += 'b'; }));
    item.ValueChanged.Subscribe(
        std::function<void(RuntimeAnimationProperty*, const Reflection::Value&, const Reflection::Value&)>(
            [this](auto*, const auto&, const auto&) { edits += 'c'; }));
    item.EndEdit.Subscribe(std::function<void(RuntimeAnimationProperty*)>([this](auto*) { edits += 'e'; }));
    // This is a copy of the log at this moment; later events appear only in the fixture's own
    // string.
    return edits;
  }
  // Visibility is read from the whole hierarchy, so an editor counts as hidden too when one of its
  // parents was switched off.
  bool InputShown() const { return view->m_inputField->SceneObject()->ActiveInHierarchy(); }
  bool ToggleShown() const { return view->m_toggle->SceneObject()->ActiveInHierarchy(); }

  SceneObject* animated = nullptr;
  RuntimeAnimation* animation = nullptr;
  AnimationPropertyView* view = nullptr;
  std::shared_ptr<RuntimeAnimationProperty> position;
  std::string edits;
};

TEST_F(AnimationPropertyViewTest, ANumberGetsATextFieldAndABooleanACheckBox) {
  animated->Transform()->SetLocalPosition({1.5f, 0, 0});
  view->SetItem(PositionX());
  EXPECT_TRUE(InputShown());
  EXPECT_FALSE(ToggleShown());
  EXPECT_EQ(view->m_inputField->Text(), "1.5");
  EXPECT_EQ(view->m_inputField->GetContentType(), VornEngine::UI::InputField::ContentType::DecimalNumber);
  // A float moves by a tenth for each unit of drag.
  EXPECT_FLOAT_EQ(view->m_dragField->IncrementFactor, 0.1f);
  // A child's label joins the compound's display name and its own field, while a top-level
  // property such as the loop below is labelled with its component's name.
  EXPECT_EQ(view->m_label->GetText(), "Position : x");

  // The same view is bound again without being rebuilt, so the text field of the previous item has
  // to be hidden as well as the toggle shown.
  view->SetItem(Loop());
  EXPECT_FALSE(InputShown());
  EXPECT_TRUE(ToggleShown());
  EXPECT_TRUE(view->m_toggle->IsOn());
  EXPECT_EQ(view->m_label->GetText(), "Runtime Animation : Loop");
  view->m_toggle->SetIsOn(false);
  // Changing the toggle writes straight through to the component; no separate commit is needed.
  EXPECT_FALSE(animation->Loop());

  auto placeholder = std::make_shared<RuntimeAnimationProperty>();
  // The marker in the type name is what makes this item a placeholder. It has no component or
  // value, so neither editor may appear.
  placeholder->ComponentTypeName = RuntimeAnimationProperty::k_SpecialAddButton;
  view->SetItem(placeholder);
  EXPECT_FALSE(InputShown());
  EXPECT_FALSE(ToggleShown());
}

TEST_F(AnimationPropertyViewTest, EditsAreBracketedAndRaiseAChangeOnlyWhenTheValueChanges) {
  animated->Transform()->SetLocalPosition({2, 0, 0});
  const auto x = PositionX();
  view->SetItem(x);
  Watch(*x);
  view->m_inputField->OnEndEdit().Invoke("2");
  // Committing the value already there, 2, opens and closes an edit but raises no change.
  EXPECT_EQ(edits, "be");
  view->m_inputField->OnEndEdit().Invoke("3");
  // Going from 2 to 3 adds "bce" to the earlier "be": the change comes between begin and end.
  EXPECT_EQ(edits, "bebce");
  EXPECT_FLOAT_EQ(animated->Transform()->LocalPosition().x, 3);
  view->m_inputField->OnEndEdit().Invoke("not a number");
  // Text that does not parse still closes the edit it opened, and the component keeps its 3.
  EXPECT_EQ(edits, "bebcebe");
  EXPECT_FLOAT_EQ(animated->Transform()->LocalPosition().x, 3);
}

TEST_F(AnimationPropertyViewTest, DraggingChangesAFloatByTenthsEveryFrame) {
  const auto x = PositionX();
  view->SetItem(x);
  Watch(*x);
  // The drag events are raised directly, with no pointer input, and each Step stands for the
  // movement of one frame.
  view->m_dragField->BeginDrag().Raise();
  view->m_dragField->Step(2);
  Tick();
  // Two units at 0.1 each take x from 0 to 0.2. The value is checked after the frame, when the row
  // has picked up the drag.
  EXPECT_FLOAT_EQ(animated->Transform()->LocalPosition().x, 0.2f);
  view->m_dragField->Step(1);
  Tick();
  // The second step adds 0.1 to the 0.2 already reached, so steps accumulate and are not measured
  // from the start of the drag.
  EXPECT_FLOAT_EQ(animated->Transform()->LocalPosition().x, 0.3f);
  view->m_dragField->EndDrag().Raise();
  // The whole drag is a single edit: one begin, a change for each of the two moving frames, and
  // one end.
  EXPECT_EQ(edits, "bcce");
}

TEST_F(AnimationPropertyViewTest, ADestroyedComponentHidesTheEditorsAndTakesNoEdits) {
  const auto x = PositionX();
  view->SetItem(x);
  Watch(*x);
  VornEngine::Object::Destroy(animated);
  Tick();  // destruction takes effect at the end of the frame
  // Half a second of real time passes before the next frame, so that the row has had time to
  // notice the loss when it is checked.
  AdvanceRealTime(0.5);
  Tick();
  EXPECT_FALSE(InputShown());
  view->m_inputField->OnEndEdit().Invoke("4");
  // Even the begin and end events are absent, unlike the unparsable text above, so a dead target
  // opens no edit at all.
  EXPECT_EQ(edits, "");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
