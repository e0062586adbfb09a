#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "samples/SampleScenes.h"
#include "samples/StartSceneChoice.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/ListBoxDemo.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::LogType;

class SampleScenesTest : public SampleSceneTest {};

int CountLogs(const std::vector<Tavrin::Testing::CapturedLog>& logs, LogType type, const std::string& text) {
  return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const Tavrin::Testing::CapturedLog& log) {
    return log.type == type && log.message.find(text) != std::string::npos;
  }));
}

TEST_F(SampleScenesTest, EverySampleRunsWithEveryReferenceSet) {
  ASSERT_FALSE(SampleSceneNames().empty());
  for (const std::string& name : SampleSceneNames()) {
    SCOPED_TRACE(name);
    LoadSample(name);
    Advance(60);
    // What a scene's editor started at its start (a first-run import) ends before the next scene's store opens
    // the same project.
    auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    EXPECT_TRUE(TickUntil([&] { return !editor || !editor->IsBusy(); }));
    EXPECT_EQ(SampleUnsetReferences(), std::vector<std::string>{});
    EXPECT_EQ(CountLogs(Logs(), LogType::Error, "") + CountLogs(Logs(), LogType::Exception, ""), 0);
  }
}

// Its layout extension joins the editor before the window manager's first frame: it laid the layout out at once and
// the manager again at that frame, so every window stood twice for a frame and the second Project window's view
// model found the first one's registration.
TEST_F(SampleScenesTest, TheContextMenuExampleStartsWithoutAWarning) {
  LoadSample("Arbelt.DaRevadi.Examples.Scene10");
  Advance(60);
  EXPECT_EQ(CountLogs(Logs(), LogType::Warning, ""), 0);
}

TEST_F(SampleScenesTest, ASceneWhoseBuilderForgetsAReferenceReportsItOnce) {
  VornEngine::SceneManager::Register("Broken", [] {
    VornEngine::SceneObject::Create("ListBoxDemo")->AddComponent<Arbelt::UIControls::ListBoxDemo>();
  });
  LoadSample("Broken");
  Advance(60);
  EXPECT_EQ(SampleUnsetReferences(), std::vector<std::string>{"ListBoxDemo: ListBoxDemo.ListBox"});
  EXPECT_EQ(CountLogs(Logs(), LogType::Error, "Set ListBox field"), 1);
  // Taken, or the fixture would fail the test on it: a sample scene's own test fails this way.
  EXPECT_TRUE(TakeLog(LogType::Error, "Set ListBox field"));
  VornEngine::SceneManager::ClearRegistrations();
  RegisterSamples();
}

TEST(ChooseStartSceneTest, NamesASampleOrFallsBackToTheFirstWithOneLine) {
  const std::vector<std::string> names{"A.First", "A.Second"};
  struct Case {
    std::optional<std::string> value;
    std::string scene;
    std::string message;
  };
  const Case cases[] = {
      {std::nullopt, "A.First", ""},
      {"", "A.First", ""},
      {"A.Second", "A.Second", ""},
      {"Main", "A.First",
       "tavrin_samples_app: TAVRIN_START_SCENE must name a sample (A.First, A.Second), not \"Main\"; starting at "
       "\"A.First\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("<unset>"));
    const StartSceneChoice choice = ChooseStartScene(c.value, names);
    EXPECT_EQ(choice.scene, c.scene);
    EXPECT_EQ(choice.message, c.message);
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
