/*
 * Runs three property editors, a toggle, a slider with a text field and a drop-down, against one
 * plain Sample object. A test makes the row and its controls with Make, wires them together, and
 * then calls Bind, which initialises the editor and runs a frame. After that it works the control
 * and checks the sample and, for the toggle and the slider, the undo stack. The controls must be
 * wired before Bind, since that is where the editor first runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "inspector/BoolEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/RangeEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

// The values run against the order of declaration, so a list in declared order and a list in value
// order cannot be confused.
enum class Shade { Dark = 2, Light = 0, Mid = 1 };

// Starts as false, 0 and Light, the values undo has to return to. The setters announce nothing, so
// an editor learns of a change made behind it by reading again.
class Sample {
 public:
  bool on() const { return m_on; }
  void SetOn(bool value) { m_on = value; }
  float amount() const { return m_amount; }
  void SetAmount(float value) { m_amount = value; }
  Shade shade() const { return m_shade; }
  void SetShade(Shade value) { m_shade = value; }

 private:
  bool m_on = false;
  float m_amount = 0;
  Shade m_shade = Shade::Light;
};

class PropertyEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Inspector");
    // Declared out of value order: the drop-down lists by value.
    module.Enum<Shade>("Tests.Inspector", "Shade", {{"Dark", Shade::Dark}, {"Light", Shade::Light}, {"Mid", Shade::Mid}});
    module.Class<Sample>("Tests.Inspector", "Sample")
        .Property("on", &Sample::on, &Sample::SetOn)
        .Property("amount", &Sample::amount, &Sample::SetAmount)
        .Property("shade", &Sample::shade, &Sample::SetShade);
    undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  }
  // Puts the component on a root object of its own and runs no frame, which leaves time to assign
  // inputs and ranges before Bind.
  template <class T>
  static T* Make(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<T>();
  }
  void Bind(PropertyEditor* editor, const Reflection::DataMemberInfo& member) {
    const Reflection::Value target(sample);
    editor->Init(target, target, &member);
    Tick();
  }

  std::shared_ptr<Sample> sample = std::make_shared<Sample>();
  QvCommon::IRuntimeUndo* undo = nullptr;
};

TEST_F(PropertyEditorTest, AToggleClickIsOneUndoStep) {
  auto* editor = Make<BoolEditor>("Row");
  editor->m_input = Make<VornEngine::UI::Toggle>("Toggle");
  Bind(editor, Reflection::Registry::Member(&Sample::on));
  editor->m_input->SetIsOn(true);
  EXPECT_TRUE(sample->on());
  // No end-edit event was raised: the click is a whole edit in itself and is already on the stack.
  undo->Undo();
  EXPECT_FALSE(sample->on());
  // The undo wrote to the sample, which raises no event, so the toggle catches up at the timed
  // re-read; ten frames of 0.05 s give it half a second.
  Tick(10, 0.05f);
  EXPECT_FALSE(editor->m_input->IsOn()) << "the re-read shows the undone value";
}

TEST_F(PropertyEditorTest, ASliderDragIsOneUndoStepAndValuesOutsideTheRangeAreIgnored) {
  auto* editor = Make<RangeEditor>("Row");
  editor->m_input = Make<VornEngine::UI::InputField>("Input");
  editor->m_slider = Make<SliderOverride>("Slider");
  // The range is set before Bind because the slider takes its limits over from the editor, as the
  // check of MaxValue shows.
  editor->Min = 0;
  editor->Max = 360;
  Bind(editor, Reflection::Registry::Member(&Sample::amount));
  EXPECT_EQ(editor->m_slider->MaxValue(), 360.0f);
  for (float step : {10.0f, 20.0f, 30.0f}) editor->m_slider->SetValue(step);
  // 400 lies above the maximum of 360. It is dropped, not clamped, so the amount stays at the last
  // slider step, 30.
  editor->m_input->SetText("400");
  EXPECT_EQ(sample->amount(), 30.0f);
  editor->m_slider->onEndEdit().Invoke();
  // The steps 10, 20 and 30 belong to one drag that ends with the slider's own end-edit event, so
  // one undo returns to 0 and not to 20.
  undo->Undo();
  EXPECT_EQ(sample->amount(), 0.0f);
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(PropertyEditorTest, AnEnumerationListsItsNamesInValueOrder) {
  auto* editor = Make<EnumEditor>("Row");
  editor->m_input = Make<VornEngine::UI::Dropdown>("DropDown");
  Bind(editor, Reflection::Registry::Member(&Sample::shade));
  std::vector<std::string> names;
  for (const auto& option : editor->m_input->Options()) names.push_back(option.Text());
  EXPECT_EQ(names, (std::vector<std::string>{"Light", "Mid", "Dark"}));
  EXPECT_EQ(editor->m_input->Value(), 0);
  // The drop-down's value is a position in the list. Position 2 is Dark when sorted by value; in
  // declared order it would be Mid.
  editor->m_input->SetValue(2);
  EXPECT_EQ(sample->shade(), Shade::Dark);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
