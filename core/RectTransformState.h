#pragma once
// A UI rectangle's layout values, captured so that they can be written back after a layout moved it.

#include "platform/engine/Vector2.h"

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::QvCommon {

class RectTransformState {
 public:
  explicit RectTransformState(const VornEngine::UI::RectTransform& rectTransform);

  // In the captured order: anchors, anchored position, pivot, size, offsets.
  void WriteTo(VornEngine::UI::RectTransform& rectTransform) const;

  VornEngine::Vector2 anchorMin;
  VornEngine::Vector2 anchorMax;
  VornEngine::Vector2 anchoredPosition;
  VornEngine::Vector2 pivot;
  VornEngine::Vector2 sizeDelta;
  VornEngine::Vector2 offsetMin;
  VornEngine::Vector2 offsetMax;
};

}  // namespace Arbelt::QvCommon
