#pragma once
// The editor's appearance service: the theme's colours on every styled control, the drag and resize cursors, the
// asset icons, the UI scale and the chrome around the docked windows (main menu, footer, background).

#include <memory>
#include <string>
#include <vector>

#include "editor_shell/AssetIcon.h"
#include "editor_shell/QvEColors.h"
#include "editor_shell/QvECursor.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {
class Sprite;
}
namespace VornEngine::UI {
class CanvasScaler;
class RectTransform;
}

namespace Arbelt::QvCommon {

class IQvEAppearance {
 public:
  virtual ~IQvEAppearance() = default;

  // Setting rebuilds the type-to-icon map (entries without a name or an icon skipped; the first of a name wins).
  virtual const std::vector<std::shared_ptr<DaRevadi::AssetIcon>>& AssetIcons() const = 0;
  virtual void SetAssetIcons(std::vector<std::shared_ptr<DaRevadi::AssetIcon>> icons) = 0;
  virtual VornEngine::Sprite* GetAssetIcon(const std::string& assetTypeName) const = 0;
  // Applied through the editor's cursor helper only while the editor is open.
  virtual const std::vector<DaRevadi::QvECursor>& CursorSettings() const = 0;
  virtual void SetCursorSettings(std::vector<DaRevadi::QvECursor> cursors) = 0;
  // The theme's colours in use; setting applies them to the service's own objects at once, default or not.
  virtual std::shared_ptr<QvEColors> Colors() const = 0;
  virtual void SetColors(std::shared_ptr<QvEColors> colors) = 0;
  virtual VornEngine::UI::CanvasScaler* UIBackgroundScaler() const = 0;
  // The scaler of the canvas the windows are drawn on; none when the scene gives none.
  virtual VornEngine::UI::CanvasScaler* UIForegroundScaler() const = 0;
  virtual VornEngine::UI::CanvasScaler* UIScaler() const = 0;
  // The foreground scaler's factor (1 without one); setting gives it to the foreground and background scalers.
  virtual float UIScale() const = 0;
  virtual void SetUIScale(float scale) = 0;
  // The main menu bar along the top; none when the scene gives none.
  virtual VornEngine::UI::RectTransform* MainMenu() const = 0;
  // Each true while its object is missing; setting acts only on a change.
  virtual bool IsMainMenuActive() const = 0;
  virtual void SetIsMainMenuActive(bool value) = 0;
  virtual bool IsFooterActive() const = 0;
  virtual void SetIsFooterActive(bool value) = 0;
  virtual bool IsBackgroundImageEnabled() const = 0;
  virtual void SetIsBackgroundImageEnabled(bool value) = 0;
  virtual bool IsUIBackgroundActive() const = 0;
  virtual void SetIsUIBackgroundActive(bool value) = 0;
  // Colours every style marker under the root and under the registered templates, inactive ones included.
  virtual void ApplyColors(VornEngine::SceneObject* root) = 0;
  // A template whose style markers take the theme's colours too.
  virtual void RegisterPrefab(VornEngine::SceneObject* prefab) = 0;
};

}  // namespace Arbelt::QvCommon
