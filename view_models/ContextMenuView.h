#pragma once
// The view side of a view model's context menu: entries written to MenuItems (converted from the view model's
// list) open the editor's context menu, and the menu's closing forgets them. Without a context-menu service the
// view reads closed and opens nothing.

#include <memory>

#include "core/InterfaceRef.h"
#include "editor_shell/IContextMenu.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi::Views {

class ContextMenuView : public VornEngine::ScriptBehaviour {
 public:
  using Items = std::shared_ptr<const ::Binding::Sequence>;

  // Raised when the service reports that the menu opened or closed.
  VornEngine::Event<> IsOpenedChanged;

  // ---- Bindable properties ----
  // A sequence of MenuItemInfo. A new list (even while a menu is open) opens a menu with it; null closes.
  const Items& MenuItems() const { return m_menuItems; }
  void SetMenuItems(Items value);
  bool IsOpened() const;
  // True opens the service with the items when there are any and it is not open yet; false closes it.
  void SetIsOpened(bool value);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnContextMenuClosed();

  Items m_menuItems;
  QvCommon::InterfaceRef<QvCommon::IContextMenu> m_contextMenu;
  VornEngine::ScopedConnection m_opened;
  VornEngine::ScopedConnection m_closed;
};

}  // namespace Arbelt::DaRevadi::Views
