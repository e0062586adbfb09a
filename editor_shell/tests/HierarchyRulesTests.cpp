/*
 * Checks the Hierarchy window's pure decisions without opening a window: whether a name passes the
 * filter, after which row a name belongs, and in what order dragged siblings are recorded for
 * undo. The first two work on plain strings; the third needs real transforms, because it depends
 * on parents and sibling indexes.
 */
#include "editor_shell/HierarchyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

TEST(HierarchyRules, FilterMatchIgnoresCaseAndKeepsSpaces) {
  struct Case {
    const char* name;
    const char* filter;
    bool matches;
  };
  // A space counts as a character to be found: " c" is in "Big Cube" but not in "Cube".
  const Case cases[] = {
      {"Cube", "cu", true},     {"cube", "CUB", true},   {"Big Cube", " c", true},
      {"Cube", " c", false},    {"Cube", "sphere", false}, {"Cube", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HierarchyRules::MatchesFilter(c.name, c.filter), c.matches) << c.name << " / '" << c.filter << "'";
  // Blank means nothing but white space. " a " is not blank, yet its spaces still take part in the
  // match.
  EXPECT_TRUE(HierarchyRules::IsBlankFilter(""));
  EXPECT_TRUE(HierarchyRules::IsBlankFilter(" \t "));
  EXPECT_FALSE(HierarchyRules::IsBlankFilter(" a "));
}

// The result is the index of the row to insert after, with -1 for the front. "Light" follows Alpha
// and Cube, hence 1. An equal name is not smaller, so "Cube" is anchored at Alpha, index 0.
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

class DropRecordOrderTest : public Tavrin::Testing::EngineTest {
 protected:
  QvCommon::ExposeToEditor* Exposed(const std::string& name, VornEngine::SceneObject* parent = nullptr) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<QvCommon::ExposeToEditor>();
  }
  // Joins one-letter names, so that an order reads as a short string such as "DEBA".
  static std::string Names(const std::vector<VornEngine::Transform*>& transforms) {
    std::string names;
    for (VornEngine::Transform* transform : transforms) names += transform->SceneObject()->Name();
    return names;
  }
};

// Undo replays the records backwards, so the records must put the farthest sibling last on each side of the target.
TEST_F(DropRecordOrderTest, SiblingsAreRecordedNearestFirstBelowThenAboveTheTarget) {
  QvCommon::ExposeToEditor* a = Exposed("A");
  QvCommon::ExposeToEditor* b = Exposed("B");
  QvCommon::ExposeToEditor* c = Exposed("C");
  QvCommon::ExposeToEditor* d = Exposed("D");
  QvCommon::ExposeToEditor* e = Exposed("E");
  // X sits under E, which gives the case with dragged objects from two parents.
  QvCommon::ExposeToEditor* x = Exposed("X", e->SceneObject());
  struct Case {
    std::vector<QvCommon::ExposeToEditor*> dragged;
    QvCommon::ExposeToEditor* target;
    bool asLastChild;
    const char* order;
  };
  // In the first case D and E lie below C and are taken nearest first, then B and A above it in
  // the same way: "DEBA". Replayed backwards that is A, B, E, D, with the outermost sibling first
  // on either side.
  const Case cases[] = {
      {{a, b, d, e}, c, false, "DEBA"},  // below the target nearest first, then above it nearest first
      {{e, a, d}, c, false, "DEA"},      // the selection's order does not matter among siblings
      {{a, b}, c, true, "BA"},           // into a row: last to first
      {{a, x}, c, false, "XA"},          // from two parents: last to first
      {{b, a}, nullptr, false, "AB"},    // no target: last to first
  };
  for (const Case& test : cases)
    EXPECT_EQ(Names(HierarchyRules::DropRecordOrder(test.dragged, test.target, test.asLastChild)), test.order)
        << test.order;
}

}  // namespace
}  // namespace Arbelt::DaRevadi
