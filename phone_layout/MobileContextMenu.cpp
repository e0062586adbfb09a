#include "phone_layout/MobileContextMenu.h"

#include <array>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/QvEDeps.h"
#include "phone_layout/IMobileEditorModel.h"
#include "phone_layout/MobileMenuItemModel.h"
#include "phone_layout/MobileMenuViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using VornEngine::UI::RectTransform;

void MobileContextMenu::OnFirstFrame() {
  m_rte = IOC::Resolve<QvCommon::IQvE>();
  m_wm = IOC::Resolve<QvCommon::IWindowManager>();
  m_editorModel = IOC::Resolve<IMobileEditorModel>();
  if (m_editorModel) {
    m_inspectorChanged = m_editorModel->IsInspectorOpenedChanged().Subscribe(
        [this](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>&) { CloseMenu(true); });
  }
  // A popup that goes by any other way (its own rows close it) still closes the menu.
  if (m_wm) {
    m_windowDestroyed = m_wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* window) {
      if (!m_popup || window != m_popup.Get()) return;
      ForgetPopup();
      if (m_isOpened) MarkClosed();
    });
  }
  IOC::UnregisterFallback<QvCommon::IContextMenu>();
  IOC::RegisterFallback<QvCommon::IContextMenu>(static_cast<QvCommon::IContextMenu*>(this));
  m_registered = true;
}

void MobileContextMenu::OnDestroy() {
  if (m_registered) {
    IOC::UnregisterFallback<QvCommon::IContextMenu>(static_cast<const QvCommon::IContextMenu*>(this));
    // The shell's own context menu answers again.
    QvCommon::QvEDeps::Init();
  }
  m_activeWindowChanged = {};
  m_inspectorChanged = {};
  m_windowDestroyed = {};
  m_rte = nullptr;
  m_wm = nullptr;
  m_editorModel = nullptr;
}

void MobileContextMenu::Open(const UIControls::MenuItemList& items) {
  CloseMenu(true);
  // One left on screen by a close while it was still its region's selected tab.
  DestroyPopup();
  if (CreatePopup() && m_rte) {
    m_activeWindowChanged = m_rte->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { CloseMenu(false); });
  }
  // Set before the view model's first frame, so it shows these entries and not the main menu.
  if (auto* viewModel = m_popup ? m_popup->SceneObject()->GetComponentInChildren<MobileMenuViewModel>(true) : nullptr)
    viewModel->SetMenuItemModels(ToMenuTree(items));
  m_isOpened = true;
  m_opened.Raise();
}

bool MobileContextMenu::CreatePopup() {
  if (!m_wm) return false;
  // A window inside another one (a pane in a tab) is covered with the window around it; with no active window the
  // menu covers the whole popup layer.
  QvCommon::RuntimeWindow* covered = m_rte ? m_rte->ActiveWindow() : nullptr;
  VornEngine::Transform* parent = covered ? covered->Transform()->Parent() : nullptr;
  if (auto* outer = parent ? parent->SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true) : nullptr)
    covered = outer;
  RectTransform* view = covered ? covered->ViewRoot() : m_wm->PopupRoot();
  if (!view && covered) view = covered->SceneObject()->GetComponent<RectTransform>();
  if (!view) return false;
  const VornEngine::Rect area = view->Rect();
  m_popup = m_wm->CreatePopup(MobileWindowNames::ContextMenu, {0, 0}, false, area.width, area.height);
  if (!m_popup) return false;
  m_contextMenuWindow = m_popup->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
  // Laid over the covered window's corners, whatever space the popup layer measures in, with no header of its own
  // so the rows start where the window's view does.
  if (UIControls::Region* region = UIControls::Region::FindRegion(m_popup.Get())) {
    region->SetIsHeaderVisible(false);
    if (RectTransform* rect = region->GetDragRegion()) {
      std::array<VornEngine::Vector3, 4> corners;
      view->GetWorldCorners(corners);
      rect->SetPivot({0, 1});
      rect->SetSizeDelta(area.Size());
      rect->SetPosition(corners[1]);
      // The region keeps its header's strip above the content while the header is hidden: that strip goes over
      // the covered window's own header, so the rows start where its view does.
      std::array<VornEngine::Vector3, 4> regionCorners;
      std::array<VornEngine::Vector3, 4> contentCorners;
      rect->GetWorldCorners(regionCorners);
      static_cast<RectTransform*>(m_popup.Get())->GetWorldCorners(contentCorners);
      const float strip = regionCorners[1].y - contentCorners[1].y;
      const float worldHeight = regionCorners[1].y - regionCorners[0].y;
      if (strip > 0.0f && worldHeight > 0.0f) {
        rect->SetSizeDelta({area.width, area.height * (1.0f + strip / worldHeight)});
        rect->SetPosition(corners[1] + VornEngine::Vector3{0, strip, 0});
      }
    }
  }
  return true;
}

void MobileContextMenu::ForgetPopup() {
  m_activeWindowChanged = {};
  m_popup = nullptr;
  m_contextMenuWindow = nullptr;
}

void MobileContextMenu::DestroyPopup() {
  if (!m_popup) return;
  // Forgotten before the destruction, whose notice then finds nothing to close.
  VornEngine::Transform* popup = m_popup.Get();
  ForgetPopup();
  if (m_wm) m_wm->DestroyWindow(popup);
}

void MobileContextMenu::MarkClosed() {
  m_isOpened = false;
  m_closed.Raise();
}

void MobileContextMenu::OnUpdate() {
  QvCommon::IInput* input = m_rte ? m_rte->Input() : nullptr;
  if (!m_popup || !input) return;
  const bool overMenu = m_contextMenuWindow && m_rte->PointerOverWindow() == m_contextMenuWindow.Get();
  if (!overMenu && (input->IsAnyKeyDown() || input->GetPointerDown(0))) CloseMenu(true);
}

void MobileContextMenu::CloseMenu(bool force) {
  if (!m_isOpened) return;
  // Marked closed before anything below can raise a change that closes it again.
  m_isOpened = false;
  if (m_popup && (force || !(m_wm && m_wm->IsActive(m_popup.Get())))) DestroyPopup();
  // The popup was the active window; a change of the active window keeps the one the user turned to.
  if (force && m_rte) m_rte->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  MarkClosed();
}

}  // namespace Arbelt::DaRevadi
