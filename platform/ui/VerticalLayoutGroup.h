#pragma once
// Its children in a column, top to bottom (bottom to top reversed).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace VornEngine::UI {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() = default;

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace VornEngine::UI
