#pragma once
// The pointer of one editor window: the editor input's pointer position as a point in the window's view, and the
// ray through it from the window's camera. Window cameras draw straight to the screen here, so view positions are
// screen pixels.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "core/RuntimeWindow.h"

namespace Arbelt::QvCommon {

class IQvE;

class Pointer : public VornEngine::ScriptBehaviour {
 public:
  // ---- Pointer ----
  // With clamping on and the point outside the window camera's pixel rectangle, a ray that hits nothing.
  virtual VornEngine::Ray Ray() const;
  virtual VornEngine::Vector2 ScreenPoint() const;
  // The window camera's projection of point; the world point is not used. Always true.
  virtual bool WorldToScreenPoint(const VornEngine::Vector3& worldPoint, const VornEngine::Vector3& point,
                                  VornEngine::Vector2& screenPoint) const;
  // ScreenPoint; always true.
  virtual bool XY(const VornEngine::Vector3& worldPoint, VornEngine::Vector2& screenPoint) const;
  // The window camera's camera-to-world matrix; always true.
  virtual bool ToWorldMatrix(const VornEngine::Vector3& worldPoint, VornEngine::Matrix4x4& matrix) const;
  operator VornEngine::Ray() const { return Ray(); }

  // ---- Scene settings ----
  bool m_clampToCameraPixelRect = false;
  VornEngine::Ref<RuntimeWindow> m_window;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  virtual void Init();

 private:
  IQvE* m_editor = nullptr;
};

}  // namespace Arbelt::QvCommon
