/*
 * Keeps the engine's graphics device in a hidden data asset and gives access to it. Install fills
 * the asset and subscribes the render loop to the engine's hook; Current reads it and falls back
 * to a recording device. Both go through Holder, which makes the asset when there is none.
 */
#include "platform/graphics/GraphicsDevices.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/RenderLoop.h"

namespace VornEngine {

namespace {

// Held by the engine like any data asset, so the device and its hook go when the engine is torn down and the next
// engine starts without one.
class DeviceHolder : public DataAsset {
 public:
  std::shared_ptr<IGraphicsDevice> device;
  // Declared after device and so destroyed before it: the hook is gone by the time the device is
  // released.
  ScopedConnection renderHook;
};

Ref<DeviceHolder>& TheHolder() {
  static Ref<DeviceHolder> holder;
  return holder;
}

DeviceHolder& Holder() {
  Ref<DeviceHolder>& holder = TheHolder();
  // The static Ref outlives an engine, so it is tested on each call and a new holder is made once
  // the old one is destroyed.
  if (!holder) {
    auto* made = DataAsset::Create<DeviceHolder>();
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    holder = made;
  }
  return *holder;
}

}  // namespace

void GraphicsDevices::Install(Engine& engine, std::shared_ptr<IGraphicsDevice> device) {
  if (!device) throw ArgumentNullException("A graphics device is needed.", "device");
  DeviceHolder& holder = Holder();
  holder.device = std::move(device);
  // Asks the stored pointer, since the parameter was emptied by the move.
  SystemInfo::SetGraphicsDeviceName(holder.device->Name());
  holder.renderHook = ScopedConnection(engine.RenderHook().Subscribe([] { RenderLoop::RenderFrame(); }));
}

IGraphicsDevice& GraphicsDevices::Current() {
  DeviceHolder& holder = Holder();
  // This fallback neither reports its name to SystemInfo nor hooks the render loop, as Install
  // does.
  if (!holder.device) holder.device = std::make_shared<RecordingDevice>();
  return *holder.device;
}

void GraphicsDevices::RegisterTypes() {
  RegisterDataAssetType<DeviceHolder, DataAsset>(
      {.fullName = "VornEngine.GraphicsDeviceHolder", .moduleName = "VornEngine.CoreModule"});
}

}  // namespace VornEngine
