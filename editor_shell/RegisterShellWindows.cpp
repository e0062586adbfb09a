#include "editor_shell/RegisterShellWindows.h"

#include "core/RuntimeCameraWindow.h"
#include "editor_shell/AboutDialog.h"
#include "editor_shell/AnchorPreset.h"
#include "editor_shell/AnchorPresetButton.h"
#include "editor_shell/AnchorPresetSelector.h"
#include "editor_shell/GameView.h"
#include "editor_shell/GameWindowBase.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/LocalizedTooltip.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/SceneViewInput.h"
#include "platform/ui/Selectable.h"
#include "ui_controls/Tooltip.h"

namespace Arbelt::DaRevadi {

void RegisterShellWindows(Reflection::ModuleBuilder& module) {
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  module.Component<GameWindowBase, QvCommon::RuntimeCameraWindow>(kNamespace, "GameWindowBase")
      .Field("m_noCamerasRenderingTxt", &GameWindowBase::m_noCamerasRenderingTxt)
      .Field("m_renderTextureOutput", &GameWindowBase::m_renderTextureOutput);
  module.Component<RuntimeGameWindow, GameWindowBase>(kNamespace, "RuntimeGameWindow");
  module.Component<GameView, GameWindowBase>(kNamespace, "GameView");
  module.Enum<AnchorPreset::HAlign>(kNamespace, "AnchorPreset.HAlign",
                                    {{"Custom", AnchorPreset::HAlign::Custom},
                                     {"Left", AnchorPreset::HAlign::Left},
                                     {"Center", AnchorPreset::HAlign::Center},
                                     {"Right", AnchorPreset::HAlign::Right},
                                     {"Stretch", AnchorPreset::HAlign::Stretch}});
  module.Enum<AnchorPreset::VAlign>(kNamespace, "AnchorPreset.VAlign",
                                    {{"Custom", AnchorPreset::VAlign::Custom},
                                     {"Top", AnchorPreset::VAlign::Top},
                                     {"Middle", AnchorPreset::VAlign::Middle},
                                     {"Bottom", AnchorPreset::VAlign::Bottom},
                                     {"Stretch", AnchorPreset::VAlign::Stretch}});
  module.Component<AnchorPreset, VornEngine::ScriptBehaviour>(kNamespace, "AnchorPreset")
      .Field("m_element", &AnchorPreset::m_element)
      .Field("m_template", &AnchorPreset::m_template)
      .Field("m_topLeftAnchor", &AnchorPreset::m_topLeftAnchor)
      .Field("m_topRightAnchor", &AnchorPreset::m_topRightAnchor)
      .Field("m_bottomRightAnchor", &AnchorPreset::m_bottomRightAnchor)
      .Field("m_bottomLeftAnchor", &AnchorPreset::m_bottomLeftAnchor)
      .Field("m_pivot", &AnchorPreset::m_pivot)
      .Field("m_horizontalStretchArrow", &AnchorPreset::m_horizontalStretchArrow)
      .Field("m_verticalStreatchArrow", &AnchorPreset::m_verticalStreatchArrow)
      .Field("m_horizontalAlignmentLine", &AnchorPreset::m_horizontalAlignmentLine)
      .Field("m_verticalAlignmentLine", &AnchorPreset::m_verticalAlignmentLine)
      .Field("m_isPositionVisble", &AnchorPreset::m_isPositionVisble);
  module.Component<AnchorPresetSelector, VornEngine::UI::Selectable>(kNamespace, "AnchorPresetSelector")
      .Field("m_preview", &AnchorPresetSelector::m_preview)
      .Field("m_dropDown", &AnchorPresetSelector::m_dropDown)
      .Field("m_horizontalAlignmentLabel", &AnchorPresetSelector::m_horizontalAlignmentLabel)
      .Field("m_verticalAlignmentLabel", &AnchorPresetSelector::m_verticalAlignmentLabel);
  module.Component<AnchorPresetButton, VornEngine::UI::UIBehaviour>(kNamespace, "AnchorPresetButton");
  module.Component<LocalizedTooltip, UIControls::Tooltip>(kNamespace, "LocalizedTooltip");
  module.Component<SceneView, QvCommon::RuntimeCameraWindow>(kNamespace, "SceneView");
  module.Component<SceneViewImpl, VornEngine::ScriptBehaviour>(kNamespace, "SceneViewImpl");
  module.Component<SceneViewInput, VornEngine::ScriptBehaviour>(kNamespace, "SceneViewInput");
  module.Component<InputDialog, QvCommon::RuntimeWindow>(kNamespace, "InputDialog")
      .Field("m_inputField", &InputDialog::m_inputField);
  module.Component<AboutDialog, QvCommon::RuntimeWindow>(kNamespace, "AboutDialog");
}

}  // namespace Arbelt::DaRevadi
