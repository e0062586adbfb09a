#pragma once
// Which back end an engine draws through. Each engine gets one device, installed right after the engine is made:
// the test fixture installs a RecordingDevice (or an offscreen GL device for pixel tests), the app its GL window
// device. Installing also hooks the render loop onto the engine's render hook, so nothing renders before it. The
// device belongs to the engine and goes with it.

#include <memory>

namespace VornEngine {

class Engine;
class IGraphicsDevice;

class GraphicsDevices {
 public:
  // Replaces the engine's device (the old one is dropped at once) and reports its name through SystemInfo.
  // A null device throws ArgumentNullException.
  static void Install(Engine& engine, std::shared_ptr<IGraphicsDevice> device);
  // The running engine's device. Code that draws before any Install (tools, a bare engine) gets a RecordingDevice
  // made on first use, so drawing never needs a window.
  static IGraphicsDevice& Current();

  // ---- Start-up ----
  // Registers the per-engine holder of the device; called by RegisterRenderLoopTypes.
  static void RegisterTypes();
};

}  // namespace VornEngine
