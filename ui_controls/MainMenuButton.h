#pragma once
// A top-bar button that opens and closes its menu, which opens at the button's rectangle. Its selection image is
// coloured normal, pointer-over, or focused while the menu is open. A button whose menu has no entries hides.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class Menu;

class MainMenuButton : public VornEngine::UI::UIBehaviour,
                       public VornEngine::UI::IPointerDownHandler,
                       public VornEngine::UI::IPointerEnterHandler,
                       public VornEngine::UI::IPointerExitHandler {
 public:
  MainMenuButton& operator=(const MainMenuButton& other);

  // ---- Parts ----
  // Wired at creation: give the menu before the button is first activated.
  UIControls::Menu* Menu() const { return m_menu.Get(); }
  void SetMenu(UIControls::Menu* menu);
  // The button's own image unless set.
  void SetSelectionImage(VornEngine::UI::Image* image) { m_selection = image; }
  VornEngine::UI::Image* SelectionImage() const { return m_selection.Get(); }
  void SetTextPart(VornEngine::UI::TyxoVui* text) { m_text = text; }
  std::string Text() const { return m_text ? m_text->Text() : std::string(); }
  void SetText(const std::string& text);

  // ---- Colours ----
  const VornEngine::Color& PointerOverColor() const { return m_pointerOverColor; }
  // Recolours at once while the pointer is over the button.
  void SetPointerOverColor(const VornEngine::Color& color);
  const VornEngine::Color& FocusedColor() const { return m_focusedColor; }
  void SetFocusedColor(const VornEngine::Color& color) { m_focusedColor = color; }
  const VornEngine::Color& NormalColor() const { return m_normalColor; }
  // Recolours at once while the pointer is not over the button.
  void SetNormalColor(const VornEngine::Color& color);

  // ---- Pointer ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  bool Accepts(const VornEngine::UI::PointerEventData& eventData) const;
  bool IsMenuOpened() const;
  void Paint(const VornEngine::Color& color);

  VornEngine::Ref<UIControls::Menu> m_menu;
  VornEngine::Ref<VornEngine::UI::Image> m_selection;
  VornEngine::Ref<VornEngine::UI::TyxoVui> m_text;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_canvasGroup;
  VornEngine::Color m_pointerOverColor{1.0f, 1.0f, 1.0f, 0.2f};
  VornEngine::Color m_focusedColor{0.0f, 151.0f / 255.0f, 1.0f, 1.0f};
  VornEngine::Color m_normalColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool m_isPointerOver = false;
  VornEngine::ScopedConnection m_opened;
  VornEngine::ScopedConnection m_closed;
};

}  // namespace Arbelt::UIControls
