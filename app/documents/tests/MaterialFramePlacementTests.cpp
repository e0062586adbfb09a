#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/documents/MaterialFramePlacement.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.XMax(), b.XMax()) > std::max(a.XMin(), b.XMin()) &&
         std::min(a.YMax(), b.YMax()) > std::max(a.YMin(), b.YMin());
}

// A 1000 x 600 room with a tool column down its right edge and a toolbar along the middle of its foot: a frame of
// 880 x 660 fits only shrunk to about 0.74, above the toolbar (110 up, 10 its gap) and under the top.
const Rect kRoom(0, 0, 1000, 600);
const std::vector<Rect> kBars{Rect(900, 100, 100, 400), Rect(350, 0, 300, 100)};

TEST(MaterialFramePlacementTest, TheLargestScaleThatFitsBesideTheBarsAwayFromTheMiddle) {
  const struct {
    const char* name;
    VornEngine::Vector2 built;
    float least;
    float scale;
  } cases[] = {{"fits as built", {400, 200}, 0.5f, 1}, {"shrunk to fit", {880, 660}, 0.5f, 0.73f},
               {"grown to read", {300, 100}, 1.5f, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MaterialFramePlacement at = PlaceMaterialFrame(kRoom, kBars, c.built, c.least, 10);
    ASSERT_TRUE(at.found);
    EXPECT_TRUE(at.whole);
    EXPECT_NEAR(at.scale, c.scale, 0.021f);
    EXPECT_NEAR(at.area.width, c.built.x * at.scale, 0.01f);
    EXPECT_NEAR(at.area.height, c.built.y * at.scale, 0.01f);
    EXPECT_TRUE(at.area.XMin() >= kRoom.XMin() && at.area.XMax() <= kRoom.XMax() && at.area.YMin() >= kRoom.YMin() &&
                at.area.YMax() <= kRoom.YMax());
    for (const Rect& bar : kBars) {
      const Rect kept(bar.x - 10, bar.y - 10, bar.width + 20, bar.height + 20);
      EXPECT_FALSE(Overlap(at.area, kept)) << "within the gap of a bar";
    }
  }
  // A small frame stands in a corner, not over the middle of the room where the model is.
  const Rect small = PlaceMaterialFrame(kRoom, kBars, {200, 100}, 0.5f, 10).area;
  EXPECT_FALSE(Overlap(small, Rect(250, 150, 500, 300)));
}

// Where no scale down to the least holds it, the frame takes the largest free place and scrolls its content there.
TEST(MaterialFramePlacementTest, WithNoPlaceWholeItTakesTheLargestFreeOne) {
  const MaterialFramePlacement at = PlaceMaterialFrame(kRoom, kBars, {1200, 900}, 0.9f, 10);
  ASSERT_TRUE(at.found);
  EXPECT_FALSE(at.whole);
  EXPECT_FLOAT_EQ(at.scale, 0.9f);
  for (const Rect& bar : kBars) EXPECT_FALSE(Overlap(at.area, bar));
  // The room above the foot's toolbar and left of the column: 880 or so across, 480 or so up.
  EXPECT_GT(at.area.width * at.area.height, 850.0f * 450);

  EXPECT_FALSE(PlaceMaterialFrame(kRoom, {kRoom}, {100, 100}, 1, 0).found) << "a room with no free cell";
}

}  // namespace
}  // namespace Tavrin
