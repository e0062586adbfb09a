#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "inspector/FlagsEditor.h"
#include "inspector/LayerMaskEditor.h"
#include "inspector/LayersEditor.h"
#include "inspector/OptionsEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

struct Choice {
  int pick = 0;
  int mask = 0;
  VornEngine::LayerMask layers;
};

class OptionEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Options")
        .Class<Choice>("Tests.Options", "Choice")
        .Field("pick", &Choice::pick)
        .Field("mask", &Choice::mask)
        .Field("layers", &Choice::layers);
    undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  }
  template <class T>
  static T* Make(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<T>();
  }
  OptionsEditor* MakeOptions(std::vector<RangeOptions::Option> options) {
    auto* editor = Make<OptionsEditor>("Row");
    editor->m_input = Make<VornEngine::UI::Dropdown>("List");
    editor->m_mixedValuesIndicator = Make<VornEngine::UI::Text>("Caption");
    editor->SetOptions(std::move(options));
    Tick();
    return editor;
  }
  FlagsIntEditor* MakeFlags() {
    auto* editor = Make<FlagsIntEditor>("Row");
    editor->m_input = Make<UIControls::MultiselectDropdown>("List");
    editor->m_mixedValuesIndicator = Make<VornEngine::UI::Text>("Caption");
    editor->SetOptions({{"A", Reflection::Value(0)}, {"B", Reflection::Value(2)}, {"C", Reflection::Value(3)}});
    Tick();
    return editor;
  }
  static const Reflection::DataMemberInfo* Pick() { return &Reflection::Registry::Member(&Choice::pick); }
  static const Reflection::DataMemberInfo* Mask() { return &Reflection::Registry::Member(&Choice::mask); }
  ObjectValues One() const { return {Reflection::Value(first)}; }
  ObjectValues Both() const { return {Reflection::Value(first), Reflection::Value(second)}; }

  std::shared_ptr<Choice> first = std::make_shared<Choice>();
  std::shared_ptr<Choice> second = std::make_shared<Choice>();
  QvCommon::IRuntimeUndo* undo = nullptr;
};

TEST_F(OptionEditorTest, AChoiceFromStringsWritesItsIndexAsOneStep) {
  OptionsEditor* editor = MakeOptions(RangeOptions(std::vector<std::string>{"A", "B", "C"}).Options);
  editor->Init(One(), Pick(), {}, true);
  EXPECT_EQ(editor->CurrentValue(), -1) << "so the first re-read refreshes the list";
  editor->m_input->SetValue(1);
  EXPECT_EQ(first->pick, 1);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "B");
  undo->Undo();
  EXPECT_EQ(first->pick, 0);
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(OptionEditorTest, CaptionsForRepeatedUnknownAndMixedValues) {
  OptionsEditor* editor = MakeOptions({{"five", Reflection::Value(5)}, {"again", Reflection::Value(5)}, {"one", {}}});
  EXPECT_EQ(editor->TryGetIndex(5), 0) << "the first index wins";
  EXPECT_EQ(editor->TryGetIndex(2), 2) << "an option without a value stands for its index";
  first->pick = 2;
  editor->Init(One(), Pick(), {}, true);
  EXPECT_EQ(editor->m_input->Value(), 2);
  first->pick = 7;
  editor->Reload(true);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "");
  EXPECT_EQ(editor->m_input->Value(), 2) << "the list keeps its selection";
  second->pick = 5;
  editor->Init(Both(), Pick(), {}, true);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "-");
}

TEST_F(OptionEditorTest, FlagsSelectTheEntriesOfTheSetBits) {
  FlagsIntEditor* editor = MakeFlags();
  struct Case {
    int mask;
    std::vector<int> selected;
  };
  const Case cases[] = {{13, {0, 1, 2}}, {2, {}}, {4, {1}}, {-1, {0, 1, 2}}};
  for (const Case& c : cases) {
    first->mask = c.mask;
    editor->Init(One(), Mask(), {}, true);
    EXPECT_EQ(editor->m_input->selectedIndexes(), c.selected) << c.mask;
  }
  EXPECT_EQ(editor->CurrentValue(), -1);
}

TEST_F(OptionEditorTest, EachSelectIsOneStepAndTheCaptionShowsTheNewState) {
  FlagsIntEditor* editor = MakeFlags();
  editor->Init(Both(), Mask(), {}, true);
  const std::string before = editor->m_mixedValuesIndicator->GetText();
  editor->m_input->SelectWithoutNotify({1});
  editor->m_input->onSelected.Raise(1);
  EXPECT_EQ(first->mask, 4);
  EXPECT_EQ(second->mask, 4);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), editor->m_input->displayText());
  EXPECT_NE(editor->m_mixedValuesIndicator->GetText(), before) << "not the caption of the previous state";
  editor->m_input->SelectWithoutNotify({});
  editor->m_input->onUnselected.Raise(1);
  EXPECT_EQ(first->mask, 0);
  undo->Undo();
  EXPECT_EQ(first->mask, 4);
  second->mask = 1;
  editor->Reload(true);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "-");
}

TEST_F(OptionEditorTest, ALayerMaskListsTheNamedLayersUnderTheirNumbers) {
  auto* editor = Make<LayerMaskEditor>("Row");
  editor->m_input = Make<UIControls::MultiselectDropdown>("List");
  Tick();
  editor->Init(One(), &Reflection::Registry::Member(&Choice::layers), {}, true);
  EXPECT_TRUE(editor->m_input->options().empty()) << "no list loaded";

  auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
  layers->Layers = {{"Default", 0}, {"", 1}, {"Water", 4}};
  LayersEditor::ResetForTests(layers);
  first->layers.value = 1 << 4;
  editor->Init(One(), &Reflection::Registry::Member(&Choice::layers), {}, true);
  ASSERT_EQ(editor->m_input->options().size(), 2u);
  EXPECT_EQ(editor->m_input->options()[1].Text, "Water");
  EXPECT_EQ(editor->m_input->selectedIndexes(), std::vector<int>{1}) << "layer 4 is the second entry";
  editor->m_input->SelectWithoutNotify({0, 1});
  editor->m_input->onSelected.Raise(0);
  EXPECT_EQ(first->layers.value, (1 << 0) | (1 << 4));
  LayersEditor::ResetForTests();
}

}  // namespace
}  // namespace Arbelt::DaRevadi
