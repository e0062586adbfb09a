// A ray lent to one cast: it must answer for its own camera and point only, and exactly as the ray built anew.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/tests/UiLayoutFixture.h"

namespace VornEngine::UI::Testing {
namespace {

bool SameBits(const Ray& a, const Ray& b) {
  const Vector3 values[] = {a.Origin(), a.Direction(), b.Origin(), b.Direction()};
  for (int i = 0; i < 2; ++i)
    for (int axis = 0; axis < 3; ++axis)
      if (std::bit_cast<std::uint32_t>(values[i][axis]) != std::bit_cast<std::uint32_t>(values[i + 2][axis]))
        return false;
  return true;
}

class SharedRayTest : public UiLayoutTest {};

TEST_F(SharedRayTest, AnswersForItsOwnCameraAndPointOnly) {
  SetScreen(800, 600, 96);
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->Transform()->SetPosition({1, 2, -10});
  const Vector2 point{600, 450};
  const Vector2 other{600, 451};
  const Ray built = RectTransformUtility::ScreenPointToRay(camera, point);
  Ray otherInside;
  Ray pointUnderInner;
  {
    const RectTransformUtility::SharedRay shared(camera, point);
    EXPECT_TRUE(SameBits(shared.Get(), built));
    // Moving the camera shows who answers: the lent ray for its own point, a new one for any other.
    camera->Transform()->SetPosition({5, 5, -20});
    EXPECT_TRUE(SameBits(RectTransformUtility::ScreenPointToRay(camera, point), built));
    otherInside = RectTransformUtility::ScreenPointToRay(camera, other);
    {
      const RectTransformUtility::SharedRay overlay(nullptr, point);
      EXPECT_TRUE(SameBits(RectTransformUtility::ScreenPointToRay(nullptr, point), overlay.Get()));
      pointUnderInner = RectTransformUtility::ScreenPointToRay(camera, point);
    }
    EXPECT_TRUE(SameBits(RectTransformUtility::ScreenPointToRay(camera, point), built)) << "the outer scope again";
  }
  const Ray moved = RectTransformUtility::ScreenPointToRay(camera, point);
  EXPECT_FALSE(SameBits(moved, built));
  EXPECT_TRUE(SameBits(pointUnderInner, moved)) << "only the innermost scope answers";
  EXPECT_TRUE(SameBits(otherInside, RectTransformUtility::ScreenPointToRay(camera, other)));

  // -0 and 0 start an overlay's ray at different places, so neither answers for the other.
  const RectTransformUtility::SharedRay zero(nullptr, {0.0f, 10});
  EXPECT_TRUE(std::signbit(RectTransformUtility::ScreenPointToRay(nullptr, {-0.0f, 10}).Origin().x));
}

// While a ray is shared, rectangles of one parent reuse the parent's part of the point's passage into their space:
// every answer must be the one given with no ray shared, after a parent moves and across parents too.
TEST_F(SharedRayTest, LocalPointsAreTheOnesGivenWithoutASharedRay) {
  SetScreen(800, 600, 96);
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->Transform()->SetPosition({0, 0, -500});
  RectTransform* root = NewRect("Root", nullptr, {800, 600});
  RectTransform* turned = NewRect("Turned", root, {400, 300});
  turned->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  turned->SetLocalScale({2, 0.5f, 1});
  RectTransform* flat = NewRect("Flat", root, {400, 300});
  flat->SetLocalScale({1, 0, 1});  // a zero scale divides as zero
  std::vector<RectTransform*> rects{root, turned, flat};
  for (int i = 0; i < 3; ++i) {
    RectTransform* child = NewRect("Child" + std::to_string(i), turned, {50, 50});
    child->SetLocalPosition({10.0f * i, -7.5f * i, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 0, -15.0f * i));
    rects.push_back(child);
  }
  rects.push_back(NewRect("UnderFlat", flat, {50, 50}));
  const Vector2 point{433.25f, 281.5f};
  auto localPoints = [&] {
    std::vector<std::uint64_t> bits;
    for (const RectTransform* rect : rects) {
      Vector2 local;
      const bool hit = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, point, camera, local);
      bits.push_back((std::uint64_t{std::bit_cast<std::uint32_t>(local.x)} << 32 | std::bit_cast<std::uint32_t>(local.y)) ^
                     (hit ? 0 : 1));
    }
    return bits;
  };
  for (int round = 0; round < 2; ++round) {
    const std::vector<std::uint64_t> fresh = localPoints();
    {
      const RectTransformUtility::SharedRay shared(camera, point);
      EXPECT_EQ(localPoints(), fresh) << "round " << round;
      EXPECT_EQ(localPoints(), fresh) << "asked again, round " << round;
    }
    // The parent of most of them moves: nothing kept from before may answer.
    turned->SetLocalPosition({25, -40, 0});
  }
  // A parent turned in its plane while the ray is shared: the world point stays, the answer must not.
  auto localBits = [&](const RectTransform& rect) {
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, camera, local);
    return std::uint64_t{std::bit_cast<std::uint32_t>(local.x)} << 32 | std::bit_cast<std::uint32_t>(local.y);
  };
  const RectTransformUtility::SharedRay shared(camera, point);
  const std::uint64_t before = localBits(*rects[3]);
  turned->SetLocalRotation(Quaternion::Euler(0, 0, 60));
  const std::uint64_t movedInside = localBits(*rects[3]);
  EXPECT_NE(movedInside, before);
  Vector3 world;
  RectTransformUtility::ScreenPointToWorldPointInRectangle(*rects[3], point, camera, world);
  const Vector3 local = rects[3]->InverseTransformPoint(world);
  EXPECT_EQ(movedInside, std::uint64_t{std::bit_cast<std::uint32_t>(local.x)} << 32 | std::bit_cast<std::uint32_t>(local.y));
}

}  // namespace
}  // namespace VornEngine::UI::Testing
