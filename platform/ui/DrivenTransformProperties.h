/*
 * Bit flags for single placement values, named unions of them, and constexpr operators that let a
 * driver build up its claim piece by piece and test it with HasAny.
 */
#pragma once
// Which placement values of a rectangle transform another component sets, so editors and other drivers leave
// them alone. The numbers are stable: they are stored.

#include <cstdint>

namespace VornEngine::UI {

enum class DrivenTransformProperties : std::int32_t {
  None = 0,
  // As -1 has all its bits set, All overlaps each named flag except None.
  All = -1,
  AnchoredPositionX = 2,
  AnchoredPositionY = 4,
  AnchoredPositionZ = 8,
  Rotation = 16,
  ScaleX = 32,
  ScaleY = 64,
  ScaleZ = 128,
  AnchorMinX = 256,
  AnchorMinY = 512,
  AnchorMaxX = 1024,
  AnchorMaxY = 2048,
  SizeDeltaX = 4096,
  SizeDeltaY = 8192,
  PivotX = 16384,
  PivotY = 32768,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchoredPosition3D = AnchoredPositionX | AnchoredPositionY | AnchoredPositionZ,
  Scale = ScaleX | ScaleY | ScaleZ,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr DrivenTransformProperties& operator|=(DrivenTransformProperties& a, DrivenTransformProperties b) {
  return a = a | b;
}
// One shared bit is enough: AnchoredPosition (2 | 4 = 6) tested against AnchoredPosition3D (14)
// gives true although Z is missing from the set. Asking for None gives false.
constexpr bool HasAny(DrivenTransformProperties set, DrivenTransformProperties wanted) {
  return (set & wanted) != DrivenTransformProperties::None;
}

}  // namespace VornEngine::UI
