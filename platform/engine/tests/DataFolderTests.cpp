// Where the application writes and where it reads shipped files, from the environment; and that start-up stops
// before anything is written when the data folder would not be absolute.

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/AppFolders.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

// Sets environment variables for one scope and puts back what was there.
class ScopedEnvironment {
 public:
  // Each old value is saved before the new one is set, and an absent variable is saved as nullopt
  // so that it can be removed again. The names are kept as pointers and must outlive the object,
  // as string literals do. List each name once, because values are put back from front to back.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) Set(name, value);
  }

 private:
  // Without a value the variable is removed, while an empty string sets it to empty. The start-up
  // cases below depend on that difference. The environment belongs to the whole process, so no
  // other thread should be reading it meanwhile.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(DataFolderTests, ResolvedFromTheEnvironmentInOrder) {
  struct Case {
    const char* name;
    std::optional<std::string> dataDir, xdg, home;
    std::string expected;
  };
  // The app's own variable is used as it stands, only tidied of dots and the final slash, while
  // the XDG folder gets tavrin added. A relative XDG value is passed over in favour of HOME.
  const std::vector<Case> cases = {
      {"own variable first", "/srv/tavrin/", "/xdg", "/home/u", "/srv/tavrin"},
      {"own variable tidied", "/srv/./a/../tavrin", std::nullopt, "/home/u", "/srv/tavrin"},
      {"XDG data home", std::nullopt, "/xdg", "/home/u", "/xdg/tavrin"},
      {"relative XDG is ignored", std::nullopt, "xdg", "/home/u", "/home/u/.local/share/tavrin"},
      {"home", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/tavrin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three variables are set or removed in every case, so the values of the machine running
    // the test cannot decide the result.
    ScopedEnvironment env({{"TAVRIN_DATA_DIR", c.dataDir}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
    EXPECT_EQ(AppFolders::ResolveDataFolder(), fs::path(c.expected));
  }
}

// Saves and exports go under the data folder, and an export empties its folder: a relative folder would do that
// to whatever folder the app was started in.
TEST(DataFolderTests, AnEmptyOrRelativeFolderStopsStartUp) {
  struct Case {
    const char* name;
    std::optional<std::string> dataDir, home;
    // The variable the error message has to name, so that the user knows which one to correct.
    const char* blamed;
  };
  // An empty own variable counts as set: it stops start-up even though HOME would give a usable
  // folder.
  const std::vector<Case> cases = {
      {"empty own variable", "", "/home/u", "TAVRIN_DATA_DIR"},
      {"relative own variable", "data", "/home/u", "TAVRIN_DATA_DIR"},
      {"no home", std::nullopt, std::nullopt, "HOME"},
      {"empty home", std::nullopt, "", "HOME"},
      {"relative home", std::nullopt, "home/u", "HOME"},
  };
  // A relative folder would be created under the working folder, so that is where the checks below
  // look for traces.
  const fs::path workingFolder = fs::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // XDG_DATA_HOME is removed so that the cases without an own variable get as far as HOME.
    ScopedEnvironment env({{"TAVRIN_DATA_DIR", c.dataDir}, {"XDG_DATA_HOME", std::nullopt}, {"HOME", c.home}});
    try {
      // The constructor itself must throw; reaching the next line is the failure.
      Engine engine;
      ADD_FAILURE() << "the engine started";
    } catch (const InvalidOperationException& e) {
      EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr(c.blamed));
      EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("absolute"));
    }
    // A constructor that fails must not leave a half-started engine behind as the current one.
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_FALSE(fs::exists(workingFolder / "data"));
    EXPECT_FALSE(fs::exists(workingFolder / "home"));
  }
}

TEST(DataFolderTests, ShippedDataSitsBesideTheAssetsFolder) {
  // The data folder is a sibling of the assets folder, found from its path alone.
  EXPECT_EQ(AppFolders::ShippedDataFolder(fs::path("/opt/tavrin/assets")), fs::path("/opt/tavrin/data"));
  // The final slash has to go: with it, the path's last part would be empty and its parent would
  // be the assets folder itself.
  ScopedEnvironment env({{"TAVRIN_ASSETS_DIR", "/opt/tavrin/assets/"}});
  EXPECT_EQ(AppFolders::FindAssetsFolder(), fs::path("/opt/tavrin/assets"));
}

// The tests above start an engine themselves or need none, so only this one uses the engine
// fixture.
class DataFolderTest : public Tavrin::Testing::EngineTest {};

TEST_F(DataFolderTest, TheDataFolderIsMadeAgainWhenSomethingRemovedIt) {
  EXPECT_EQ(fs::path(Application::DataFolder()), DataFolder());
  fs::remove_all(DataFolder());
  // Asking for the folder is what makes it again, so callers can write to the path they get
  // without creating it first.
  EXPECT_TRUE(fs::is_directory(Application::DataFolder()));
}

}  // namespace
