/*
 * Answers two questions for handle parts: which camera records their graphics and which layer
 * their objects use. Both are stateless lookups; the caller keeps the errorLogged flag, so each
 * owner reports a bad window index once.
 */
#include "handles/HandleWindowRendering.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/CameraEvent.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IQvEGraphicsLayer.h"

namespace Arbelt::QvHandles {

QvCommon::IQvECamera* HandleWindowRendering::FindCamera(QvCommon::RuntimeWindow* window) {
  if (!window) return nullptr;
  if (auto* layer = window->IOCContainer().Resolve<QvCommon::IQvEGraphicsLayer>()) {
    // A graphics layer without a camera yet does not end the search; the graphics service is asked
    // next.
    if (QvCommon::IQvECamera* camera = layer->Camera()) return camera;
  }
  VornEngine::Camera* windowCamera = window->Camera();
  auto* graphics = QvCommon::IOC::Resolve<QvCommon::IQvEGraphics>();
  if (!windowCamera || !graphics) return nullptr;
  return graphics->GetOrCreateCamera(windowCamera, VornEngine::CameraEvent::AfterImageEffectsOpaque);
}

int HandleWindowRendering::GraphicsLayer(const QvCommon::IQvE* editor, const QvCommon::RuntimeWindow* window,
                                         const std::string& owner, bool& errorLogged) {
  QvCommon::CameraLayerSettings settings;
  // Without an editor the default settings apply, and without a window index 0 is used, so a layer
  // is returned in either case.
  if (editor) settings = editor->CameraLayerSettings();
  const int index = window ? window->Index() : 0;
  const int layer = settings.GraphicsLayerFor(index);
  if (settings.IsPastGraphicsLayers(index) && !errorLogged) {
    VornEngine::Debug::LogError(owner + ": window index " + std::to_string(index) +
                                " is past the reserved graphics layers; using layer " + std::to_string(layer));
    errorLogged = true;
  }
  return layer;
}

}  // namespace Arbelt::QvHandles
