/*
 * Checks PathHelper's text work on names and paths, which needs no engine fixture. GetUniqueName
 * runs through a table of cases plus one long list that uses up its numbered candidates; the path
 * functions are checked with single calls.
 */
#include "core/PathHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arbelt::QvCommon::PathHelper;

TEST(PathHelperTests, GetUniqueName) {
  struct Case {
    const char* name;
    std::string desired;
    std::string extension;
    std::vector<std::string> existing;
    bool noSpace;
    std::string expected;
  };
  // Names are compared without regard to case. "Cube" against "CUBE" and "cube 1" finds both taken
  // and moves on to "Cube 2". A number at the end is where counting starts: "Cube  3" becomes
  // "Cube 3", which is free because the existing name has two blanks.
  const Case cases[] = {
      {"no existing names", "Cube", "", {}, false, "Cube"},
      {"free name", "Cube", "", {"Sphere"}, false, "Cube"},
      {"case and 1 taken", "Cube", "", {"CUBE", "cube 1"}, false, "Cube 2"},
      {"counts on from the number", "Cube 3", "", {"cube 3"}, false, "Cube 4"},
      {"blanks before the number trimmed", "Cube  3", "", {"Cube  3"}, false, "Cube 3"},
      {"no space", "My Cube", "", {"My Cube"}, true, "MyCube1"},
      {"counts past the largest integer", "Cube 2147483647", "", {"cube 2147483647"}, false, "Cube 2147483648"},
      {"extension compared, not returned", "Scene", ".prefab", {"Scene.prefab", "Scene 1.PREFAB"}, false,
       "Scene 2"},
      {"extension: name without it is free", "Scene", ".prefab", {"Scene"}, false, "Scene"},
  };
  for (const Case& c : cases) {
    // A copy of the list is passed, so that it can be compared with the untouched one in the table
    // afterwards.
    std::vector<std::string> existing = c.existing;
    EXPECT_EQ(PathHelper::GetUniqueName(c.desired, c.extension, existing, c.noSpace), c.expected) << c.name;
    EXPECT_EQ(existing, c.existing) << c.name << ": the caller's list must stay as it was";
  }
}

TEST(PathHelperTests, GetUniqueNameFallsBackToAnIdentifierAfter10000Candidates) {
  std::vector<std::string> existing{"a"};
  // Together with "a" itself this takes every name up to "a 10000".
  for (int n = 1; n <= 10000; ++n) existing.push_back("a " + std::to_string(n));
  std::string name = PathHelper::GetUniqueName("a", existing);
  // The fallback is "a " followed by 32 lower-case hex digits. Its value differs from run to run,
  // so only length and alphabet are checked.
  ASSERT_EQ(name.size(), 2u + 32u);
  EXPECT_EQ(name.substr(0, 2), "a ");
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 2), std::string::npos);
}

TEST(PathHelperTests, Paths) {
  // The slash is removed because it separates directories, while the backslash is kept as an
  // ordinary character.
  EXPECT_EQ(PathHelper::RemoveInvalidFileNameCharacters("a/b\\c"), "ab\\c");
  EXPECT_TRUE(PathHelper::IsPathRooted("/data/x"));
  EXPECT_FALSE(PathHelper::IsPathRooted("data/x"));
  EXPECT_EQ(PathHelper::GetRelativePath("/data/project/Assets/a.txt", "/data/project"), "Assets/a.txt");
  // A slash at the end of the base path must make no difference to the result.
  EXPECT_EQ(PathHelper::GetRelativePath("/data/project/Assets/a.txt", "/data/project/"), "Assets/a.txt");
  // Escapes from outside data are names, not directions.
  EXPECT_EQ(PathHelper::GetRelativePath("/data/project/%2e%2e%2fsecret", "/data/project"), "%2e%2e%2fsecret");
}

}  // namespace
