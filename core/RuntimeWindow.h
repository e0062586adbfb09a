#pragma once
// A rectangle of the editor UI with a role: it registers with the editor runtime, knows its index among windows of
// its type, follows the runtime's active window, tells the runtime when the pointer is over it, blocks UI rays with
// a canvas group, and owns a service container for the components that belong to it.

#include <optional>
#include <string>

#include "core/DragDropTarget.h"
#include "core/IOCContainer.h"
#include "core/RuntimeWindowType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class Pointer;

class RuntimeWindow : public DragDropTarget {
 public:
  RuntimeWindow() = default;
  RuntimeWindow& operator=(const RuntimeWindow& other);

  // ---- Events ----
  VornEngine::Event<RuntimeWindow*> Activated;
  VornEngine::Event<RuntimeWindow*> Deactivated;

  // ---- Settings ----
  bool CanActivate() const { return m_canActivate; }
  void SetCanActivate(bool value) { m_canActivate = value; }
  // Also activate on a key press or a scroll start over the window.
  bool ActivateOnAnyKey() const { return m_activateOnAnyKey; }
  void SetActivateOnAnyKey(bool value) { m_activateOnAnyKey = value; }
  // Free argument text given by whoever opens the window.
  std::optional<std::string> Args;

  // ---- Role ----
  // A plain window shows no camera; setting one throws NotSupportedException.
  virtual VornEngine::Camera* Camera() const { return nullptr; }
  virtual void SetCamera(VornEngine::Camera* camera);
  virtual QvCommon::Pointer* Pointer() const { return m_pointer.Get(); }
  QvCommon::IOCContainer& IOCContainer() { return m_container; }
  virtual RuntimeWindowType WindowType() const { return m_windowType; }
  // Takes the lowest free index of the new type.
  virtual void SetWindowType(RuntimeWindowType value);
  virtual int Index() const { return m_index; }
  virtual int Depth() const { return m_depth; }
  virtual void SetDepth(int depth) { m_depth = depth; }
  bool IsActivated() const { return m_isActivated; }

  // ---- UI parts (found or made at creation; the scene may set them before) ----
  VornEngine::UI::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
  VornEngine::UI::Canvas* Canvas() const { return m_canvas.Get(); }
  VornEngine::UI::Image* Background() const { return m_background.Get(); }
  void SetBackground(VornEngine::UI::Image* background) { m_background = background; }
  VornEngine::UI::RectTransform* ViewRoot() const { return m_viewRoot.Get(); }
  void SetViewRoot(VornEngine::UI::RectTransform* viewRoot) { m_viewRoot = viewRoot; }

  // ---- Pointer over ----
  void SetIsPointerOver(bool value) override;

  // ---- Size ----
  // Called whenever the window's region changed size; the workspace calls it on every window after a layout.
  virtual void HandleResize() {}

  // ---- Ray blocking ----
  void EnableRaycasts();
  // Only while the window is not the active one.
  void DisableRaycasts();

 protected:
  // ---- Window steps ----
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnParentChanged() override;
  virtual void UpdateOverride() {}
  // Handler of the runtime's ActiveWindowChanged: marks the window (de)activated on real transitions only.
  virtual void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}

 private:
  int IndexFor(RuntimeWindowType type) const;

  bool m_isActivated = false;
  bool m_canActivate = true;
  bool m_activateOnAnyKey = false;
  VornEngine::Ref<QvCommon::Pointer> m_pointer;
  QvCommon::IOCContainer m_container;
  RuntimeWindowType m_windowType = RuntimeWindowType::Scene;
  int m_index = 0;
  int m_depth = 0;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_canvasGroup;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  VornEngine::Ref<VornEngine::UI::Image> m_background;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_viewRoot;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::QvCommon
