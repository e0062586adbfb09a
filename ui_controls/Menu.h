#pragma once
// A popup list of menu entries. Entries with nested paths become one row with an expander whose submenu (another
// Menu, made by the row) shows the deeper entries. A press outside every open menu closes the top menu and
// destroys its submenus; the press that opened a menu does not close it.

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::UIControls {

class MenuItem;

class Menu : public VornEngine::UI::UIBehaviour {
 public:
  static constexpr float kDefaultFadeInSpeed = 2.0f;

  // ---- Events ----
  VornEngine::Event<Menu*> Opened;
  // Also raised when the menu is destroyed.
  VornEngine::Event<Menu*> Closed;

  Menu& operator=(const Menu& other);

  // ---- Entries ----
  const MenuItemList& Items() const { return m_items; }
  // Rebuilds the rows.
  void SetItems(MenuItemList items) { SetMenuItems(std::move(items), true); }
  void SetMenuItems(MenuItemList items, bool databind);
  int ActualItemsCount() const { return static_cast<int>(m_rows.size()); }
  // The rows now shown, in order.
  std::vector<MenuItem*> Rows() const;

  // ---- Settings ----
  void SetMenuItemTemplate(MenuItem* row);
  // Chosen by an entry's TemplateIndex.
  void SetMenuItemTemplates(std::vector<VornEngine::Ref<MenuItem>> rows) { m_menuItemTemplates = std::move(rows); }
  void SetPanel(VornEngine::UI::RectTransform* panel) { m_panel = panel; }
  void SetFadingGroup(VornEngine::UI::CanvasGroup* group) { m_fadingGroup = group; }
  VornEngine::UI::CanvasGroup* FadingGroup() const { return m_fadingGroup.Get(); }
  float FadeInSpeed = kDefaultFadeInSpeed;

  // ---- Placement ----
  VornEngine::UI::RectTransform* Anchor() const { return m_anchor.Get(); }
  void SetAnchor(VornEngine::UI::RectTransform* anchor) { m_anchor = anchor; }
  VornEngine::Vector2 AnchorOffset() const { return m_anchorOffset; }
  void SetAnchorOffset(VornEngine::Vector2 offset) { m_anchorOffset = offset; }
  // The rectangle the menu stays inside; the menu's parent unless set.
  VornEngine::UI::RectTransform* Root() const;
  void SetRoot(VornEngine::UI::RectTransform* root) { m_root = root; }

  // ---- Nesting ----
  // 0 for a top menu; a submenu takes its row's level.
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  // The selected row of this menu.
  MenuItem* Child() const { return m_child.Get(); }
  // Unselects a previously selected row that has an open submenu, then highlights the new row.
  void SetChild(MenuItem* row);
  // The row whose submenu this is; null for a top menu.
  MenuItem* Parent() const { return m_parent.Get(); }
  void SetParent(MenuItem* row);

  // ---- Opening ----
  void Open();
  void Close();
  bool IsOpened() const;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  // False (with the error logged) when there is no row template at all.
  bool CheckTemplates();
  void DataBind();
  void DestroyRows();
  MenuItem* RowTemplate(const MenuItemInfo& entry) const;
  // As wide as the widest shown row's caption needs, never narrower than its row templates nor wider than its root.
  void SizeToRows();
  // Keeps the menu inside its root's rectangle.
  void Fit();
  bool IsPressed() const;
  void CloseOnOutsidePress();

  MenuItemList m_items;
  VornEngine::Ref<MenuItem> m_menuItemTemplate;
  std::vector<VornEngine::Ref<MenuItem>> m_menuItemTemplates;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_anchor;
  VornEngine::Vector2 m_anchorOffset;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_panel;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_root;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_fadingGroup;
  int m_depth = 0;
  VornEngine::Ref<MenuItem> m_child;
  VornEngine::Ref<MenuItem> m_parent;
  std::vector<VornEngine::Ref<MenuItem>> m_rows;
  bool m_skipLateUpdate = false;
};

}  // namespace Arbelt::UIControls
