#include "core/RuntimeWindow.h"

#include "core/IQvE.h"
#include "core/Pointer.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

RuntimeWindow& RuntimeWindow::operator=(const RuntimeWindow& other) {
  DragDropTarget::operator=(other);
  Args = other.Args;
  m_canActivate = other.m_canActivate;
  m_activateOnAnyKey = other.m_activateOnAnyKey;
  m_windowType = other.m_windowType;
  m_depth = other.m_depth;
  m_canvasGroup = other.m_canvasGroup;
  m_canvas = other.m_canvas;
  m_background = other.m_background;
  m_viewRoot = other.m_viewRoot;
  return *this;
}

void RuntimeWindow::SetCamera(VornEngine::Camera*) {
  throw VornEngine::NotSupportedException("a plain window shows no camera");
}

int RuntimeWindow::IndexFor(RuntimeWindowType type) const {
  // Custom windows are not told apart by type, so they share index 0.
  if (type == RuntimeWindowType::Custom || !Editor()) return 0;
  return Editor()->GetIndex(type);
}

void RuntimeWindow::SetWindowType(RuntimeWindowType value) {
  if (value == m_windowType) return;
  const int index = IndexFor(value);
  m_windowType = value;
  m_index = index;
}

void RuntimeWindow::SetIsPointerOver(bool value) {
  if (value != IsPointerOver() && Editor()) {
    // Leaving clears the runtime's pointer-over window only when it still names this one: the pointer may have
    // entered the next window before it left this one.
    if (value) {
      Editor()->SetPointerOverWindow(this);
    } else if (Editor()->PointerOverWindow() == this) {
      Editor()->SetPointerOverWindow(nullptr);
    }
  }
  DragDropTarget::SetIsPointerOver(value);
}

void RuntimeWindow::AwakeOverride() {
  VornEngine::SceneObject* object = SceneObject();
  if (!m_background) {
    m_background = object->GetComponent<VornEngine::UI::Image>();
    if (!m_background) {
      m_background = object->AddComponent<VornEngine::UI::Image>();
      if (m_background) m_background->SetColor(VornEngine::Color{0, 0, 0, 0});
    }
  }
  if (m_background) m_background->SetRaycastTarget(true);
  // Taken after the background: adding an image may turn the plain transform into a rectangle transform.
  if (!m_viewRoot) m_viewRoot = dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
  m_canvas = object->GetComponentInParent<VornEngine::UI::Canvas>(true);
  m_canvasGroup = object->GetComponent<VornEngine::UI::CanvasGroup>();
  if (!m_canvasGroup) m_canvasGroup = object->AddComponent<VornEngine::UI::CanvasGroup>();
  m_canvasGroup->SetBlocksRaycasts(true);
  m_canvasGroup->SetIgnoreParentGroups(true);
  m_activeWindowChanged =
      Editor()->ActiveWindowChanged().Subscribe([this](RuntimeWindow* deactivated) { OnActiveWindowChanged(deactivated); });
  m_index = IndexFor(m_windowType);
  m_pointer = object->GetComponent<QvCommon::Pointer>();
  if (!m_pointer) m_pointer = object->AddComponent<QvCommon::Pointer>();
  Editor()->RegisterWindow(this);
}

void RuntimeWindow::OnDestroyOverride() {
  if (!Editor()) return;
  m_activeWindowChanged.Reset();
  Editor()->UnregisterWindow(this);
}

void RuntimeWindow::OnParentChanged() { EnableRaycasts(); }

void RuntimeWindow::OnActiveWindowChanged(RuntimeWindow*) {
  // The runtime closing as it goes raises this once more, when it no longer answers as the editor.
  if (!Editor()) return;
  if (Editor()->ActiveWindow() == this) {
    if (m_isActivated) return;
    m_isActivated = true;
    // The game view's own UI takes the rays while it is the active window.
    if (m_windowType == RuntimeWindowType::Game && m_background) m_background->SetRaycastTarget(false);
    OnActivated();
    Activated.Raise(this);
  } else if (m_isActivated) {
    m_isActivated = false;
    if (m_background) m_background->SetRaycastTarget(true);
    OnDeactivated();
    Deactivated.Raise(this);
  }
}

void RuntimeWindow::EnableRaycasts() {
  if (m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(true);
}

void RuntimeWindow::DisableRaycasts() {
  if (!m_isActivated && m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(false);
}

}  // namespace Arbelt::QvCommon
