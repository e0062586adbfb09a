#pragma once
// The touch set-up example: scene windows driven by touch (box selection off) where the device has touch input,
// editor settings kept under the example's own key prefix with its UI scale, and a bar above and below the windows.

#include <string>

#include "editor_shell/EditorExtension.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin::Samples {

class MobileSceneExtensionExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override;

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

class SetUIScaleExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  static constexpr const char* kSettingsKeyPrefix = "Arbelt.DaRevadi.Demo.Scene2.";
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 3.0f;

  // ---- Scene data: from 0.5 to 3; a value outside is brought into that range ----
  float m_uiScale = 3.0f;

 protected:
  void OnInit() override;
};

// Sets the bars only with a bottom template: the top one as well when it has its template too.
class TopAndBottomBarInitExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  VornEngine::Ref<VornEngine::UI::RectTransform> m_topBar;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_bottomBar;

 protected:
  void OnInit() override;
};

void RegisterMobileLayoutExamples();

// "Arbelt.DaRevadi.Examples.Scene2".
void BuildMobileLayoutScene();

}  // namespace Tavrin::Samples
