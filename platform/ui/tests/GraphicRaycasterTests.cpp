/*
 * Checks which graphics a canvas's ray caster reports at a screen point, and in which order. The
 * fixture makes an event system and one canvas; tests add boxes by centre and size and compare the
 * names of the hits, topmost first. HitsAt runs a frame before casting, while CastAt casts at once
 * and so shows whether a change counts without a frame in between. The last test needs no fixed
 * answers: it compares the cast with the graphic's own hit test around its edges.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/tests/EventSceneFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using Names = std::vector<std::string>;

class GraphicRaycasterTest : public EventSceneTest {
 protected:
  void SetUp() override {
    EventSceneTest::SetUp();
    system = NewEventSystem();
    canvas = NewCanvas("Canvas");
  }
  // Every hit of every ray caster at the point, topmost first, after a frame has drawn the scene.
  Names HitsAt(Vector2 point) {
    Tick();
    return CastAt(point);
  }
  // The same at once, without a frame.
  Names CastAt(Vector2 point) {
    PointerEventData data(system);
    data.SetPosition(point);
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    Names names;
    for (const RaycastResult& r : results) names.push_back(r.sceneObject->Name());
    return names;
  }
  EventSystem* system = nullptr;
  RectTransform* canvas = nullptr;
};

TEST_F(GraphicRaycasterTest, HitsComeTopmostFirstWithOverlayDistanceZero) {
  NewBox("Bottom", canvas, {200, 200}, {200, 200});
  NewBox("Top", canvas, {220, 200}, {100, 100});
  // Bottom spans 100 to 300 across and Top 170 to 270, so x = 220 lies in both and x = 120 in
  // Bottom alone.
  EXPECT_EQ(HitsAt({220, 200}), (Names{"Top", "Bottom"}));
  EXPECT_EQ(HitsAt({120, 200}), (Names{"Bottom"}));
  EXPECT_EQ(HitsAt({500, 500}), Names{});

  PointerEventData data(system);
  data.SetPosition({220, 200});
  std::vector<RaycastResult> results;
  system->RaycastAll(data, results);
  // Stops the test before the results are indexed if the count is wrong.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].distance, 0.0f);
  EXPECT_GT(results[0].depth, results[1].depth);
  EXPECT_EQ(results[0].screenPosition, Vector2(220, 200));
  // An overlay canvas has no event camera, which goes with the distance of 0 above: depth is what
  // separates the two hits.
  EXPECT_EQ(results[0].module->EventCamera(), nullptr);
}

// What makes a graphic under the point not hit, each on top of a box that is always hit.
TEST_F(GraphicRaycasterTest, OnlyActiveDrawnUnblockedTargetsInsideTheirClipAreHit) {
  // One reason for a hit or a miss. The change is applied to a fresh graphic before the frame that
  // draws it, and hit says whether it is then reported above the floor.
  struct Case {
    const char* name;
    std::function<void(Image& graphic)> change;
    bool hit;
  };
  const std::vector<Case> cases = {
      {"plain", [](Image&) {}, true},
      {"transparent", [](Image& g) { g.SetColor(Color(0, 0, 0, 0)); }, true},
      {"not a ray-cast target", [](Image& g) { g.SetRaycastTarget(false); }, false},
      {"inactive", [](Image& g) { g.SceneObject()->SetActive(false); }, false},
      {"disabled", [](Image& g) { g.SetEnabled(false); }, false},
      {"group lets rays through",
       [](Image& g) { g.SceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
      {"group above lets rays through",
       [this](Image& g) {
         // The holder is no target itself, so it can't show up among the hits. It is called "Clip"
         // like the mask below because the loop finds it by that name to remove it.
         Image* holder = NewBox("Clip", canvas, {300, 300}, {200, 200});
         holder->SetRaycastTarget(false);
         holder->SceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         // Keeping the world placement leaves the graphic under the tested point, so only the
         // group above can cause the miss.
         g.RectTransform()->SetParent(holder->RectTransform(), true);
       },
       false},
      {"own group ignores the one above",
       [this](Image& g) {
         Image* holder = NewBox("Clip", canvas, {300, 300}, {200, 200});
         holder->SetRaycastTarget(false);
         holder->SceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         g.RectTransform()->SetParent(holder->RectTransform(), true);
         // The group on the graphic stops the search upwards, so the holder's setting no longer
         // counts and the graphic is hit again.
         g.SceneObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       true},
      {"clipped by a mask above",
       [this](Image& g) {
         // The mask covers 75 to 125 on both axes. The graphic keeps its place around (300, 300),
         // so the point is inside the graphic but outside its clip.
         Image* clip = NewBox("Clip", canvas, {100, 100}, {50, 50});
         clip->SetRaycastTarget(false);
         clip->SceneObject()->AddComponent<RectMask2D>();
         g.RectTransform()->SetParent(clip->RectTransform(), true);
       },
       false},
  };
  // Covers the tested point and is made first, so it lies under each graphic. Finding it in every
  // case shows that a miss comes from the graphic and not from the cast as a whole.
  NewBox("Floor", canvas, {400, 300}, {800, 600});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* graphic = NewBox("Graphic", canvas, {300, 300}, {100, 100});
    c.change(*graphic);
    EXPECT_EQ(HitsAt({300, 300}), c.hit ? (Names{"Graphic", "Floor"}) : (Names{"Floor"}));
    // The graphic goes first, while its pointer is still good, since in some cases it is a child
    // of the "Clip" object removed next.
    Object::DestroyImmediate(graphic->SceneObject());
    if (SceneObject* clip = SceneObject::Find("Clip")) Object::DestroyImmediate(clip);
  }
}

// A caller may make a graphic a target only around its own cast.
TEST_F(GraphicRaycasterTest, TheTargetFlagCountsAtTheMomentOfTheCast) {
  Image* graphic = NewBox("Graphic", canvas, {300, 300}, {100, 100});
  graphic->SetRaycastTarget(false);
  Tick();
  auto* raycaster = canvas->SceneObject()->GetComponent<GraphicRaycaster>();
  PointerEventData data(system);
  data.SetPosition({300, 300});
  std::vector<RaycastResult> results;

  // Both casts follow the same single frame, so the flag has to be read during the cast and not
  // remembered from when the canvas was drawn.
  graphic->SetRaycastTarget(true);
  raycaster->Raycast(data, results);
  graphic->SetRaycastTarget(false);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].sceneObject, graphic->SceneObject());

  // Emptied so that the hit of the first cast can't be taken for one of the second.
  results.clear();
  raycaster->Raycast(data, results);
  EXPECT_TRUE(results.empty());
}

// Rectangles keep their world planes between casts; a change above or on one reaches the very next cast, with no
// frame in between.
TEST_F(GraphicRaycasterTest, CastsFollowMovedTurnedResizedAndReparentedRectanglesAtOnce) {
  Image* holder = NewBox("Holder", canvas, {300, 300}, {200, 200});
  holder->SetRaycastTarget(false);
  Image* other = NewBox("Other", canvas, {700, 300}, {200, 200});
  other->SetRaycastTarget(false);
  NewBox("Box", holder->RectTransform(), {300, 300}, {100, 100});
  // This cast, after a frame, gives the rectangles their stored planes. Those below go through
  // CastAt without a frame, so a stale plane would show as a wrong hit.
  EXPECT_EQ(HitsAt({300, 300}), Names{"Box"});
  RectTransform* box = holder->RectTransform()->GetChild(0)->SceneObject()->GetComponent<RectTransform>();

  // Shifts the box from 250 to 350 across to 350 to 450, which puts x = 300 outside and x = 400 at
  // its centre.
  holder->RectTransform()->SetPosition(holder->RectTransform()->Position() + Vector3(100, 0, 0));  // a moved parent
  EXPECT_EQ(CastAt({300, 300}), Names{});
  EXPECT_EQ(CastAt({400, 300}), Names{"Box"});

  // A parent turned 60 degrees about the vertical axis: the box is half as wide on the screen.
  holder->RectTransform()->SetLocalRotation(Quaternion::Euler(0, 60, 0));
  // The cosine of 60 degrees is 0.5, so the half width of 50 shrinks to 25 and the box spans 375
  // to 425: 430 misses, 420 hits.
  EXPECT_EQ(CastAt({430, 300}), Names{});
  EXPECT_EQ(CastAt({420, 300}), Names{"Box"});
  holder->RectTransform()->SetLocalRotation(Quaternion::identity);

  // With the turn undone, a width of 300 around x = 400 spans 250 to 550, which takes in 530.
  box->SetSizeDelta({300, 100});  // a resized rectangle
  EXPECT_EQ(CastAt({530, 300}), Names{"Box"});

  box->SetParent(other->RectTransform(), true);  // a reparent that keeps the world placement
  EXPECT_EQ(CastAt({530, 300}), Names{"Box"});
  // Moves the new parent, not the box. The box follows from y = 300 to 500, which shows that it
  // now depends on this parent and no longer on the old one.
  other->RectTransform()->SetPosition(other->RectTransform()->Position() + Vector3(0, 200, 0));
  EXPECT_EQ(CastAt({530, 300}), Names{});
  EXPECT_EQ(CastAt({530, 500}), Names{"Box"});
}

TEST_F(GraphicRaycasterTest, CanvasesRankBySortingOrderWhateverTheirCreationOrder) {
  NewBox("Under", canvas, {300, 300}, {100, 100});
  RectTransform* popup = NewCanvas("Popup", 5);
  NewBox("Over", popup, {300, 300}, {100, 100});
  // Popup has order 5, so order 1 puts this canvas below it and order 9, further down, above it.
  // Creation order stays the same throughout.
  canvas->SceneObject()->GetComponent<Canvas>()->SetSortingOrder(1);
  EXPECT_EQ(HitsAt({300, 300}), (Names{"Over", "Under"}));

  canvas->SceneObject()->GetComponent<Canvas>()->SetSortingOrder(9);
  EXPECT_EQ(HitsAt({300, 300}), (Names{"Under", "Over"}));
}

TEST_F(GraphicRaycasterTest, ARaycasterAddedAtRunTimeCountsAndADisabledOneDoesNot) {
  RectTransform* late = NewCanvas("Late");
  NewBox("LateBox", late, {300, 300}, {100, 100});
  EXPECT_EQ(HitsAt({300, 300}), (Names{"LateBox"}));
  // The box itself is left alone; with its canvas's ray caster disabled, nobody reports it.
  late->SceneObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(HitsAt({300, 300}), Names{});
}

// However a graphic is placed, the cast hits it exactly where the graphic's own test does, right at its edges
// and corners included.
TEST_F(GraphicRaycasterTest, CastsAgreeWithTheGraphicsOwnTestAtItsEdges) {
  // One way of placing the pair. It may change the parent box, the tested graphic or both, and
  // runs before the frame that lays them out.
  struct Case {
    const char* name;
    std::function<void(RectTransform& box, RectTransform& graphic)> place;
  };
  const std::vector<Case> cases = {
      {"plain", [](RectTransform&, RectTransform&) {}},
      {"turned", [](RectTransform&, RectTransform& g) { g.SetLocalRotation(Quaternion::Euler({0, 0, 37})); }},
      {"tilted", [](RectTransform&, RectTransform& g) { g.SetLocalRotation(Quaternion::Euler({60, 20, 0})); }},
      {"almost edge-on", [](RectTransform&, RectTransform& g) { g.SetLocalRotation(Quaternion::Euler({0, 89.9f, 0})); }},
      {"scaled parent", [](RectTransform& b, RectTransform&) { b.SetLocalScale({0.5f, 2.0f, 1.0f}); }},
      {"tiny far parent",
       [](RectTransform& b, RectTransform&) {
         // The 120 by 80 graphic becomes 0.12 by 0.08, still larger than the 0.01 steps taken
         // around its edges below.
         b.SetLocalScale({1e-3f, 1e-3f, 1e-3f});
         b.SetLocalPosition(b.LocalPosition() + Vector3(0, 0, 5000));
       }},
      {"stretched",
       [](RectTransform&, RectTransform& g) {
         g.SetAnchorMin({0.1f, 0.2f});
         g.SetAnchorMax({0.7f, 0.9f});
       }},
      {"flat", [](RectTransform&, RectTransform& g) { g.SetLocalScale({1, 1, 0}); }},
      {"mirrored", [](RectTransform&, RectTransform& g) { g.SetLocalScale({-1, 1, 1}); }},
  };
  auto* raycaster = canvas->SceneObject()->GetComponent<GraphicRaycaster>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* box = NewBox("Box", canvas, {400, 300}, {300, 200});
    // Not a target, so a result can only be the graphic inside it.
    box->SetRaycastTarget(false);
    Image* graphic = NewBox("Graphic", box->RectTransform(), {410, 290}, {120, 80});
    c.place(*box->RectTransform(), *graphic->RectTransform());
    Tick();
    std::array<Vector3, 4> corners;
    graphic->RectTransform()->GetWorldCorners(corners);
    std::vector<Vector2> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vector3 a = corners[i];
      // The modulo joins the last corner to the first. Each corner and each edge midpoint gets
      // nine offsets, which makes 4 * 2 * 9 = 72 points on, just inside and just outside the
      // border.
      const Vector3 b = corners[(i + 1) % corners.size()];
      for (const Vector3& p : {a, (a + b) * 0.5f}) {
        for (float dx : {-0.01f, 0.0f, 0.01f})
          for (float dy : {-0.01f, 0.0f, 0.01f}) points.emplace_back(p.x + dx, p.y + dy);
      }
    }
    int hits = 0;
    for (Vector2 point : points) {
      PointerEventData data(system);
      data.SetPosition(point);
      std::vector<RaycastResult> results;
      raycaster->Raycast(data, results);
      const bool hit = !results.empty();
      hits += hit;
      EXPECT_EQ(hit, graphic->Raycast(point, nullptr)) << point.x << ", " << point.y;
    }
    // Seen almost edge-on the graphic may be missed everywhere; elsewhere some points must hit.
    if (std::string_view(c.name) != "almost edge-on") {
      // Guards the comparison above, which would also hold if both tests missed everywhere.
      EXPECT_GT(hits, 0);
    }
    Object::DestroyImmediate(box->SceneObject());
  }
}

}  // namespace
}  // namespace VornEngine::UI::Testing
