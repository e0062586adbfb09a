/*
 * Checks the binding that joins a view model's property to a string editor row: which changes
 * reload the row, how its label is found, when an edit can be undone, and what stays after the
 * binding goes. SetUp describes the view model to the reflection registry and registers the texts;
 * Bind then builds a window with one row, and the tests change the view model or type into the
 * row. Every Bind makes a new window and points vm and binding at it, so after a second call they
 * no longer speak for the first row.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "inspector/EditorsMap.h"
#include "inspector/StringEditor.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "view_models/PropertyEditorBinding.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::Binding {
namespace {

using VornEngine::SceneObject;

class TitleViewModel : public ViewModels::ViewModel {
 public:
  const std::string& Title() const { return m_title; }
  // Stores without a notice, as a view model does before it announces.
  void SetTitle(std::string value) { m_title = std::move(value); }
  // The name has to match the property registered in SetUp, as the binding is told only the name.
  void Announce() { RaisePropertyChanged("Title"); }

 private:
  std::string m_title;
};

class Texts : public QvCommon::ILocalization {
 public:
  LocaleChangedEvent& LocaleChanged() override { return m_changed; }
  const std::string& Locale() const override { return m_locale; }
  void SetLocale(const std::string& locale) override { m_locale = locale; }
  void LoadStringResources(const std::string&) override {}
  // An unknown id gives no value instead of the id itself, so a label that shows the id got it
  // from the code under test.
  std::optional<std::string> GetString(const std::string& id) const override {
    auto found = texts.find(id);
    return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::map<std::string, std::string> texts{{"ID_Title", "Title"}};

 private:
  LocaleChangedEvent m_changed;
  std::string m_locale = "en-US";
};

class PropertyEditorBindingTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The names given here make up the path the tests bind to: "Tests.Binding", then
    // "TitleViewModel", then "Title". Getter and setter are both registered, because edits are
    // written back through the same property.
    Reflection::Registry::Module("Tests.Binding")
        .Component<TitleViewModel, ViewModels::ViewModel>("Tests.Binding", "TitleViewModel")
        .Attribute(std::make_shared<::Binding::BindableAttribute>())
        .Property("Title", &TitleViewModel::Title, &TitleViewModel::SetTitle);
    // Registered before any row exists, since labels are looked up when a binding connects.
    QvCommon::IOC::Register<QvCommon::ILocalization>(&texts);
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ILocalization>(&texts);
    EngineTest::TearDown();
  }
  // A string row bound to the view model's property, connected when its holder becomes active.
  StringEditor* Bind(const std::string& property, const std::string& label, bool enableUndo = false) {
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    SceneObject* window = SceneObject::Create("Window");
    window->Transform()->SetParent(canvas->Transform(), false);
    // The view model sits on the window, above the row, and the row is given no direct reference
    // to it.
    vm = window->AddComponent<TitleViewModel>();
    SceneObject* rows = SceneObject::Create("Rows");
    // Keeps the row asleep while it is put together. With an active holder the binding would
    // connect as soon as it is added, before its property name, label and undo flag are set.
    rows->SetActive(false);
    rows->Transform()->SetParent(window->Transform(), false);
    SceneObject* row = VornEngine::Object::Instantiate(
        map->GetPropertyEditor(Reflection::TypeOf<std::string>(), false), rows->Transform(), false);
    binding = row->AddComponent<PropertyEditorBinding>();
    binding->SetViewModelPropertyName(property);
    binding->SetLabel(label);
    binding->SetEnableUndo(enableUndo);
    rows->SetActive(true);
    Tick();
    return row->GetComponent<StringEditor>();
  }
  static std::string Shown(StringEditor* editor) { return editor->m_input->Text(); }
  // Ends the edit by hand: the text is put into the field and the end-edit event is invoked with
  // it, as when a user leaves the field.
  static void Type(StringEditor* editor, const std::string& text) {
    editor->m_input->SetText(text);
    editor->m_input->OnEndEdit().Invoke(text);
  }

  Texts texts;
  EditorsMap* map = nullptr;
  TitleViewModel* vm = nullptr;
  PropertyEditorBinding* binding = nullptr;
};

// With automatic reloading off, the announcement is the only way a new value reaches the row. It
// must then write the text even if the value has not changed since the last time.
TEST_F(PropertyEditorBindingTest, AnAnnouncedChangeReloadsAtOnceAlsoForAnEqualValueAndNothingElseDoes) {
  StringEditor* editor = Bind("Tests.Binding.TitleViewModel.Title", "ID_Title");
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->Targets().size(), 1u);
  EXPECT_EQ(editor->MemberInfo()->Name(), "Title");
  EXPECT_FALSE(editor->IsAutoReloadEnabled());
  vm->SetTitle("Cube");
  vm->Announce();
  EXPECT_EQ(Shown(editor), "Cube");

  // Changes the field behind the editor's back: the view model still holds "Cube", so a reload
  // that skips equal values would leave "stale" on screen.
  editor->m_input->SetTextWithoutNotify("stale");
  vm->Announce();
  EXPECT_EQ(Shown(editor), "Cube") << "forced: the value equals the last one shown";

  vm->SetTitle("Sphere");
  // Runs about two thirds of a second of frames, so a row that reads its value from time to time
  // would have picked up "Sphere".
  Tick(20, 1.0f / 30.0f);
  EXPECT_EQ(Shown(editor), "Cube") << "no re-reading of its own";
}

TEST_F(PropertyEditorBindingTest, TheLabelIsLookedUpAndAMissingEntryShowsTheId) {
  struct Case {
    const char* label;
    const char* shown;
  };
  // The first id has an entry in texts, the second has none and must show up unchanged.
  for (const Case& c : {Case{"ID_Title", "Title"}, Case{"ID_Missing", "ID_Missing"}}) {
    StringEditor* editor = Bind("Tests.Binding.TitleViewModel.Title", c.label);
    EXPECT_EQ(editor->Label->GetText(), c.shown);
  }
}

TEST_F(PropertyEditorBindingTest, EditsRecordUndoOnlyWhenEnabled) {
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  for (bool enableUndo : {false, true}) {
    // Empties the history so that a record from elsewhere, or from the earlier pass, cannot decide
    // the result.
    undo->Purge();
    StringEditor* editor = Bind("Tests.Binding.TitleViewModel.Title", "ID_Title", enableUndo);
    Type(editor, "Typed");
    // The typed text arrives with undo off as well; the flag decides only whether the edit is
    // recorded.
    EXPECT_EQ(vm->Title(), "Typed");
    EXPECT_EQ(undo->CanUndo(), enableUndo) << "undo " << enableUndo;
  }
}

TEST_F(PropertyEditorBindingTest, AMissingPropertyShowsOnlyTheLabelAndDisconnectingUnbinds) {
  StringEditor* editor = Bind("Tests.Binding.TitleViewModel.Nothing", "ID_Title");
  // A property that cannot be found leaves the editor without a member, but the label is set all
  // the same.
  EXPECT_EQ(editor->MemberInfo(), nullptr);
  EXPECT_EQ(editor->Label->GetText(), "Title");

  editor = Bind("Tests.Binding.TitleViewModel.Title", "ID_Title");
  // Destroys the binding component only. The row and its editor live on, so their state after the
  // disconnection can be read.
  VornEngine::Object::DestroyImmediate(binding);
  EXPECT_TRUE(editor->Targets().empty());
  vm->SetTitle("After");
  vm->Announce();
  EXPECT_NE(Shown(editor), "After") << "the watcher is gone";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Binding
