#pragma once
// Sizes its own rectangle to the minimum or preferred size its layout elements ask for, per axis, keeping
// anchors and pivot.

#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  ContentSizeFitter() = default;

  // ---- Settings ----
  FitMode HorizontalFit() const { return m_horizontalFit; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return m_verticalFit; }
  void SetVerticalFit(FitMode mode);

  // ---- Layout ----
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  void FitAlongAxis(int axis);
  void SetDirty();

  FitMode m_horizontalFit = FitMode::Unconstrained;
  FitMode m_verticalFit = FitMode::Unconstrained;
  DrivenRectTransformTracker m_tracker;
};

}  // namespace VornEngine::UI
