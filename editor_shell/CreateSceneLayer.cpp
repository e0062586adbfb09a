/*
 * Clones the layer template under the window's view root and stretches the clone over it; without
 * a template or a view root the window stays as it is.
 */
#include "editor_shell/CreateSceneLayer.h"

#include "core/RuntimeWindow.h"
#include "platform/engine/Object.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

void CreateSceneLayer::Extend(QvCommon::RuntimeWindow& window) {
  VornEngine::UI::RectTransform* layer = m_layer.Get();
  VornEngine::UI::RectTransform* viewRoot = window.ViewRoot();
  if (!layer || !viewRoot) return;
  auto* copy = VornEngine::Object::Instantiate(layer, viewRoot, false);
  UIControls::RectTransformExtensions::Stretch(*copy);
}

}  // namespace Arbelt::DaRevadi
