#pragma once
// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle fits inside or
// covers its parent, centred.

#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class RatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { None = 0, WidthDrivesHeight = 1, HeightDrivesWidth = 2, FitInside = 3, CoverParent = 4 };

  RatioFitter() = default;

  // ---- Settings ----
  FitMode GetFitMode() const { return m_fitMode; }
  void SetFitMode(FitMode mode);
  float Ratio() const { return m_ratio; }
  // Clamped to 0.001..1000 so neither side can become zero or infinite.
  void SetRatio(float ratio);

  // ---- Layout ----
  void SetLayoutHorizontal() override { UpdateRect(); }
  void SetLayoutVertical() override {}

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }

 private:
  void UpdateRect();
  void SetDirty();

  FitMode m_fitMode = FitMode::None;
  float m_ratio = 1.0f;
  DrivenRectTransformTracker m_tracker;
  bool m_updating = false;  // its own writes report size changes back to it
};

}  // namespace VornEngine::UI
