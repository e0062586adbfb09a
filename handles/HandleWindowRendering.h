#pragma once
// Where a window's handle graphics go: the rendering-layer camera that records them and the graphics layer their
// scene objects sit on. Shared by every handle part that draws through scene objects (the handle models, the
// rectangle tool) so that they agree on both.

#include <string>

namespace Arbelt::QvCommon {
class IQvE;
class IQvECamera;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class HandleWindowRendering {
 public:
  // ---- Camera ----
  // The camera of the window's graphics layer; else the graphics service's camera for the window camera, after
  // the opaque image effects; null without either (or without a window).
  static QvCommon::IQvECamera* FindCamera(QvCommon::RuntimeWindow* window);

  // ---- Layer ----
  // The reserved graphics layer of the window: the first reserved layer plus the window's index. A window past the
  // reserved range shares the last reserved layer instead of leaking its handles into the layers the scene renders
  // and picks; the first time, owner's errorLogged is set and an error names the owner. Never above 31.
  static int GraphicsLayer(const QvCommon::IQvE* editor, const QvCommon::RuntimeWindow* window,
                           const std::string& owner, bool& errorLogged);
};

}  // namespace Arbelt::QvHandles
