/*
 * Holds the state of the editor's theme together with the scene objects it is applied to, and
 * offers both through IQvEAppearance. The lists and the colour table are plain members, while the
 * UI parts are engine references filled in by the scene. Getters defined here hand out those
 * members directly, and changes made through the interface go through the setters. QvEDeps finds
 * or adds this component and answers resolves of IQvEAppearance with it.
 */
#pragma once
// The editor's appearance component: the theme's colours on the style markers under its object and under the
// registered templates, the cursors, the asset icons, the UI scale and the chrome switches and layer offsets. The
// scene gives its references; each operation skips the ones missing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/IQvEAppearance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {
class IQvE;
}
namespace Arbelt::UIControls {
class UIStyle;
}

namespace Arbelt::DaRevadi {

// The scene references are public fields, so code that holds the concrete type can write them
// directly. Such a write runs no setter, so whatever a setter does besides storing the value does
// not happen.
class QvEAppearance : public VornEngine::ScriptBehaviour, public QvCommon::IQvEAppearance {
 public:
  // ---- IQvEAppearance ----
  const std::vector<std::shared_ptr<AssetIcon>>& AssetIcons() const override { return m_assetIcons; }
  void SetAssetIcons(std::vector<std::shared_ptr<AssetIcon>> icons) override;
  VornEngine::Sprite* GetAssetIcon(const std::string& assetTypeName) const override;
  const std::vector<QvECursor>& CursorSettings() const override { return m_cursorSettings; }
  void SetCursorSettings(std::vector<QvECursor> cursors) override;
  // Hands out the table itself, not a copy: a caller that edits a colour through the pointer edits
  // the table this component holds.
  std::shared_ptr<QvCommon::QvEColors> Colors() const override { return m_colors; }
  void SetColors(std::shared_ptr<QvCommon::QvEColors> colors) override;
  VornEngine::UI::CanvasScaler* UIBackgroundScaler() const override { return m_uiBackgroundScaler.Get(); }
  VornEngine::UI::CanvasScaler* UIForegroundScaler() const override { return m_uiForegroundScaler.Get(); }
  VornEngine::UI::CanvasScaler* UIScaler() const override { return m_uiScaler.Get(); }
  float UIScale() const override;
  void SetUIScale(float scale) override;
  VornEngine::UI::RectTransform* MainMenu() const override { return m_mainMenu.Get(); }
  bool IsMainMenuActive() const override;
  void SetIsMainMenuActive(bool value) override;
  bool IsFooterActive() const override;
  void SetIsFooterActive(bool value) override;
  bool IsBackgroundImageEnabled() const override;
  void SetIsBackgroundImageEnabled(bool value) override;
  bool IsUIBackgroundActive() const override;
  void SetIsUIBackgroundActive(bool value) override;
  void ApplyColors(VornEngine::SceneObject* root) override;
  // Only records the template; nothing is recoloured by this call. An object registered twice gets
  // two entries.
  void RegisterPrefab(VornEngine::SceneObject* prefab) override { m_prefabs.emplace_back(prefab); }

  // ---- Chrome ----
  float MainMenuHeight() const;
  float FooterHeight() const;
  bool IsBusyIndicatorLayerActive() const;
  void SetIsBusyIndicatorLayerActive(bool value);
  // Logs "Using default colors" and changes nothing while the colours are the defaults.
  void ApplyColors();
  void UpdateLayerOffsets();

  // ---- Scene references (set by the scene that holds the service) ----
  std::vector<QvECursor> m_cursorSettings;
  std::vector<std::shared_ptr<AssetIcon>> m_assetIcons;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_mainMenu;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_footer;
  VornEngine::Ref<VornEngine::UI::Image> m_backgroundImage;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_uiBackground;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_layoutRoot;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_freeLayer;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_modalLayer;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_busyIndicatorLayer;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> m_uiBackgroundScaler;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> m_uiForegroundScaler;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> m_uiScaler;
  // Starts as a fresh table of defaults, so the pointer is not null before another table is
  // supplied, and IsDefault answers true for it.
  std::shared_ptr<QvCommon::QvEColors> m_colors = std::make_shared<QvCommon::QvEColors>();
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_prefabs;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuildAssetIconMap();
  void ApplyCursors();
  void OnIsOpenedChanged();
  void Apply(const UIControls::UIStyle& style) const;
  // Static, so it can use nothing of the component but the bar it is given.
  static float Height(VornEngine::UI::RectTransform* bar);

  // The sprites are plain pointers; the map does not own them.
  std::map<std::string, VornEngine::Sprite*> m_assetTypeToIcon;
  // Null until it is set, and not owned by this component.
  QvCommon::IQvE* m_editor = nullptr;
  VornEngine::Connection m_isOpenedChanged;
};

}  // namespace Arbelt::DaRevadi
