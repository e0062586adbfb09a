#include "editor_shell/IWindowManagerExt.h"

#include <memory>

namespace Arbelt::DaRevadi {

void IWindowManagerExt::RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName,
                                       const std::string& header, VornEngine::Sprite* icon,
                                       VornEngine::SceneObject* contentPrefab, bool isDialog, int maxWindows) {
  QvCommon::CustomWindowDescriptor descriptor;
  descriptor.TypeName = typeName;
  descriptor.IsDialog = isDialog;
  descriptor.Descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor.Descriptor->Header = header;
  descriptor.Descriptor->Icon = VornEngine::Ref<VornEngine::Sprite>(icon);
  descriptor.Descriptor->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(contentPrefab);
  descriptor.Descriptor->MaxWindows = maxWindows;
  wm.RegisterWindow(descriptor);
}

}  // namespace Arbelt::DaRevadi
