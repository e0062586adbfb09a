#pragma once
// The panel a tooltip shows: after a delay it fades in, fades out when hidden, and destroys itself once gone. In a
// tooltip layer it keeps inside the layer.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class TooltipUI : public VornEngine::UI::UIBehaviour {
 public:
  static constexpr float kDelay = 0.5f;

  TooltipUI& operator=(const TooltipUI& other);

  std::string Text() const;
  void SetText(const std::string& text);
  // Starts the delay again only when the panel is not visible yet.
  void Show();
  void Hide() { m_targetAlpha = 0.0f; }
  void Fit();
  float Alpha() const;
  VornEngine::UI::RectTransform* RectTransform() const { return m_rt.Get(); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnRectTransformDimensionsChange() override;

 private:
  VornEngine::Ref<VornEngine::UI::TyxoVui> m_text;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_canvasGroup;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rt;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_layer;
  float m_delay = 0.0f;
  float m_targetAlpha = 1.0f;
};

}  // namespace Arbelt::UIControls
