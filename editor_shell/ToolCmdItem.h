#pragma once
// The button visual of a tool command in the command lists: its graphic is tinted with the pressed colour while
// pressed, else the pointer-over colour while the pointer is over it, else the normal colour. The theme sets the
// colours through IToolCmdItemColors.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "ui_controls/IToolCmdItemColors.h"

namespace Arbelt::DaRevadi {

class ToolCmdItem : public VornEngine::ScriptBehaviour,
                    public UIControls::IToolCmdItemColors,
                    public VornEngine::UI::IPointerEnterHandler,
                    public VornEngine::UI::IPointerExitHandler,
                    public VornEngine::UI::IPointerDownHandler,
                    public VornEngine::UI::IPointerUpHandler {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<VornEngine::UI::Graphic> m_graphics;
  VornEngine::Color m_normalColor{1, 1, 1, 1};
  VornEngine::Color m_pointerOverColor{1, 1, 1, 1};
  VornEngine::Color m_pressedColor{1, 1, 1, 1};

  // ---- Colours (setting one repaints) ----
  const VornEngine::Color& NormalColor() const { return m_normalColor; }
  void SetNormalColor(const VornEngine::Color& color) override;
  const VornEngine::Color& PointerOverColor() const { return m_pointerOverColor; }
  void SetPointerOverColor(const VornEngine::Color& color) override;
  const VornEngine::Color& PressedColor() const { return m_pressedColor; }
  void SetPressedColor(const VornEngine::Color& color) override;

  // ---- Pointer ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override { UpdateVisualState(); }

 private:
  void UpdateVisualState();

  bool m_isPointerOver = false;
  bool m_isPointerPressed = false;
};

}  // namespace Arbelt::DaRevadi
