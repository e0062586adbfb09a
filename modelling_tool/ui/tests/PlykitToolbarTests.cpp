/*
 * Checks that the modelling toolbar and the editor agree in both directions: switching a toggle
 * sets the tool mode or pivot setting, and a change made on the tool or the settings shows on the
 * toggles without raising their events. The fixture instantiates the toolbar template and counts
 * value changes on its six toggles, so that a test can tell silent following from a real switch.
 * The remaining tests cover a bar with no toggles and the look of the toggles.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/RuntimeTools.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/PlykitToolbar.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;
using VornEngine::UI::Toggle;

class PlykitToolbarTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    prefab = PlykitToolbarTemplate::Create();
    bar = VornEngine::Object::Instantiate(prefab);
    Tick();
    // The counting listeners are added after the first tick, so whatever the bar does while it
    // starts is not counted.
    m_valueChanges = 0;
    for (const char* name : {"Object", "Vertex", "Edge", "Face", "PivotMode", "PivotRotation"}) {
      Get(name)->OnValueChanged().AddListener(Toggle::ToggleEvent::Listener::FromLambda([this](bool) { ++m_valueChanges; }));
    }
  }
  Toggle* Get(const std::string& name) const {
    // The name has to be that of a child of the bar with a Toggle on it, as the result of Find is
    // used unchecked.
    return bar->Transform()->Find(name)->SceneObject()->GetComponent<Toggle>();
  }
  bool On(const std::string& name) const { return Get(name)->IsOn(); }
  QvCommon::RuntimeTools& Tools() const { return *editor->Tools(); }

  SceneObject* prefab = nullptr;
  SceneObject* bar = nullptr;
  int m_valueChanges = 0;
};

TEST_F(PlykitToolbarTest, TogglesSetTheModeAndThePivotSettings) {
  Get("Edge")->SetIsOn(true);
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Edge);
  EXPECT_TRUE(On("Edge"));
  EXPECT_FALSE(On("Object"));
  // Tapping the mode that is on cannot switch it off, and the tool stays.
  Get("Edge")->SetIsOn(false);
  EXPECT_TRUE(On("Edge"));
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Edge);

  // On and off stand for the two ends of each setting: Center and Pivot here, Global and Local for
  // the rotation below.
  Get("PivotMode")->SetIsOn(true);
  EXPECT_EQ(Tools().PivotMode(), RuntimePivotMode::Center);
  Get("PivotMode")->SetIsOn(false);
  EXPECT_EQ(Tools().PivotMode(), RuntimePivotMode::Pivot);
  Get("PivotRotation")->SetIsOn(true);
  EXPECT_EQ(Tools().PivotRotation(), RuntimePivotRotation::Global);
  Get("PivotRotation")->SetIsOn(false);
  EXPECT_EQ(Tools().PivotRotation(), RuntimePivotRotation::Local);
}

TEST_F(PlykitToolbarTest, TheTogglesFollowChangesMadeElsewhereWithoutWritingBack) {
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_TRUE(On("Face"));
  EXPECT_FALSE(On("Object"));
  // Entering a custom tool leaves no mode toggle on; coming back to face mode switches its toggle on again.
  tool->SetMode(PlykitToolMode::Custom);
  for (const char* name : {"Object", "Vertex", "Edge", "Face"}) EXPECT_FALSE(On(name)) << name;
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Custom);
  tool->SetMode(PlykitToolMode::Face);
  EXPECT_TRUE(On("Face"));

  // A setting that is neither end shows as off: the toggle is on for Center alone, so Custom
  // clears it just as Pivot would.
  Tools().SetPivotMode(RuntimePivotMode::Custom);
  EXPECT_FALSE(On("PivotMode"));
  Tools().SetPivotMode(RuntimePivotMode::Center);
  EXPECT_TRUE(On("PivotMode"));
  Tools().SetPivotRotation(RuntimePivotRotation::Global);
  EXPECT_TRUE(On("PivotRotation"));
  // LocalObject looks the same as Local on the toggle. A bar that wrote its toggle back would turn
  // the setting into Local, which the last check of this test would catch.
  Tools().SetPivotRotation(RuntimePivotRotation::LocalObject);
  EXPECT_FALSE(On("PivotRotation"));
  EXPECT_EQ(m_valueChanges, 0) << "following raised a toggle's change";
  EXPECT_EQ(Tools().PivotRotation(), RuntimePivotRotation::LocalObject);
}

// The bare bar hears the same mode and pivot changes as the full one and must pass over its unset
// toggles. The full bar has to keep following meanwhile, hence the check on "Vertex".
TEST_F(PlykitToolbarTest, ABarWithoutTogglesSkipsThem) {
  SceneObject* bare = SceneObject::Create("Bare");
  bare->AddComponent<PlykitToolbar>();
  Tick();
  tool->SetMode(PlykitToolMode::Vertex);
  Tools().SetPivotMode(RuntimePivotMode::Pivot);
  tool->SetMode(PlykitToolMode::Custom);
  EXPECT_FALSE(On("Vertex"));
  VornEngine::Object::Destroy(bare);
  Tick();
}

// Each toggle is a fingertip square and says what it does by an icon of its own: the toggles were 32-unit grey
// squares with nothing on them.
TEST_F(PlykitToolbarTest, EveryToggleIsAFingertipSquareShowingItsOwnIcon) {
  std::set<VornEngine::Sprite*> icons;
  for (const char* name : {"Object", "Vertex", "Edge", "Face", "PivotMode", "PivotRotation"}) {
    SCOPED_TRACE(name);
    // The size it asks its row for: the Scene window's toolbar is laid out at its row's preferred size.
    auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(Get(name)->Transform());
    EXPECT_GE(VornEngine::UI::LayoutUtility::GetPreferredWidth(*rect), 36.0f);
    EXPECT_GE(VornEngine::UI::LayoutUtility::GetPreferredHeight(*rect), 36.0f);
    VornEngine::Transform* icon = rect->Find("Icon");
    ASSERT_NE(icon, nullptr);
    VornEngine::Sprite* sprite = icon->SceneObject()->GetComponent<VornEngine::UI::Image>()->Sprite();
    EXPECT_NE(sprite, nullptr);
    // The second part of insert's result is false when the sprite is already in the set, so two
    // toggles sharing one icon fail here.
    EXPECT_TRUE(icons.insert(sprite).second) << "an icon another toggle shows";
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
