#pragma once
// Shows a wrapped text in a panel beside one edge of its element while the pointer is over it. The panel template
// is the "TooltipUI" resource unless one is set.

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/TooltipUI.h"

namespace Arbelt::UIControls {

class Tooltip : public VornEngine::UI::UIBehaviour,
                public VornEngine::UI::IPointerEnterHandler,
                public VornEngine::UI::IPointerExitHandler,
                public VornEngine::UI::IPointerDownHandler {
 public:
  enum class TooltipLocation { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  static constexpr int kMaxLineLength = 100;

  Tooltip& operator=(const Tooltip& other);

  // ---- Settings ----
  void SetLocation(TooltipLocation location) { m_location = location; }
  void SetOffset(VornEngine::Vector2 offset) { m_offset = offset; }
  void SetTemplate(TooltipUI* panel) { m_tooltipPrefab = panel; }
  void SetTarget(VornEngine::UI::RectTransform* target) { m_target = target; }
  void SetLayer(VornEngine::UI::RectTransform* layer) { m_layer = layer; }

  // ---- Text ----
  // What the panel shows; a derived tooltip may read its stored text another way.
  virtual std::string Text() const { return m_text; }
  // Wrapped at 100 code points; a shown panel changes at once.
  virtual void SetText(const std::string& text);
  TooltipUI* Panel() const { return m_tooltipUI.Get(); }
  // A shown panel is replaced by a new one while the pointer is over the element.
  void Refresh();

  // Greedy lines of at most maxLength code points, cut inside over-long words; a UTF-8 sequence is never split.
  static std::vector<std::string> SplitToLines(const std::string& text, int maxLength);

  // ---- Event handlers ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerDown(VornEngine::UI::PointerEventData&) override {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void MakePanel();

  TooltipLocation m_location = TooltipLocation::Right;
  VornEngine::Vector2 m_offset;
  VornEngine::Ref<TooltipUI> m_tooltipPrefab;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_target;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_layer;
  std::string m_text = "Tooltip";
  VornEngine::Ref<TooltipUI> m_tooltipUI;
  bool m_isPointerOver = false;
};

}  // namespace Arbelt::UIControls
