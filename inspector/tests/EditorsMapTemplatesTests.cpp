/*
 * Drives the editors map's row templates the way an inspector would: look a row up by type,
 * instantiate it, bind it to a member of a shared Sample, work its controls and read the target
 * back. The fixture registers Sample and its enum in the reflection registry, then creates the map
 * that the lookups go through. A table of RowCase entries feeds one loop that runs the same
 * sequence for each row kind, ending with an undo and a reset of the sample. Two further tests
 * cover the section heading with the object and method slots, and the expander and indent of the
 * four-float row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "inspector/BoolEditor.h"
#include "inspector/BoolFloat.h"
#include "inspector/BoolFloatEditor.h"
#include "inspector/BoundsEditor.h"
#include "inspector/EditorsMap.h"
#include "inspector/EnumEditor.h"
#include "inspector/FlagsEditor.h"
#include "inspector/HeaderLabel.h"
#include "inspector/HeaderText.h"
#include "inspector/LayerMaskEditor.h"
#include "inspector/LayersEditor.h"
#include "inspector/OptionsEditor.h"
#include "inspector/ColorEditor.h"
#include "inspector/QuaternionEditor.h"
#include "inspector/Range.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "inspector/RangeOptions.h"
#include "inspector/StringEditor.h"
#include "inspector/Vector2Editor.h"
#include "inspector/Vector3Editor.h"
#include "inspector/Vector4Editor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

// The values 2 and 5 differ from the list positions 0 and 1. Picking position 1 must store Gloss,
// so an editor that wrote the position itself would fail.
enum class TemplateFinish { Matte = 2, Gloss = 5 };

// One field for each kind of value a row can edit. Some fields serve several rows: size is edited
// by the float, range and bool-float rows, and count by the int, range int, options and flags
// rows. The starting values must not satisfy a case's edited check, or the check after the undo
// would fail.
struct Sample {
  bool on = false;
  TemplateFinish finish = TemplateFinish::Matte;
  int count = 0;
  float size = 0;
  VornEngine::Vector2 v2;
  VornEngine::Vector3 v3;
  VornEngine::Vector4 v4;
  // Starts as the identity, so the quaternion case can tell that typing 0.5 into x leaves w at 1.
  VornEngine::Quaternion turn{0, 0, 0, 1};
  VornEngine::Color tint{1, 1, 1, 1};
  VornEngine::Bounds bounds;
  HeaderText header;
  VornEngine::LayerMask layers;
  std::string name;
};

// The types are registered before the map is created, and the member lookups in the cases rely on
// the fields named here.
class EditorsMapTemplatesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Templates");
    module.Enum<TemplateFinish>("Tests.Templates", "Finish", {{"Matte", TemplateFinish::Matte}, {"Gloss", TemplateFinish::Gloss}});
    module.Class<Sample>("Tests.Templates", "Sample")
        .Field("on", &Sample::on)
        .Field("finish", &Sample::finish)
        .Field("count", &Sample::count)
        .Field("size", &Sample::size)
        .Field("v2", &Sample::v2)
        .Field("v3", &Sample::v3)
        .Field("v4", &Sample::v4)
        .Field("turn", &Sample::turn)
        .Field("tint", &Sample::tint)
        .Field("bounds", &Sample::bounds)
        .Field("header", &Sample::header)
        .Field("layers", &Sample::layers)
        .Field("name", &Sample::name);
    map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  void TearDown() override {
    // The layers are static state that the first test replaces, so they are reset here and do not
    // carry over into the next test.
    LayersEditor::ResetForTests();
    EngineTest::TearDown();
  }
  template <class T>
  static const Reflection::TypeInfo& Type() {
    return Reflection::TypeOf<T>();
  }
  static bool IsInside(const VornEngine::Component* part, const VornEngine::SceneObject& root) {
    // Climbs from the part's own transform to the top of the hierarchy. A part on the root itself
    // counts as inside, and a null part skips the loop and gives false.
    for (const VornEngine::Transform* t = part ? part->SceneObject()->Transform() : nullptr; t; t = t->Parent())
      if (t->SceneObject() == &root) return true;
    return false;
  }

  EditorsMap* map = nullptr;
  // Held by shared pointer and handed to the editors as that pointer, so an edit made through a
  // row shows up in the object the test reads.
  std::shared_ptr<Sample> sample = std::make_shared<Sample>();
};

// What a row kind's template must do: the editor it carries, how the owner configures it, one edit through its
// controls, and whether the target shows that edit.
struct RowCase {
  const char* name;
  // The type the row is looked up by, which need not be the member's own: the "range" case looks
  // up Range but edits the float member size, and "flags" looks up RangeFlags but edits the int
  // count.
  const Reflection::TypeInfo& lookup;
  // Kept as a reference because Init receives its address.
  const Reflection::MemberInfo& member;
  std::function<bool(PropertyEditor&)> isExpectedEditor;
  // Runs on the fresh copy before Init, for settings the member does not supply, such as a
  // slider's maximum or the list of options.
  std::function<void(PropertyEditor&)> configure;
  std::function<void(PropertyEditor&)> edit;
  // Evaluated twice: it must be true after the edit and false again after the undo.
  std::function<bool(const Sample&)> edited;
};

template <class E>
E& As(PropertyEditor& editor) {
  // A reference cast throws std::bad_cast on the wrong type. The loop asserts isExpectedEditor
  // first, so the configure and edit callbacks can use this without a check.
  return dynamic_cast<E&>(editor);
}
template <class E>
std::function<bool(PropertyEditor&)> Is() {
  // The pointer form of the cast gives null instead of throwing, so a wrong editor is reported as
  // a failed assertion. A class derived from E passes too.
  return [](PropertyEditor& editor) { return dynamic_cast<E*>(&editor) != nullptr; };
}
void Nothing(PropertyEditor&) {}
// Mimics typing into a field and leaving it. Setting the text is not the whole gesture: the
// end-edit event is raised by hand with the same text, and the loop then expects the editor to
// have stopped editing.
void Enter(VornEngine::UI::InputField* field, const std::string& text) {
  field->SetText(text);
  field->OnEndEdit().Invoke(text);
}

// The cases run one after another on the same sample, so their order must not matter. A failed
// ASSERT ends the whole test, while a failed EXPECT lets the remaining rows run.
TEST_F(EditorsMapTemplatesTest, EachFilledSlotGivesAWorkingEditorForItsRowKind) {
  auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
  // Water sits at list position 1 but has layer number 4. Selecting position 1 in the layer mask
  // case must therefore set bit 4, giving 16 and not 2.
  layers->Layers = {{"Default", 0}, {"Water", 4}};
  LayersEditor::ResetForTests(layers);
  // Switching that row on must then bring size to 0, which differs from -1, so its edited check is
  // false beforehand.
  sample->size = -1;  // the bool-float row starts switched off
  using Reflection::Registry;
  const RowCase cases[] = {
      {"bool", Type<bool>(), Registry::Member(&Sample::on), Is<BoolEditor>(), Nothing,
       [](PropertyEditor& e) { As<BoolEditor>(e).m_input->SetIsOn(true); }, [](const Sample& s) { return s.on; }},
      {"enum", Type<TemplateFinish>(), Registry::Member(&Sample::finish), Is<EnumEditor>(), Nothing,
       [](PropertyEditor& e) { As<EnumEditor>(e).m_input->SetValue(1); },
       [](const Sample& s) { return s.finish == TemplateFinish::Gloss; }},
      {"int", Type<int>(), Registry::Member(&Sample::count), Is<IntEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<IntEditor>(e).m_input.Get(), "7"); },
       [](const Sample& s) { return s.count == 7; }},
      {"float", Type<float>(), Registry::Member(&Sample::size), Is<FloatEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<FloatEditor>(e).m_input.Get(), "2.5"); },
       [](const Sample& s) { return s.size == 2.5f; }},
      {"range", Type<Range>(), Registry::Member(&Sample::size), Is<RangeEditor>(),
       [](PropertyEditor& e) { As<RangeEditor>(e).Max = 10; },
       [](PropertyEditor& e) {
         // The value 4 lies below the maximum of 10 set in configure. The end-edit event follows
         // because moving the slider alone leaves the gesture open.
         As<RangeEditor>(e).m_slider->SetValue(4);
         As<RangeEditor>(e).m_slider->onEndEdit().Invoke();
       },
       [](const Sample& s) { return s.size == 4; }},
      {"vector2", Type<VornEngine::Vector2>(), Registry::Member(&Sample::v2), Is<Vector2Editor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<Vector2Editor>(e).m_yInput.Get(), "3"); },
       [](const Sample& s) { return s.v2 == VornEngine::Vector2(0, 3); }},
      {"vector3", Type<VornEngine::Vector3>(), Registry::Member(&Sample::v3), Is<Vector3Editor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<Vector3Editor>(e).m_zInput.Get(), "3"); },
       [](const Sample& s) { return s.v3 == VornEngine::Vector3(0, 0, 3); }},
      {"vector4", Type<VornEngine::Vector4>(), Registry::Member(&Sample::v4), Is<Vector4Editor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<Vector4Editor>(e).m_wInput.Get(), "3"); },
       [](const Sample& s) { return s.v4.w == 3; }},
      {"quaternion", Type<VornEngine::Quaternion>(), Registry::Member(&Sample::turn), Is<QuaternionEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<QuaternionEditor>(e).m_xInput.Get(), "0.5"); },
       [](const Sample& s) { return s.turn.x == 0.5f && s.turn.w == 1; }},
      {"color", Type<VornEngine::Color>(), Registry::Member(&Sample::tint), Is<ColorEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<ColorEditor>(e).m_zInput.Get(), "0.25"); },
       [](const Sample& s) { return s.tint == VornEngine::Color(1, 1, 0.25f, 1); }},
      {"bounds", Type<VornEngine::Bounds>(), Registry::Member(&Sample::bounds), Is<BoundsEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<BoundsEditor>(e).m_extents->m_xInput.Get(), "2"); },
       [](const Sample& s) { return s.bounds.extents.x == 2; }},
      {"range int", Type<RangeInt>(), Registry::Member(&Sample::count), Is<RangeIntEditor>(),
       [](PropertyEditor& e) { As<RangeIntEditor>(e).SetMax(10); },
       [](PropertyEditor& e) {
         As<RangeIntEditor>(e).m_slider->SetValue(3);
         As<RangeIntEditor>(e).m_slider->onEndEdit().Invoke();
       },
       [](const Sample& s) { return s.count == 3; }},
      {"options", Type<RangeOptions>(), Registry::Member(&Sample::count), Is<OptionsEditor>(),
       [](PropertyEditor& e) {
         // The option values 5 and 9 differ from positions 0 and 1, so choosing position 1 has to
         // write 9.
         As<OptionsEditor>(e).SetOptions({{"Few", Reflection::Value(5)}, {"Many", Reflection::Value(9)}});
       },
       [](PropertyEditor& e) { As<OptionsEditor>(e).m_input->SetValue(1); },
       [](const Sample& s) { return s.count == 9; }},
      {"flags", Type<RangeFlags>(), Registry::Member(&Sample::count), Is<FlagsIntEditor>(),
       [](PropertyEditor& e) {
         // Here the option values are bit numbers, not masks: High carries 3, so selecting it must
         // store 1 << 3, which is 8.
         As<FlagsIntEditor>(e).SetOptions({{"Low", Reflection::Value(0)}, {"High", Reflection::Value(3)}});
       },
       [](PropertyEditor& e) {
         // The selection is changed silently first and the event raised afterwards, so the editor
         // hears of one selection, with the list already in its new state.
         As<FlagsIntEditor>(e).m_input->SelectWithoutNotify({1});
         As<FlagsIntEditor>(e).m_input->onSelected.Raise(1);
       },
       [](const Sample& s) { return s.count == 8; }},
      {"layer mask", Type<VornEngine::LayerMask>(), Registry::Member(&Sample::layers), Is<LayerMaskEditor>(), Nothing,
       [](PropertyEditor& e) {
         // Position 1 is Water from the layers set at the top of the test, hence the expected mask
         // 1 << 4.
         As<LayerMaskEditor>(e).m_input->SelectWithoutNotify({1});
         As<LayerMaskEditor>(e).m_input->onSelected.Raise(1);
       },
       [](const Sample& s) { return s.layers.value == 1 << 4; }},
      {"string", Type<std::string>(), Registry::Member(&Sample::name), Is<StringEditor>(), Nothing,
       [](PropertyEditor& e) { Enter(As<StringEditor>(e).m_input.Get(), "Lid"); },
       [](const Sample& s) { return s.name == "Lid"; }},
      {"bool float", Type<BoolFloat>(), Registry::Member(&Sample::size), Is<BoolFloatEditor>(), Nothing,
       [](PropertyEditor& e) { As<BoolFloatEditor>(e).m_toggle->SetIsOn(true); },
       [](const Sample& s) { return s.size == 0; }},
  };
  // The undo service is resolved once, and the rows are expected to record their edits on it.
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const VornEngine::SceneObject* found = map->GetPropertyEditor(c.lookup, false);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(map->IsPropertyEditorEnabled(c.lookup, false));
    // The lookup hands out the template itself, which later lookups share, so the test works on a
    // copy.
    VornEngine::SceneObject* row = VornEngine::Object::Instantiate(found);
    auto* editor = row->GetComponent<PropertyEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(c.isExpectedEditor(*editor));
    EXPECT_TRUE(IsInside(editor->Label.Get(), *row)) << "the copy's parts are its own, not the template's";
    c.configure(*editor);
    Tick();
    editor->Init(ObjectValues{Reflection::Value(sample)}, &c.member, std::string("Row"), true);
    EXPECT_EQ(editor->Label->GetText(), "Row");
    // Taken after Init and before the edit. Writing it back at the end gives the next case the
    // same starting values even if this one's undo failed.
    const Sample before = *sample;
    c.edit(*editor);
    EXPECT_TRUE(c.edited(*sample));
    EXPECT_FALSE(editor->IsEditing()) << "the gesture is closed";
    // For the float row this takes size from 2.5 back to -1. If one gesture were stored as several
    // steps, a single call might not reach the old value.
    undo->Undo();
    EXPECT_FALSE(c.edited(*sample)) << "one undo step takes the edit back";
    *sample = before;
    // The row is destroyed at once, so an editor from an earlier case is not left bound to the
    // sample while the next one edits it.
    VornEngine::Object::DestroyImmediate(row);
  }
}

// A heading has no value to edit, so the check is that its label shows the text given to Init. The
// two other slots are only looked up.
TEST_F(EditorsMapTemplatesTest, ASectionHeadingShowsItsTextAndTheObjectAndMethodSlotsAreFilled) {
  VornEngine::SceneObject* row = VornEngine::Object::Instantiate(map->GetPropertyEditor(Type<HeaderText>(), false));
  auto* heading = row->GetComponent<HeaderLabel>();
  ASSERT_NE(heading, nullptr);
  Tick();
  heading->Init(ObjectValues{Reflection::Value(sample)}, &Reflection::Registry::Member(&Sample::header),
                std::string("Lighting"), true);
  EXPECT_EQ(heading->Label->GetText(), "Lighting");

  for (const char* fullName : {"MethodInfo", "VornEngine.Object"}) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(fullName);
    ASSERT_NE(type, nullptr) << fullName;
    // The lookup is strict, so an entry for a base type would not count: the slot has to belong to
    // this very type.
    EXPECT_NE(map->GetPropertyEditor(*type, true), nullptr) << fullName;
  }
}

// The expander state has to outlive the row that set it. The first copy is opened, then a second
// copy made from the same template and bound to the same member must start open, though its own
// toggle was never touched.
TEST_F(EditorsMapTemplatesTest, TheFourFloatExpanderKeepsItsStateAndTheIndentMovesTheComponentLabels) {
  VornEngine::SceneObject* row =
      VornEngine::Object::Instantiate(map->GetPropertyEditor(Type<VornEngine::Vector4>(), false));
  auto* editor = row->GetComponent<Vector4Editor>();
  Tick();
  editor->Init(ObjectValues{Reflection::Value(sample)}, &Reflection::Registry::Member(&Sample::v4), {}, true);
  editor->m_expanderToggle->SetIsOn(true);
  editor->SetIndent(20);
  EXPECT_EQ(editor->m_xLabel->OffsetMin().x, 30) << "own indent 10 plus the given 20";
  EXPECT_EQ(editor->m_expander->OffsetMin().x, 20);

  VornEngine::SceneObject* again =
      VornEngine::Object::Instantiate(map->GetPropertyEditor(Type<VornEngine::Vector4>(), false));
  auto* second = again->GetComponent<Vector4Editor>();
  Tick();
  second->Init(ObjectValues{Reflection::Value(sample)}, &Reflection::Registry::Member(&Sample::v4), {}, true);
  EXPECT_TRUE(second->m_expanderToggle->IsOn());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
