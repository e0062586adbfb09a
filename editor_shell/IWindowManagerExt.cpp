#include "editor_shell/IWindowManagerExt.h"

#include <memory>

#include "editor_shell/BuiltInWindowNames.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/Tab.h"

namespace Arbelt::DaRevadi {

void IWindowManagerExt::RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName,
                                       const std::string& header, VornEngine::Sprite* icon,
                                       VornEngine::SceneObject* contentPrefab, bool isDialog, int maxWindows) {
  RegisterWindow(wm, typeName, header, icon, nullptr, contentPrefab, isDialog, maxWindows);
}

void IWindowManagerExt::RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName,
                                       const std::string& header, VornEngine::Sprite* icon, UIControls::Tab* tabPrefab,
                                       VornEngine::SceneObject* contentPrefab, bool isDialog, int maxWindows) {
  QvCommon::CustomWindowDescriptor descriptor;
  descriptor.TypeName = typeName;
  descriptor.IsDialog = isDialog;
  descriptor.Descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor.Descriptor->Header = header;
  descriptor.Descriptor->Icon = VornEngine::Ref<VornEngine::Sprite>(icon);
  descriptor.Descriptor->TabPrefab = VornEngine::Ref<UIControls::Tab>(tabPrefab);
  descriptor.Descriptor->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(contentPrefab);
  descriptor.Descriptor->MaxWindows = maxWindows;
  wm.RegisterWindow(descriptor);
}

VornEngine::Transform* IWindowManagerExt::CreateDropdown(QvCommon::IWindowManager& wm,
                                                         const std::string& windowTypeName,
                                                         VornEngine::UI::RectTransform* anchor, bool canResize,
                                                         float minWidth, float minHeight) {
  return wm.CreateDropdown(windowTypeName, anchor, canResize, minWidth, minHeight);
}

std::shared_ptr<UIControls::LayoutInfo> IWindowManagerExt::GetBuiltInDefaultLayout(QvCommon::IWindowManager& wm) {
  using N = BuiltInWindowNames;
  using UIControls::LayoutInfo;
  auto leaf = [&wm](const std::string& name) -> std::shared_ptr<LayoutInfo> {
    std::shared_ptr<QvCommon::WindowDescriptor> wd;
    VornEngine::SceneObject* content = nullptr;
    bool isDialog = false;
    VornEngine::Transform* window = wm.CreateWindow(name, wd, content, isDialog);
    return window ? wm.CreateLayoutInfo(window, *wd) : nullptr;
  };
  // A window that could not be made leaves its place to its neighbour, so the rest still lays out.
  auto split = [](bool vertical, std::shared_ptr<LayoutInfo> a, std::shared_ptr<LayoutInfo> b, float ratio) {
    if (!a || !b) return a ? a : b;
    return vertical ? LayoutInfo::Vertical(std::move(a), std::move(b), ratio)
                    : LayoutInfo::Horizontal(std::move(a), std::move(b), ratio);
  };
  std::shared_ptr<LayoutInfo> scene = leaf(N::Scene);
  std::shared_ptr<LayoutInfo> game = leaf(N::Game);
  std::shared_ptr<LayoutInfo> inspector = leaf(N::Inspector);
  std::shared_ptr<LayoutInfo> console = leaf(N::Console);
  std::shared_ptr<LayoutInfo> hierarchy = leaf(N::Hierarchy);
  std::shared_ptr<LayoutInfo> project = leaf(N::Project);
  std::shared_ptr<LayoutInfo> animation = leaf(N::Animation);

  const bool uiOverScene = QvCommon::RenderPipelineInfo::Type() == QvCommon::RPType::Standard ||
                           QvCommon::RenderPipelineInfo::UseForegroundLayerForUI;
  if (scene) scene->IsHeaderVisible = uiOverScene;
  std::shared_ptr<LayoutInfo> belowScene = animation;
  if (uiOverScene && game && animation)
    belowScene = LayoutInfo::Group({game, animation});
  else if (uiOverScene && game)
    belowScene = game;
  std::shared_ptr<LayoutInfo> leftColumn = split(true, inspector, console, 0.5f);
  std::shared_ptr<LayoutInfo> centre = split(true, scene, belowScene, 0.75f);
  std::shared_ptr<LayoutInfo> leftPart = split(false, leftColumn, centre, 0.25f);
  std::shared_ptr<LayoutInfo> rightColumn = split(true, hierarchy, project, 0.5f);
  return split(false, leftPart, rightColumn, 0.75f);
}

}  // namespace Arbelt::DaRevadi
