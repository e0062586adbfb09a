/*
 * Hooks that shape the editor around one tool. Initialization saves and clears the pipeline's UI
 * layer switch and sets the menu, footer and background, window registration can swap the Scene
 * window's content, and the derived layouts compose their window trees from the leaf helpers.
 * Cleanup writes the saved switch back.
 */
#include "samples/editor_examples/ToolExampleLayouts.h"

#include <utility>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManager.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/LayoutInfo.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::LayoutInfo;

void ToolExampleLayout::OnInit() {
  LayoutExtension::OnInit();
  // std::exchange stores the old value and writes false in one step. It must run once per cleanup:
  // a second run would save its own false as the value to restore.
  m_previousForegroundLayer = std::exchange(Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI, false);
  if (auto* appearance = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>()) {
    appearance->SetIsMainMenuActive(true);
    appearance->SetIsFooterActive(false);
    appearance->SetIsUIBackgroundActive(true);
  }
}

void ToolExampleLayout::OnCleanup() {
  Arbelt::QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = m_previousForegroundLayer;
  LayoutExtension::OnCleanup();
}

void ToolExampleLayout::OnRegisterWindows(IWindowManager& wm) {
  LayoutExtension::OnRegisterWindows(wm);
  // Without a scene object the window keeps the content it was registered with.
  if (VornEngine::SceneObject* scene = m_sceneWindow.Get()) wm.OverrideWindow(BuiltInWindowNames::Scene, scene);
}

void ToolExampleLayout::OnBeforeBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnBeforeBuildLayout(wm);
  wm.OverrideTools(nullptr);
}

ToolExampleLayout::Layout ToolExampleLayout::SceneLeaf(IWindowManager& wm) {
  Layout scene = wm.CreateLayoutInfo(BuiltInWindowNames::Scene);
  if (scene) scene->IsHeaderVisible = false;
  return scene;
}

ToolExampleLayout::Layout ToolExampleLayout::BesideScene(IWindowManager& wm, const std::string& windowTypeName) {
  return LayoutInfo::Horizontal(wm.CreateLayoutInfo(windowTypeName), SceneLeaf(wm), 0.25f);
}

ToolExampleLayout::Layout AnimationEditorExampleLayout::GetLayoutInfo(IWindowManager& wm) {
  // The first argument of each split gets the stated share: the upper row takes 0.75 of the height
  // and the inspector 0.25 of that row's width.
  return LayoutInfo::Vertical(
      LayoutInfo::Horizontal(wm.CreateLayoutInfo(BuiltInWindowNames::Inspector), SceneLeaf(wm), 0.25f),
      wm.CreateLayoutInfo(BuiltInWindowNames::Animation), 0.75f);
}

}  // namespace Tavrin::Samples
