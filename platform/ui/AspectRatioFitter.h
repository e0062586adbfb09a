#pragma once
// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle fits inside or
// covers its parent, centred.

#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

  AspectRatioFitter() = default;

  // ---- Settings ----
  AspectMode GetAspectMode() const { return m_aspectMode; }
  void SetAspectMode(AspectMode mode);
  float AspectRatio() const { return m_aspectRatio; }
  // Clamped to 0.001..1000 so neither side can become zero or infinite.
  void SetAspectRatio(float ratio);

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

  AspectMode m_aspectMode = AspectMode::None;
  float m_aspectRatio = 1.0f;
  DrivenRectTransformTracker m_tracker;
  bool m_updating = false;  // its own writes report size changes back to it
};

}  // namespace VornEngine::UI
