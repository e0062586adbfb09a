/*
 * Checks the curve's geometry and editing operations against values worked out by hand, along with
 * the settings that travel with each point. The curve tests build their curves with MakeSpline,
 * where a call without points gives four on the z axis at -3, -1, 1 and 3. On an open curve the
 * first and last points only shape the ends, so the curve runs from point 1 to point N - 2; a
 * looping curve passes through all of its points. Tests that write m_controlPoints and m_settings
 * directly keep both at the same length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::Spline3::Tests {
namespace {

// The numbers matter: a missing key must read as None, which is 0, and a stored 2 must read as
// Hollow.
enum class Kind { None, Solid, Hollow };

TEST(ControlPointSettingsTest, ReadsTheStoredFieldOrTheZeroDefault) {
  ControlPointSettings settings;
  EXPECT_EQ(settings.Settings(), nullptr);
  EXPECT_FALSE(settings.ContainsKey("a"));
  settings.Remove("a");

  settings.SetFloat("f", 2.5f);
  settings.SetVector("v", {1, 2, 3, 4});
  settings.SetBool("b", true);
  EXPECT_FLOAT_EQ(settings.GetFloat("f"), 2.5f);
  // A float written under a key does not show through as an integer: the integer of that value is
  // still 0.
  EXPECT_EQ(settings.GetInt("f"), 0);
  EXPECT_FLOAT_EQ(settings.GetVector("v").w, 4);
  EXPECT_TRUE(settings.GetBool("b"));
  // Being non-zero does not make an integer true: 2 and -1 read as false, like 0.
  for (const int value : {0, 2, -1}) {
    settings.SetInt("i", value);
    EXPECT_FALSE(settings.GetBool("i")) << value;
  }

  // The outputs start with other values, so the zeros below prove that a failed lookup overwrites
  // them instead of leaving them alone.
  float f = 9;
  VornEngine::Vector4 v{9, 9, 9, 9};
  bool b = true;
  Kind kind = Kind::Hollow;
  EXPECT_FALSE(settings.TryGetFloat("missing", f));
  EXPECT_FALSE(settings.TryGetVector("missing", v));
  EXPECT_FALSE(settings.TryGetBool("missing", b));
  EXPECT_FALSE(settings.TryGetEnum("missing", kind));
  EXPECT_EQ(f, 0);
  EXPECT_EQ(v.x, 0);
  EXPECT_FALSE(b);
  EXPECT_EQ(kind, Kind::None);
  settings.SetInt("kind", 2);
  EXPECT_TRUE(settings.TryGetEnum("kind", kind));
  EXPECT_EQ(kind, Kind::Hollow);
  EXPECT_EQ(settings.Get("missing").IntValue, 0);

  settings.Remove("kind");
  EXPECT_FALSE(settings.ContainsKey("kind"));
}

TEST(ControlPointSettingsTest, SetKeepsTheValueObjectAndCopiesAreDeep) {
  ControlPointSettings settings;
  auto value = std::make_shared<ControlPointValue>(3);
  settings.Set("k", value);
  // The settings hold the same shared object, so a change made through the caller's pointer after
  // Set shows up in them. The copy made below has a value of its own and stays at 4 when the
  // original goes to 5.
  value->IntValue = 4;
  EXPECT_EQ(settings.GetInt("k"), 4);

  ControlPointSettings copy(settings);
  value->IntValue = 5;
  EXPECT_EQ(copy.GetInt("k"), 4);

  const ControlPointSettings absent;
  const ControlPointSettings absentCopy(absent);
  EXPECT_EQ(absentCopy.Settings(), nullptr);
}

struct PositionCase {
  const char* name;
  std::vector<Vector3> points;
  bool looping;
  float t;
  Vector3 expected;
};

// As an open curve kFive has two segments, 1 to 2 and 2 to 3, so t = 0.5 lands on point 2. On the
// looping square t = 0.125 is the middle of segment 0, where the Catmull-Rom weights -1/16, 9/16,
// 9/16 and -1/16 give x = (9 + 1) / 16 = 0.625, and the same for y.
const std::vector<Vector3> kFive{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}};
const std::vector<Vector3> kSquare{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};

TEST_F(SplineTest, PositionsFollowTheGlobalParameter) {
  const std::vector<PositionCase> cases{
      {"open default at 0", {}, false, 0, {0, 0, -1}},
      {"open default at 1", {}, false, 1, {0, 0, 1}},
      {"open default halfway", {}, false, 0.5f, {0, 0, 0}},
      {"looping default at 0", {}, true, 0, {0, 0, -3}},
      {"looping default at 1", {}, true, 1, {0, 0, -3}},
      {"open five halfway", kFive, false, 0.5f, {2, 1, 0}},
      {"open five at 1", kFive, false, 1, {3, 0, 0}},
      {"open six at 1", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, false, 1, {4, 0, 0}},
      {"looping square mid-segment", kSquare, true, 0.125f, {0.625f, 0.625f, 0}},
      {"looping square at a point", kSquare, true, 0.5f, {-1, 0, 0}},
      {"below 0 clamps", {}, false, -2, {0, 0, -1}},
      {"NaN reads as 0", {}, false, std::numeric_limits<float>::quiet_NaN(), {0, 0, -1}},
  };
  for (const PositionCase& c : cases) {
    CatmullRomSpline* spline = MakeSpline(c.looping, c.points);
    ExpectNear(spline->GetLocalPosition(c.t), c.expected, c.name);
  }
}

TEST_F(SplineTest, SegmentCountsAndIndexes) {
  // An open curve of N points has N - 3 segments and a looping one has N, so three open points
  // leave none.
  EXPECT_EQ(MakeSpline(false)->SegmentsCount(), 1);
  EXPECT_EQ(MakeSpline(true)->SegmentsCount(), 4);
  EXPECT_EQ(MakeSpline(false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})->SegmentsCount(), 0);

  struct Case {
    bool looping;
    float t;
    int segment;
    float local;
  };
  for (const Case& c : std::vector<Case>{{true, 0, 0, 0},
                                         {true, 1, 0, 0},
                                         {true, 0.25f, 1, 0},
                                         {true, 0.375f, 1, 0.5f},
                                         {false, 0, 0, 0},
                                         {false, 0.5f, 0, 0.5f}}) {
    // GetSegmentIndex takes t by reference and replaces it with the position inside the segment:
    // on four looping segments 0.375 becomes segment 1 at 0.5. At t = 1 a looping curve wraps to
    // segment 0 at 0.
    float t = c.t;
    EXPECT_EQ(MakeSpline(c.looping)->GetSegmentIndex(t), c.segment) << c.looping << " " << c.t;
    EXPECT_NEAR(t, c.local, 1e-5f) << c.looping << " " << c.t;
  }

  // The end of an open curve lands one past the last segment at 0 or on it at 1: both are point N - 2, with the
  // same tangent.
  CatmullRomSpline* five = MakeSpline(false, kFive);
  float t = 1;
  const int segment = five->GetSegmentIndex(t);
  EXPECT_TRUE((segment == 2 && t == 0) || (segment == 1 && t == 1)) << segment << " " << t;
  // The tangent at point 3 is half the way from point 2 to point 4, here (1, -0.5, 0). GetT goes
  // from a segment back to t: the second of two segments starts at 0.5.
  ExpectNear(five->GetLocalTangent(1.0f), 0.5f * (kFive[4] - kFive[2]), "end tangent");
  EXPECT_FLOAT_EQ(five->GetT(1), 0.5f);
}

TEST_F(SplineTest, WorldFormsUseTheObjectsTransform) {
  CatmullRomSpline* spline = MakeSpline(false);
  // With the object 10 along x, a world position is the local one plus 10 in x, and
  // SetControlPoint takes the 10 off again before storing.
  spline->Transform()->SetPosition({10, 0, 0});
  ExpectNear(spline->GetPosition(0.0f), {10, 0, -1}, "position");
  ExpectNear(spline->GetControlPoint(1), {10, 0, -1}, "control point");
  ExpectNear(spline->GetDirection(0, 0.5f), {0, 0, 1}, "direction");
  spline->SetControlPoint(2, {10, 2, 1});
  ExpectNear(spline->GetLocalControlPoint(2), {0, 2, 1}, "set in world");
}

TEST_F(SplineTest, HiddenTerminalPointsMirrorTheEndsOfAnOpenCurve) {
  CatmullRomSpline* hidden = MakeSpline(false);
  // A hidden end is twice its neighbour minus the point after that: 2 * (1, 0, -1) - (0, 0, 1) =
  // (2, 0, -3).
  hidden->SetLocalControlPoint(1, {1, 0, -1});
  ExpectNear(hidden->m_controlPoints[0], {2, 0, -3}, "first end follows point 1");
  // On four points, point 2 is next to both ends.
  hidden->SetLocalControlPoint(2, {0, 1, 1});
  ExpectNear(hidden->m_controlPoints[0], {2, -1, -3}, "first end follows point 2");
  ExpectNear(hidden->m_controlPoints[3], {-1, 2, 3}, "last end follows point 2");

  CatmullRomSpline* shown = MakeSpline(false);
  shown->m_showTerminalPoints = true;
  shown->SetLocalControlPoint(1, {1, 0, -1});
  ExpectNear(shown->m_controlPoints[0], {0, 0, -3}, "shown terminals stay");

  CatmullRomSpline* looping = MakeSpline(true);
  looping->SetLocalControlPoint(1, {1, 0, -1});
  ExpectNear(looping->m_controlPoints[0], {0, 0, -3}, "looping curves have no terminals");
}

TEST_F(SplineTest, AppendAndPrependExtendAlongTheEnds) {
  CatmullRomSpline* spline = MakeSpline(false);
  spline->m_settings.back().SetInt("k", 7);
  spline->Append(2);
  spline->Prepend(2);
  ExpectNear(spline->m_controlPoints, {{0, 0, -5}, {0, 0, -3}, {0, 0, -1}, {0, 0, 1}, {0, 0, 3}, {0, 0, 5}});
  ASSERT_EQ(spline->m_settings.size(), 6u);
  EXPECT_EQ(spline->m_settings.back().GetInt("k"), 7);
  // Index 4 is the record that was last before Append, moved up one by Prepend. Changing it must
  // not reach the new last record.
  spline->m_settings[4].SetInt("k", 8);
  EXPECT_EQ(spline->m_settings.back().GetInt("k"), 7) << "the appended record is a copy";

  // One point extends from the unit point beside the origin, wherever the point is.
  CatmullRomSpline* one = MakeSpline(false, {{5, 5, 5}});
  one->Append(2);
  ExpectNear(one->m_controlPoints, {{5, 5, 5}, {0, 0, 3}}, "append to one point");
  CatmullRomSpline* other = MakeSpline(false, {{5, 5, 5}});
  other->Prepend(2);
  ExpectNear(other->m_controlPoints, {{0, 0, -3}, {5, 5, 5}}, "prepend to one point");

  CatmullRomSpline* none = MakeSpline(false);
  none->m_controlPoints.clear();
  none->m_settings.clear();
  none->Append(2);
  ExpectNear(none->m_controlPoints, {{0, 0, 2}}, "append to none");
  none->m_controlPoints.clear();
  none->m_settings.clear();
  none->Prepend(2);
  ExpectNear(none->m_controlPoints, {{0, 0, -2}}, "prepend to none");
  EXPECT_EQ(none->m_settings.size(), 1u);
}

TEST_F(SplineTest, InsertPutsTheCurvePointAfterTheSpan) {
  CatmullRomSpline* open = MakeSpline(false, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  EXPECT_EQ(open->Insert(2, 0), 3);
  ExpectNear(open->m_controlPoints[3], {2, 1, 0}, "a copy of point k at k + 1");

  CatmullRomSpline* end = MakeSpline(false);
  // In an open curve of four points, point 2 is the last real one and no span follows it. The
  // insert falls back to the span from 1 to 2, whose middle is the origin, and returns the new
  // index 2.
  EXPECT_EQ(end->Insert(2, 0.5f), 2) << "the span after the last real point uses the one before it";
  ExpectNear(end->m_controlPoints, {{0, 0, -3}, {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 3}});
  EXPECT_EQ(end->m_settings.size(), 5u);

  CatmullRomSpline* looping = MakeSpline(true, kSquare);
  EXPECT_EQ(looping->Insert(0, 0.5f), 1);
  ExpectNear(looping->m_controlPoints[1], {0.625f, 0.625f, 0}, "looping");

  CatmullRomSpline* one = MakeSpline(false, {{5, 5, 5}});
  EXPECT_EQ(one->Insert(0, 0), 1);
  ExpectNear(one->m_controlPoints, {{5, 5, 5}, {5, 5, 5}}, "one point");

  CatmullRomSpline* none = MakeSpline(true);
  none->m_controlPoints.clear();
  none->m_settings.clear();
  EXPECT_THROW(none->Insert(0, 0), VornEngine::ArgumentOutOfRangeException);
  EXPECT_TRUE(none->m_controlPoints.empty());
  EXPECT_THROW(MakeSpline(true)->Insert(7, 0), VornEngine::ArgumentOutOfRangeException);
}

TEST_F(SplineTest, IndexesOutsideThePointsThrowAndChangeNothing) {
  CatmullRomSpline* spline = MakeSpline(false);
  const std::vector<Vector3> before = spline->m_controlPoints;
  const std::vector<std::pair<const char*, std::function<void(int)>>> operations{
      {"SetLocalControlPoint", [&](int i) { spline->SetLocalControlPoint(i, {9, 9, 9}); }},
      {"SetControlPoint", [&](int i) { spline->SetControlPoint(i, {9, 9, 9}); }},
      {"GetControlPoint", [&](int i) { spline->GetControlPoint(i); }},
      {"GetLocalControlPoint", [&](int i) { spline->GetLocalControlPoint(i); }},
      {"SetSettings", [&](int i) { spline->SetSettings(i, ControlPointSettings{}); }},
      {"GetSettings", [&](int i) { spline->GetSettings(i, false); }},
      {"Remove", [&](int i) { spline->Remove(i); }},
  };
  for (const auto& [name, operation] : operations) {
    // The nearest bad indices on either side of the four points. The comparison after the loop
    // shows that no operation wrote anything before it threw.
    for (const int index : {-1, 4}) {
      EXPECT_THROW(operation(index), VornEngine::ArgumentOutOfRangeException) << name << " " << index;
    }
  }
  ExpectNear(spline->m_controlPoints, before);
  EXPECT_EQ(spline->m_settings.size(), 4u);

  // Index 3 is the last valid one. Remove drops the settings record along with the point, and may
  // leave fewer than four points.
  spline->Remove(3);
  EXPECT_EQ(spline->ControlPointCount(), 3);
  EXPECT_EQ(spline->m_settings.size(), 3u);
}

TEST_F(SplineTest, StatesRoundTripWithDeepCopiedSettingsAndKeepTheLoopingFlag) {
  CatmullRomSpline* spline = MakeSpline(false);
  spline->m_settings[1].SetInt("k", 1);
  const std::unique_ptr<BaseSplineState> state = spline->GetState();
  EXPECT_FALSE(state->IsLooping);
  spline->m_settings[1].SetInt("k", 2);
  spline->Append(1);
  spline->SetIsSelectable(false);
  state->IsSelectable = true;
  // Both flags in the state now differ from the curve's, which shows that SetState restores the
  // selectable flag but leaves looping alone.
  state->IsLooping = true;

  spline->SetState(*state);
  EXPECT_EQ(spline->ControlPointCount(), 4);
  EXPECT_EQ(spline->m_settings[1].GetInt("k"), 1);
  EXPECT_TRUE(spline->IsSelectable());
  EXPECT_FALSE(spline->IsLooping());
  // Settings are copied on the way in as well, so an edit of the curve after SetState does not
  // reach the state.
  spline->m_settings[1].SetInt("k", 3);
  EXPECT_EQ(state->Settings[1].GetInt("k"), 1);
}

TEST_F(SplineTest, ACurveKeepsADisabledRendererForItsLifetime) {
  CatmullRomSpline* spline = MakeSpline(true);
  SplineRenderer* renderer = spline->SceneObject()->GetComponent<SplineRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(spline->Renderer(), renderer);
  EXPECT_FALSE(renderer->Enabled());
  VornEngine::Ref<SplineRenderer> ref(renderer);
  VornEngine::Object::Destroy(spline);
  // The renderer goes with its curve by the end of the tick, which leaves the Ref empty.
  Tick();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests
