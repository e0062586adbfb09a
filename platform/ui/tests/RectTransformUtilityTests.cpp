// A ray lent to one cast: it must answer for its own camera and point only, and exactly as the ray built anew.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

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

}  // namespace
}  // namespace VornEngine::UI::Testing
