// Stepping through stacked objects with repeated taps, with and without multiple selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/RuntimeSelection.h"
#include "scene_view/PickCycling.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Ray;

// Asks PickCycling for the next object in a stack of three and compares the answer with the
// selection set up beforehand. SelectOnly fixes the selection and Next queries the cycler. The
// cycler remembers the pointer ray between calls, so the order of calls matters wherever
// ignorePrev is false.
class PickCyclingTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    for (const char* name : {"Near", "Middle", "Far"}) stack.push_back(SceneObject::Create(name));
  }

  // Members and active are indices into the stack, and a negative active means no active object:
  // ({0, 2}, 2) selects Near and Far with Far active.
  void SelectOnly(std::vector<int> members, int active) {
    ObjectArray objects;
    for (int i : members) objects.push_back(stack[i]);
    selection.Select(nullptr, {});  // an unchanged member list would keep the old active object
    selection.Select(active >= 0 ? stack[active] : nullptr, objects);
  }

  int Next(bool multiselect, bool ignorePrev = true, Ray pointer = Ray({0, 0, 0}, {0, 0, 1})) {
    return cycling.GetNextIndex(stack, Identity, multiselect, ignorePrev, selection, pointer);
  }

  static SceneObject* Identity(SceneObject* object) { return object; }

  RuntimeSelection selection{nullptr};
  PickCycling cycling;
  std::vector<SceneObject*> stack;
};

TEST_F(PickCyclingTest, TheIndexFollowsTheSelectionAroundTheStack) {
  struct Case {
    std::string what;
    std::vector<int> selected;
    int active;
    bool multiselect;
    int expected;
  };
  // Single selection steps on from the selected index and wraps: 2 + 1 runs past the three
  // entries, so the answer is 0. A fully selected stack is an exception: with 0 active the answer
  // is 2, not 1.
  const std::vector<Case> cases{
      {"nothing selected: the nearest", {}, -1, false, 0},
      {"middle selected: the one after it", {1}, 1, false, 2},
      {"last selected: wraps to the first", {2}, 2, false, 0},
      {"every hit selected: the last", {0, 1, 2}, 0, false, 2},
      {"multiselect: the first not yet selected", {0, 1}, 0, true, 2},
      {"multiselect with a gap: the gap", {0, 2}, 2, true, 1},
      {"multiselect, all selected: the last", {0, 1, 2}, 1, true, 2},
  };
  for (const Case& c : cases) {
    SelectOnly(c.selected, c.active);
    EXPECT_EQ(Next(c.multiselect), c.expected) << c.what;
  }
}

TEST_F(PickCyclingTest, TheWalkNeedsTheSamePointerUnlessTheCallerIgnoresIt) {
  // Middle stays selected throughout, so the answers 0, 2, 0 differ because of the pointer alone.
  SelectOnly({1}, 1);
  const Ray here({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Next(false, false, here), 0) << "first call: no previous pointer yet";
  EXPECT_EQ(Next(false, false, here), 2) << "same pointer: continues after the selected one";
  EXPECT_EQ(Next(false, false, Ray({0.001f, 0, 0}, {0, 0, 1})), 0) << "moved pointer: starts over";

  // With no hits the answer is -1 even though the pointer is ignored, and the remembered ray is
  // still the one from the third call, not {5, 5, 5}.
  const std::vector<SceneObject*> empty;
  EXPECT_EQ(cycling.GetNextIndex(empty, Identity, false, true, selection, Ray({5, 5, 5}, {0, 1, 0})), -1);
  EXPECT_EQ(cycling.PrevPointer().Origin(), (VornEngine::Vector3{0.001f, 0, 0})) << "an empty list keeps the ray";
}

TEST_F(PickCyclingTest, AHitOnAPartPromotesToItsRegisteredOwner) {
  SceneObject* owner = SceneObject::Create("Owner");
  owner->AddComponent<ExposeToEditor>();
  SceneObject* part = SceneObject::Create("Part");
  part->Transform()->SetParent(owner->Transform(), false);
  // The owner is not among the hits; it can be reached only through the part's parent.
  const std::vector<SceneObject*> hits{part, stack[0]};
  EXPECT_EQ(cycling.GetNextGo(hits, false, Identity, selection, Ray()), owner);
  EXPECT_EQ(cycling.GetNextGo(std::vector<SceneObject*>{stack[0]}, false, Identity, selection, Ray()), stack[0])
      << "an unregistered object stays itself";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
