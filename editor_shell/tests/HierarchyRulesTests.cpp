#include "editor_shell/HierarchyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Arbelt::DaRevadi {
namespace {

TEST(HierarchyRules, FilterMatchIgnoresCaseAndKeepsSpaces) {
  struct Case {
    const char* name;
    const char* filter;
    bool matches;
  };
  const Case cases[] = {
      {"Cube", "cu", true},     {"cube", "CUB", true},   {"Big Cube", " c", true},
      {"Cube", " c", false},    {"Cube", "sphere", false}, {"Cube", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HierarchyRules::MatchesFilter(c.name, c.filter), c.matches) << c.name << " / '" << c.filter << "'";
  EXPECT_TRUE(HierarchyRules::IsBlankFilter(""));
  EXPECT_TRUE(HierarchyRules::IsBlankFilter(" \t "));
  EXPECT_FALSE(HierarchyRules::IsBlankFilter(" a "));
}

TEST(HierarchyRules, SortedNameAnchorPlacesAfterTheLastSmallerName) {
  const std::vector<std::string> rows = {"Alpha", "Cube", "Mesh"};
  struct Case {
    const char* name;
    std::ptrdiff_t anchor;
  };
  const Case cases[] = {{"Aardvark", -1}, {"Beta", 0}, {"Light", 1}, {"Zeta", 2}, {"Cube", 0}};
  for (const Case& c : cases) EXPECT_EQ(HierarchyRules::SortedNameAnchor(rows, c.name), c.anchor) << c.name;
  EXPECT_EQ(HierarchyRules::SortedNameAnchor({}, "Any"), -1);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
