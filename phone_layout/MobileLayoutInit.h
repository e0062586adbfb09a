#pragma once
// The phone editor's layout extension: registers the phone windows and the phone's Scene window content, swaps the
// menu bar and footer for the phone's header and footer bars, keeps the phone's UI scale and rotation sensitivity
// under settings keys of their own, and lays the Scene window out beside (or above) one tab group of every other
// window, by the screen's orientation at start-up.

#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/LayoutExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "ui_controls/Region.h"
#include "ui_controls/Tab.h"

namespace Arbelt::DaRevadi {

class MobileLayoutInit : public LayoutExtension {
 public:
  static inline const std::string kSettingsKeyPrefix = "Arbelt.DaRevadi.Mobile.";
  // Spelled as stored by the first phone builds; only its presence is read.
  static inline const std::string kInitializedKey = "Urbelt.DaRevadi.Mobile.IsIntialized";
  static constexpr float kFirstStartUIScale = 3.0f;
  static constexpr float kRotationSensitivity = 0.5f;
  static constexpr float kSceneRatio = 0.6f;

  // ---- Scene data ----
  VornEngine::Ref<UIControls::Region> m_regionPrefab;
  VornEngine::Ref<UIControls::Tab> m_tabPrefab;
  VornEngine::Ref<VornEngine::Sprite> m_componentWindowIcon;
  VornEngine::Ref<VornEngine::Sprite> m_contextMenuWindowIcon;
  VornEngine::Ref<VornEngine::Sprite> m_creatorWindowIcon;
  VornEngine::Ref<VornEngine::Sprite> m_importWindowIcon;
  VornEngine::Ref<VornEngine::SceneObject> m_gameObjectWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_componentWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_addComponentWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_contextMenuWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_mainMenuWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_creatorWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_sceneWindow;
  VornEngine::Ref<VornEngine::SceneObject> m_importerWindow;
  // A live object or a template (instantiated under its own name).
  VornEngine::Ref<VornEngine::SceneObject> m_headerPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_footerPanel;
  bool m_hideMainMenu = true;
  bool m_hideFooter = true;
  bool m_setUIScale = true;
  // Above 0: the UI scale of every start.
  float m_uiScaleOverride = 0.0f;

 protected:
  void OnCreate() override;
  void OnInit() override;
  void OnRegisterWindows(QvCommon::IWindowManager& wm) override;
  void OnBeforeBuildLayout(QvCommon::IWindowManager& wm) override;
  Layout GetSavedLayoutInfo(QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(QvCommon::IWindowManager& wm) override;
  // The tab node of a window, under a copy of the tab template.
  Layout CreateLayoutInfo(QvCommon::IWindowManager& wm, VornEngine::Transform* content,
                          const QvCommon::WindowDescriptor& descriptor);

 private:
  void ApplySettings();
  VornEngine::Transform* Bar(VornEngine::SceneObject* panel);

  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settingsComponent;
};

}  // namespace Arbelt::DaRevadi
