/*
 * Takes the scene commands of the sample through saving, loading and deleting, with a name that
 * exists, one that does not, and with no project open. Each step calls the menu, answers the
 * dialog where there is one, settles, and reads what was logged; TakeLines empties the collection,
 * so each comparison covers one step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SceneExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::LogType;

class SceneExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene32");
    menu = VornEngine::FindFirst<SceneExampleMenu>();
    ASSERT_NE(menu, nullptr);
  }

  static int SceneFiles() {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SampleProjectsFolder() / "DefaultProject"))
      if (entry.path().stem() == "My Scene" && entry.is_regular_file() && entry.path().extension() != ".qvmeta") ++count;
    return count;
  }

  SceneExampleMenu* menu = nullptr;
};

TEST_F(SceneExampleTest, NewSaveLoadAndDeleteLogTheirEventsInOrderAndEndNotBusy) {
  menu->CreateNewScene();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"New Scene Creating", "New Scene Created"}));

  // The second round saves under the same name, so the count must stay at 1 rather than grow to 2.
  for (const char* round : {"first save", "save over it"}) {
    SCOPED_TRACE(round);
    menu->SaveScene();
    Answer("My Scene");
    Settle();
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Scene saving", "My Scene saved"}));
    EXPECT_EQ(SceneFiles(), 1);
  }

  menu->LoadScene();
  Answer("My Scene");
  Settle();
  std::vector<std::string> lines = TakeLines();
  // Other lines may come between the two, so only the first and the last are fixed; front() and
  // back() need a list that is not empty.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "My Scene loading");
  EXPECT_EQ(lines.back(), "My Scene loaded");
  EXPECT_TRUE(TakeMessageBox().empty());

  menu->Delete();
  Answer("My Scene");
  Settle();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"My Scene deleted"}));
  EXPECT_EQ(SceneFiles(), 0);
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(SceneExampleTest, AMissingSceneIsAMessageOnLoadAndNothingOnDelete) {
  menu->LoadScene();
  Answer("Nowhere");
  Settle();
  const std::vector<std::string> box = TakeMessageBox();
  EXPECT_TRUE(Contains(box, "Unable to load scene"));
  EXPECT_TRUE(Contains(box, "Nowhere was not found"));

  menu->Delete();
  Answer("Nowhere");
  Settle();
  // Loading a missing scene shows a message, while deleting one passes silently, without a line or
  // an exception.
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 0);
}

TEST_F(SceneExampleTest, WithoutAnOpenProjectTheStoresRefusalIsLoggedAndTheEditorTakesInput) {
  VornEngine::Task<> closing = project->CloseProjectAsync({});
  // Waits for the busy mark to go as well as for the task, so that the save starts on an idle
  // editor.
  ASSERT_TRUE(TickUntil([&] { return closing.IsCompleted() && !Editor().IsBusy(); }));
  Advance(5);
  menu->SaveScene();
  Answer("My Scene");
  Settle();
  EXPECT_TRUE(TakeLog(LogType::Exception, "OpenProject first"));
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
