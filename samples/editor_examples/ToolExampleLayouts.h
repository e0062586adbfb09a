#pragma once
// The tool examples' layouts: the editor with its menu and no footer or tools panel, the Scene window without a
// header beside the tool's window.

#include "editor_shell/LayoutExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

class ToolExampleLayout : public Arbelt::DaRevadi::LayoutExtension {
 public:
  // ---- Scene data ----
  // Replaces the Scene window's content when set.
  VornEngine::Ref<VornEngine::SceneObject> m_sceneWindow;

 protected:
  void OnInit() override;
  void OnCleanup() override;
  void OnRegisterWindows(Arbelt::QvCommon::IWindowManager& wm) override;
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  // The Scene window's leaf, without its header.
  static Layout SceneLeaf(Arbelt::QvCommon::IWindowManager& wm);
  // The tool's window on the left, a quarter wide, beside the Scene window.
  static Layout BesideScene(Arbelt::QvCommon::IWindowManager& wm, const std::string& windowTypeName);

 private:
  // The pipeline's switch is process-wide: the scene gives back the value it found.
  bool m_previousForegroundLayer = false;
};

// The inspector and the Scene window above the animation editor.
class AnimationEditorExampleLayout final : public ToolExampleLayout {
 protected:
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

// The terrain editor beside the Scene window.
class TerrainEditorExampleLayout final : public ToolExampleLayout {
 protected:
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override {
    return BesideScene(wm, "TerrainEditor");
  }
};

// The modelling window beside the Scene window.
class PlykitExampleLayout final : public ToolExampleLayout {
 protected:
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override { return BesideScene(wm, "Plykit"); }
};

}  // namespace Tavrin::Samples
