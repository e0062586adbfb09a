// The window manager's pointer routing, once per input update: Escape closes the top dialog, a press, a scroll start
// or a key activates the window it belongs to, and while the pointer is over the unobstructed active window the
// other windows take no rays.

#include <cmath>

#include "core/IInput.h"
#include "core/IUIRaycaster.h"
#include "core/InputAxis.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/WindowOverlay.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/RuntimeSelectionComponentUI.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/Menu.h"
#include "ui_controls/Region.h"
#include "ui_controls/Resizer.h"

namespace Arbelt::DaRevadi {

using QvCommon::RuntimeWindow;
using UIControls::Region;

namespace {

// Only the hit object itself is searched, not its parents, so a hit on a child without a T of its
// own does not count.
template <class T>
bool AnyHitCarries(const std::vector<VornEngine::UI::RaycastResult>& hits) {
  for (const auto& hit : hits)
    if (hit.sceneObject && hit.sceneObject->GetComponent<T>()) return true;
  return false;
}

// The window a region shows: the one in its active content, else the one in its content panel.
RuntimeWindow* WindowOf(const Region& region) {
  // Active content without a window gives null. The content panel is searched only when there is
  // no active content at all.
  if (VornEngine::Transform* content = region.ActiveContent())
    return content->SceneObject()->GetComponentInChildren<RuntimeWindow>();
  VornEngine::UI::RectTransform* panel = region.ContentPanel();
  return panel ? panel->SceneObject()->GetComponentInChildren<RuntimeWindow>() : nullptr;
}

}  // namespace

// Tests the drag region of the region that holds the window, not the window's own rectangle.
// Without a window, region, drag region or input the answer is false, and RoutePointer then
// compares no depths.
bool WindowManager::IsPointerInActiveRegion(RuntimeWindow* activeWindow) const {
  if (!activeWindow) return false;
  Region* region = Region::FindRegion(activeWindow->Transform());
  VornEngine::UI::RectTransform* drag = region ? region->GetDragRegion() : nullptr;
  QvCommon::IInput* input = Input();
  if (!drag || !input) return false;
  const VornEngine::Vector3 pointer = input->GetPointerXY(0);
  QvCommon::IUIRaycaster* raycaster = Raycaster();
  return VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(
      *drag, {pointer.x, pointer.y}, raycaster ? raycaster->eventCamera() : nullptr);
}

void WindowManager::RoutePointer() {
  // One-shot: the flag drops a single whole pass, including Escape and the raycast switching, and
  // clears itself.
  if (m_skipUpdate) {
    m_skipUpdate = false;
    return;
  }
  QvCommon::IQvE* editor = m_editor.Get();
  Workspace* workspace = m_activeWorkspace.Get();
  QvCommon::IInput* input = editor ? editor->Input() : nullptr;
  if (!input || !workspace) return;

  // Escape is left to an active input field. The test comes before UpdateCurrentInputField, so it
  // goes by the field state from before this pass refreshes it.
  if (!editor->IsInputFieldActive() && IsDialogOpened() && input->GetKeyDown(VornEngine::KeyCode::Escape))
    m_dialogManager->CloseDialog();
  editor->UpdateCurrentInputField();
  EnableOrDisableRaycasts();

  // Rounding up turns the axis into whole steps: 0 stays 0, 0.1 or -0.1 becomes 1, 1.2 becomes 2.
  // Small changes within one step are then no change at all.
  const float z = std::ceil(std::abs(input->GetAxis(QvCommon::InputAxis::Z)));
  bool scrollStart = false;
  if (z != m_zAxis) {
    // Only leaving 0 is a start. Going from 0 to 1 counts, while 1 to 2 or back to 0 merely
    // updates m_zAxis, so one continuous scroll is routed once.
    scrollStart = m_zAxis == 0.0f;
    m_zAxis = z;
  }
  const bool pointerAction = input->GetPointerDown(0) || input->GetPointerDown(1) || input->GetPointerDown(2) ||
                             input->GetPointerUp(0);
  // Ends the pass before the raycast when nothing happened. A key alone does not count while an
  // input field has the focus, but a press or a scroll start still does.
  if (!scrollStart && !pointerAction && (!input->IsAnyKeyDown() || editor->IsInputFieldFocused())) return;

  QvCommon::IUIRaycaster* raycaster = editor->Raycaster();
  if (!raycaster) return;
  m_hits.clear();
  raycaster->Raycast(m_hits);
  RuntimeWindow* active = editor->ActiveWindow();
  const bool inActiveRegion = IsPointerInActiveRegion(active);
  // Menus and overlays handle the input themselves.
  if (AnyHitCarries<UIControls::Menu>(m_hits) || AnyHitCarries<WindowOverlay>(m_hits)) return;

  Region* region = nullptr;
  RuntimeWindow* window = nullptr;
  // The first hit that passes all the tests wins, so the order of m_hits decides. Hits outside a
  // region or in a region without a window are passed over.
  for (const auto& hit : m_hits) {
    Region* hitRegion = hit.sceneObject ? hit.sceneObject->GetComponentInParent<Region>() : nullptr;
    RuntimeWindow* candidate = hitRegion ? WindowOf(*hitRegion) : nullptr;
    if (!candidate) continue;
    // A window behind the active one does not take the activation from it.
    if (inActiveRegion && active && candidate->Depth() < active->Depth()) continue;
    if (!editor->Contains(candidate)) continue;
    region = hitRegion;
    window = candidate;
    break;
  }
  if (!window) return;
  // A key or a scroll start activates only windows that opt in through ActivateOnAnyKey; pointer
  // actions need no such consent.
  if (!pointerAction && !window->ActivateOnAnyKey()) return;

  // Only the first selectable among the hits is looked at. If it is an ordinary control, the loop
  // stops there and no selection component behind it is selected.
  for (const auto& hit : m_hits) {
    auto* selectable = hit.sceneObject ? hit.sceneObject->GetComponent<VornEngine::UI::Selectable>() : nullptr;
    if (!selectable) continue;
    if (auto* component = dynamic_cast<QvCommon::RuntimeSelectionComponentUI*>(selectable)) component->Select();
    break;
  }
  // The press starts a resize.
  if (AnyHitCarries<UIControls::Resizer>(m_hits)) return;

  // Tested only after the selection above, so a press inside the already active window still
  // selects its component.
  if (window == editor->ActiveWindow()) return;
  // The workspace activates the region's content first. The editor is called only if that did not
  // already make this window the active one, and the region then comes to the front.
  if (workspace->ActivateWindow(region->ActiveContent())) {
    if (window != editor->ActiveWindow()) editor->ActivateWindow(window);
    region->MoveRegionToForeground();
  } else if (region->SceneObject()->GetComponentInChildren<UIControls::Dialog>()) {
    editor->ActivateWindow(window);
  }
}

// Acts only on a change: the workspace's flag remembers the last state, so windows are switched
// once when the pointer enters the unobstructed active window and once when it leaves or becomes
// covered.
void WindowManager::EnableOrDisableRaycasts() {
  Workspace* workspace = m_activeWorkspace.Get();
  RuntimeWindow* active = ActiveWindow();
  if (!workspace || !active) return;
  const auto switchAll = [this](bool enable) {
    const QvCommon::RuntimeWindowArray windows = m_editor->Windows();
    for (const auto& window : windows) {
      if (!window) continue;
      if (enable)
        window->EnableRaycasts();
      else
        window->DisableRaycasts();
    }
  };
  if (workspace->IsPointerOver(active) && !IsOverlapped(active, nullptr)) {
    if (workspace->IsPointerOverActiveWindow()) return;
    workspace->SetIsPointerOverActiveWindow(true);
    switchAll(false);
  } else if (workspace->IsPointerOverActiveWindow()) {
    workspace->SetIsPointerOverActiveWindow(false);
    switchAll(true);
  }
}

// A window overlaps only if it is strictly deeper in number and under the pointer: against a test
// window at depth 2, one at 3 counts and another at 2 does not. testWindow must not be null;
// exceptWindow may be.
bool WindowManager::IsOverlapped(RuntimeWindow* testWindow, RuntimeWindow* exceptWindow) const {
  Workspace* workspace = m_activeWorkspace.Get();
  if (!workspace || !m_editor) return false;
  for (const auto& window : m_editor->Windows()) {
    if (!window || window == testWindow || window == exceptWindow) continue;
    if (window->Depth() > testWindow->Depth() && workspace->IsPointerOver(window.Get())) return true;
  }
  return false;
}

}  // namespace Arbelt::DaRevadi
