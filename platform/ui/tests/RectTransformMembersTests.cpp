/*
 * Checks that a rectangle's placement can be set and read by member name through reflection. For
 * each named member the test writes a value through the reflected property, then compares it with
 * both the C++ getter and the reflected getter.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI {
namespace {

class RectTransformMembersTest : public Tavrin::Testing::EngineTest {};

TEST_F(RectTransformMembersTest, TheRectanglesPlacementIsReadAndWrittenByItsMembersNames) {
  auto* rect = SceneObject::Create("Rect")->AddComponent<RectTransform>();
  Reflection::Value target(rect);
  const Reflection::TypeInfo& type = Reflection::TypeOf<RectTransform>();
  struct Case {
    const char* name;
    Vector2 written;
    Vector2 (*read)(const RectTransform&);
  };
  // The cases share one rectangle and are checked right after each write, because later writes
  // disturb earlier values: setting offsetMin, for instance, also changes the size that sizeDelta
  // set.
  const Case cases[] = {
      {"anchorMin", {0.25f, 0.5f}, [](const RectTransform& r) { return r.AnchorMin(); }},
      {"anchorMax", {0.75f, 0.5f}, [](const RectTransform& r) { return r.AnchorMax(); }},
      {"anchoredPosition", {3, 4}, [](const RectTransform& r) { return r.AnchoredPosition(); }},
      {"sizeDelta", {50, 60}, [](const RectTransform& r) { return r.SizeDelta(); }},
      {"offsetMin", {1, 2}, [](const RectTransform& r) { return r.OffsetMin(); }},
      {"offsetMax", {7, 8}, [](const RectTransform& r) { return r.OffsetMax(); }},
      {"pivot", {0, 1}, [](const RectTransform& r) { return r.Pivot(); }},
  };
  for (const Case& c : cases) {
    const Reflection::DataMemberInfo* member = type.GetProperty(c.name);
    // The assertion stops the test on an unknown name, before the pointer is used.
    ASSERT_NE(member, nullptr) << c.name;
    member->SetValue(target, Reflection::Value(c.written));
    EXPECT_EQ(c.read(*rect), c.written) << c.name;
    EXPECT_EQ(member->GetValue(target).Get<Vector2>(), c.written) << c.name;
  }
}

}  // namespace
}  // namespace VornEngine::UI
