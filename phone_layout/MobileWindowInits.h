#pragma once
// The phone's adaptations of the built-in windows, each applied to every window of its type as it is made: the
// Scene window gets the phone layer and touch input, the Hierarchy and Project windows the phone's row templates,
// and the animation window's regions line up along the screen's longer side.

#include <string>

#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class MobileSceneWindowInit : public RuntimeWindowExtension {
 public:
  static constexpr float kQuadLength = 0.33f;
  // The context panel's least distance to the window's bottom edge on a touch device.
  static constexpr float kTouchPanelMarginBottom = 100.0f;

  std::string WindowTypeName() const override { return BuiltInWindowNames::Scene; }

  // ---- Scene data ----
  // Laid over the window's view as "Mobile Layer".
  VornEngine::Ref<VornEngine::UI::RectTransform> m_mobileLayerPrefab;
  // Hides the window's 2D/3D switch.
  bool m_hideSceneSettings = true;

 protected:
  void Extend(QvCommon::RuntimeWindow& window) override;

 private:
  void AdaptStartedWindow(QvCommon::RuntimeWindow& window);
};

class MobileHierarchyWindowInit : public RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return "Hierarchy"; }

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::RectTransform> m_treeViewItemPrefab;

 protected:
  void Extend(QvCommon::RuntimeWindow& window) override;
};

class MobileProjectWindowInit : public RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return "Project"; }

  // ---- Scene data ----
  // The folder tree's rows and the folder view's rows.
  VornEngine::Ref<VornEngine::UI::RectTransform> m_treeViewItemPrefab;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_listBoxItemPrefab;

 protected:
  void Extend(QvCommon::RuntimeWindow& window) override;
};

class MobileAnimationWindowInit : public RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return BuiltInWindowNames::Animation; }

 protected:
  void Extend(QvCommon::RuntimeWindow& window) override;
};

}  // namespace Arbelt::DaRevadi
