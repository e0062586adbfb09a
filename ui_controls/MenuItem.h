#pragma once
// One row of a menu. It shows its entry (icon, text, an expander when it has children, a check mark when on) in the
// colours its validation asks for, opens its submenu 0.2 s after the pointer selects it, and on a choice closes the
// menu chain and raises the entry's action.

#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::UIControls {

class Menu;

class MenuItem : public VornEngine::UI::UIBehaviour,
                 public VornEngine::UI::IPointerEnterHandler,
                 public VornEngine::UI::IPointerExitHandler,
                 public VornEngine::UI::IPointerClickHandler,
                 public VornEngine::UI::IPointerDownHandler,
                 public VornEngine::UI::IPointerUpHandler {
 public:
  static constexpr float kSubmenuDelay = 0.2f;
  static constexpr float kSubmenuOverlap = 5.0f;

  // The parts a template wires.
  struct Parts {
    VornEngine::Ref<VornEngine::UI::Image> icon;
    VornEngine::Ref<VornEngine::UI::TyxoVui> text;
    VornEngine::Ref<VornEngine::SceneObject> expander;
    VornEngine::Ref<VornEngine::UI::Image> selection;
    VornEngine::Ref<VornEngine::UI::Image> onIcon;
  };

  MenuItem& operator=(const MenuItem& other);
  void SetParts(const Parts& parts) { m_parts = parts; }
  void SetSubmenuTemplate(UIControls::Menu* submenu);
  const Parts& GetParts() const { return m_parts; }

  // ---- Colours ----
  VornEngine::Color SelectionColor{0.0f, 151.0f / 255.0f, 1.0f, 1.0f};
  VornEngine::Color TextColor = VornEngine::Color::white;
  VornEngine::Color DisabledSelectionColor{197.0f / 255.0f, 191.0f / 255.0f, 191.0f / 255.0f, 127.0f / 255.0f};
  VornEngine::Color DisableTextColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

  // ---- Entry ----
  const std::shared_ptr<MenuItemInfo>& Item() const { return m_item; }
  // Rebuilds the row on a change.
  void SetItem(std::shared_ptr<MenuItemInfo> item);
  // The entries of its submenu.
  const MenuItemList& Children() const { return m_children; }
  void SetChildren(MenuItemList children) { m_children = std::move(children); }
  bool HasChildren() const { return !m_children.empty(); }
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  // Where submenus are made and kept.
  VornEngine::UI::RectTransform* Root() const { return m_root.Get(); }
  void SetRoot(VornEngine::UI::RectTransform* root) { m_root = root; }
  // The open submenu, null when none (or going).
  UIControls::Menu* Submenu() const;
  bool IsPointerOver() const { return m_isPointerOver; }
  // The menu this row is in.
  UIControls::Menu* ParentMenu() const;
  // The width that shows its caption whole: the caption's own width and the row's room on either side of it.
  float PreferredWidth() const;

  // ---- Selection ----
  // Highlight only shows the selection; a full select also makes the row its menu's child and opens the
  // submenu after the delay.
  void Select(bool highlightOnly);
  void Unselect();
  // Chooses the row: closes the chain and raises the action, or opens the submenu of a row with children.
  void Choose();

  // ---- Pointer ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerDown(VornEngine::UI::PointerEventData&) override {}
  void OnPointerUp(VornEngine::UI::PointerEventData&) override {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void DataBind();
  MenuItemValidationArgs Validate(bool withChildren) const;
  void StopPendingSteps();
  void ShowSelection(bool shown);
  void DestroySubmenu();
  VornEngine::Routine SelectStep();
  VornEngine::Routine UnselectStep();
  void OpenSubmenu();
  void PlaceSubmenu(UIControls::Menu& submenu) const;
  bool IsOverSubmenu(VornEngine::UI::PointerEventData& eventData);
  VornEngine::UI::GraphicRaycaster* Raycaster();

  Parts m_parts;
  VornEngine::Ref<UIControls::Menu> m_submenuTemplate;
  std::shared_ptr<MenuItemInfo> m_item;
  MenuItemList m_children;
  int m_depth = 0;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_root;
  VornEngine::Ref<UIControls::Menu> m_submenu;
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> m_raycaster;
  bool m_isPointerOver = false;
  VornEngine::RoutineHandle m_selectStep;
  VornEngine::RoutineHandle m_unselectStep;
};

}  // namespace Arbelt::UIControls
