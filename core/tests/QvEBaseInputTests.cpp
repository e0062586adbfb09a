// The runtime's own hot keys (open the editor, play) inside the full runtime, driven by scripted keys.

#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/QvEBaseInput.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::KeyCode;

class QvEBaseInputTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input().SetMousePresent(false);
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    editor = IOC::Resolve<IQvE>();
    Tick();
    ASSERT_NE(editor->Root()->GetComponent<QvEBaseInput>(), nullptr) << "the runtime adds its own on its first frame";
    // The runtime's object sleeps while the editor is closed, so keys that must reopen it live elsewhere, as a
    // shell's would; the runtime's own instance keeps its unset keys.
    keys = VornEngine::SceneObject::Create("Hot keys")->AddComponent<QvEBaseInput>();
    keys->OpenEditorKey = KeyCode::F1;
    keys->PlayKey = KeyCode::F5;
    Tick();
  }

  void Tap(KeyCode key) {
    Input().TapKey(key);
    Tick();
  }

  IQvE* editor = nullptr;
  QvEBaseInput* keys = nullptr;
};

TEST_F(QvEBaseInputTest, DefaultsNameNoKeys) {
  const QvEBaseInput defaults;
  EXPECT_EQ(defaults.RuntimeModifierKey, KeyCode::LeftControl);
  EXPECT_EQ(defaults.ModifierKey(), KeyCode::LeftControl);
  EXPECT_EQ(defaults.EditorModifierKey, KeyCode::LeftShift);
  EXPECT_EQ(defaults.OpenEditorKey, KeyCode::None);
  EXPECT_EQ(defaults.PlayKey, KeyCode::None);
}

// The editor's input falls silent while it is closed; the open key must still bring it back.
TEST_F(QvEBaseInputTest, TheOpenKeyClosesAndReopensTheEditor) {
  ASSERT_TRUE(editor->IsOpened());
  Tap(KeyCode::F1);
  EXPECT_FALSE(editor->IsOpened());
  Tap(KeyCode::F5);
  EXPECT_FALSE(editor->IsPlaying()) << "no play while closed";
  Tap(KeyCode::F1);
  EXPECT_TRUE(editor->IsOpened());
}

TEST_F(QvEBaseInputTest, ThePlayKeyTogglesPlayWhileOpen) {
  Tap(KeyCode::F5);
  EXPECT_TRUE(editor->IsPlaying());
  Tick();
  Tap(KeyCode::F5);
  EXPECT_FALSE(editor->IsPlaying());
  EXPECT_TRUE(editor->IsOpened());
}

TEST_F(QvEBaseInputTest, KeysAreIgnoredWhileAnInputFieldIsActive) {
  VornEngine::SceneObject* field = VornEngine::SceneObject::Create("Field");
  field->AddComponent<VornEngine::UI::InputField>();
  editor->EventSystem()->SetSelectedObject(field);
  Tick();
  ASSERT_TRUE(editor->IsInputFieldActive());
  Tap(KeyCode::F1);
  Tap(KeyCode::F5);
  EXPECT_TRUE(editor->IsOpened());
  EXPECT_FALSE(editor->IsPlaying());

  editor->EventSystem()->SetSelectedObject(nullptr);
  Tick();
  Tap(KeyCode::F1);
  EXPECT_FALSE(editor->IsOpened());
}

}  // namespace
}  // namespace Arbelt::QvCommon
