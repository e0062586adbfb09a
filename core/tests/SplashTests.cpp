/*
 * Steps a splash screen through its timeline with fixed frame lengths and reads the alpha of its
 * panel and text after each step. The completion callback runs when the fade-in ends, ahead of the
 * fade-out, and the splash object goes away at the end. Without a panel the callback runs at once
 * and the object stays.
 */
#include "core/Splash.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::CanvasGroup;

class SplashTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("Splash");
    splash = object->AddComponent<Splash>();
  }

  SceneObject* object = nullptr;
  Splash* splash = nullptr;
  int done = 0;
};

TEST_F(SplashTest, WithoutAPanelCompletesAtOnceAndStays) {
  splash->Show([this] { ++done; });
  EXPECT_EQ(done, 1);
  // Ten frames of 0.25 s make 2.5 s, longer than the full animation below, so a late removal would
  // show.
  Tick(10, 0.25f);
  EXPECT_TRUE(VornEngine::Ref<SceneObject>(object));
}

TEST_F(SplashTest, FadesInCompletesFadesOutThenRemovesItself) {
  VornEngine::Ref<CanvasGroup> panel = SceneObject::Create("Panel")->AddComponent<CanvasGroup>();
  VornEngine::Ref<CanvasGroup> text = SceneObject::Create("Text")->AddComponent<CanvasGroup>();
  splash->m_progress = panel;
  splash->m_loadingText = text;
  VornEngine::Ref<SceneObject> alive(object);
  splash->Show([this] { ++done; });
  EXPECT_EQ(done, 0);

  // In over 0.5 s, easing out: half the time shows 1 - 0.5^3.
  Tick(0.25f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.875f);
  EXPECT_EQ(done, 0);
  Tick(0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);

  // The text fades over 0.7 s easing in; the panel waits 0.7 s first.
  Tick(0.25f);
  // One frame into the fade this is (0.25 / 0.7)^3, about 0.046, so the text still shows about
  // 0.954.
  const float eased = std::pow(0.25f / 0.7f, 3.0f);
  EXPECT_NEAR(text->Alpha(), 1.0f - eased, 1e-5f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
  // Brings the fade-out to 0.75 s, past the 0.7 s wait. The extra 0.05 s is not carried over: the
  // panel is still at 1 here, and the next 0.25 s frame gives exactly 1 - 0.5^3 = 0.875.
  Tick(2, 0.25f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);

  Tick(0.25f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.875f);
  EXPECT_TRUE(alive);
  Tick(0.25f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  Tick();
  EXPECT_FALSE(alive);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon
