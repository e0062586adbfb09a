#include <gtest/gtest.h>

#include <string>

#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/AddComponentControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "terrain/TerrainInit.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/base/IPlacementModel.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;

// The Editor scene's Inspector, driven by the pointer and the keys as a user drives it.
class EditorInspectorTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Editor");
    // The terrain, from the Game Object menu's entries, as a user makes one: its editors fill the inspector, so the
    // add-component list opens below the window, over the console.
    auto* settings = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
    ASSERT_NE(settings, nullptr);
    object = settings->KnownGameObjects()->Instantiate(Arbelt::QvTerrain::TerrainInit::kMenuPath);
    ASSERT_NE(object, nullptr);
    Arbelt::QvCommon::IOC::Resolve<Arbelt::DaRevadi::Models::IPlacementModel>()->AddGameObjectToScene(object, true);
    Advance(2);
    ASSERT_EQ(Editor().Selection()->ActiveGameObject(), object);
  }

  // A busy editor takes no clicks (it is, for a few frames after a new selection): the click waits until it is idle.
  void ClickAt(VornEngine::Vector2 at) {
    ASSERT_TRUE(TickUntil([&] { return !Editor().IsBusy(); }));
    Input().MoveMouse(at);
    Advance(1);
    Input().PressMouseButton(0);
    Advance(1);
    Input().ReleaseMouseButton(0);
    Advance(2);
  }

  // The inspector's add-component drop-down, opened by a click and filtered by the typed text.
  Arbelt::DaRevadi::AddComponentControl* OpenAddComponent(const std::string& typed) {
    // The inspector lays the selection's editors out once the editor is no longer busy with it.
    if (!TickUntil([&] { return !Editor().IsBusy(); })) return nullptr;
    Arbelt::DaRevadi::AddComponentControl* control = nullptr;
    for (auto* candidate : VornEngine::FindAll<Arbelt::DaRevadi::AddComponentControl>())
      if (candidate->SceneObject()->ActiveInHierarchy()) control = candidate;
    if (!control) return nullptr;
    // Below a tall object's editors the button is scrolled into view first, as a user does.
    if (auto* scroll = control->SceneObject()->GetComponentInParent<VornEngine::UI::ScrollRect>()) {
      scroll->SetVerticalNormalizedPosition(0);
      Advance(2);
    }
    ClickAt(CenterOf(*control->SceneObject()));
    Input().Type(typed);
    Advance(15);
    return control;
  }

  SceneObject* object = nullptr;
};

// The filter reads as a field: its hint on the opened list, then what is typed, each on a whole line.
TEST_F(EditorInspectorTest, TheAddComponentFilterShowsItsHintAndTheTypedText) {
  Arbelt::DaRevadi::AddComponentControl* control = OpenAddComponent("");
  ASSERT_NE(control, nullptr);
  VornEngine::UI::InputField* filter = control->Filter();
  ASSERT_NE(filter, nullptr) << "the click opens the list";
  auto* hint = dynamic_cast<VornEngine::UI::Text*>(filter->Placeholder());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Layout().visibleLineCount, 1) << "the field leaves the hint room for its line";
  Input().Type("Box");
  Advance(15);
  EXPECT_EQ(filter->Text(), "Box");
  EXPECT_EQ(filter->TextComponent()->Layout().visibleLineCount, 1) << "the typed text is drawn";
  EXPECT_FALSE(filter->TextComponent()->Layout().truncated);
}

// A click on a listed type adds that component to the selected object; the list stands over the console there, and the
// press on it is the inspector's.
TEST_F(EditorInspectorTest, AClickOnAListedTypeAddsItsComponentToTheSelectedObject) {
  Arbelt::DaRevadi::AddComponentControl* control = OpenAddComponent("boxcollider");
  ASSERT_NE(control, nullptr);
  ASSERT_NE(control->TreeView(), nullptr) << "the click opens the list";
  Arbelt::UIControls::VirtualizingItemContainer* row = nullptr;
  if (const auto& items = control->TreeView()->Items(); items && !items->empty())
    row = control->TreeView()->GetItemContainer(items->front());
  ASSERT_NE(row, nullptr);
  ClickAt(CenterOf(*row->SceneObject()));
  Advance(3);
  EXPECT_NE(object->GetComponent<VornEngine::BoxCollider>(), nullptr);
  EXPECT_EQ(control->TreeView(), nullptr) << "the pick closes the list";
  EXPECT_EQ(Editor().ActiveWindow(), control->SceneObject()->GetComponentInParent<Arbelt::QvCommon::RuntimeWindow>())
      << "the inspector stays the active window";
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
