#pragma once
// Its children in a row, left to right (right to left reversed).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace VornEngine::UI {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() = default;

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace VornEngine::UI
