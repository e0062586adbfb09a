#pragma once
// The phone's context menu, which takes over the editor's one while it lives: the entries show as a tree of rows in
// a popup over the window the user works in. A press outside the popup, the inspector's region opening or closing,
// and Close() close it at once; a change of the active window closes it too, but leaves the popup on screen while it
// is still its region's selected tab (its own rows then close it). However the popup goes, the menu is closed once.

#include "core/IQvE.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

class IMobileEditorModel;

class MobileContextMenu : public VornEngine::ScriptBehaviour, public QvCommon::IContextMenu {
 public:
  QvCommon::QvEEvent<>& Opened() override { return m_opened; }
  QvCommon::QvEEvent<>& Closed() override { return m_closed; }
  bool IsOpened() const override { return m_isOpened; }
  // Closes any open menu first; empty entries still open an (empty) popup.
  void Open(const UIControls::MenuItemList& items) override;
  void Close() override { CloseMenu(true); }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void CloseMenu(bool force);
  // Covers the window the user works in; false when there is none to cover.
  bool CreatePopup();
  void DestroyPopup();
  void ForgetPopup();
  void MarkClosed();

  QvCommon::QvEEvent<> m_opened;
  QvCommon::QvEEvent<> m_closed;
  bool m_isOpened = false;
  bool m_registered = false;
  QvCommon::IQvE* m_rte = nullptr;
  QvCommon::IWindowManager* m_wm = nullptr;
  IMobileEditorModel* m_editorModel = nullptr;
  VornEngine::Ref<VornEngine::Transform> m_popup;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_contextMenuWindow;
  VornEngine::ScopedConnection m_activeWindowChanged;
  VornEngine::ScopedConnection m_inspectorChanged;
  VornEngine::ScopedConnection m_windowDestroyed;
};

}  // namespace Arbelt::DaRevadi
