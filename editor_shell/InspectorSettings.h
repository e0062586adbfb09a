#pragma once
// What the inspector shows of an object and of its component editors. Not core's four-flag
// ComponentEditorSettings, which the component descriptors still give per type.

#include <memory>
#include <optional>

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi {

class InspectorSettings {
 public:
  class ComponentEditorSettings {
   public:
    bool ShowResetButton = true;
    bool ShowEnableButton = true;
    bool ShowRemoveButton = true;
    bool ShowExpander = true;
    // Not set leaves the choice to the editor.
    std::optional<bool> IsExpandedByDefault;
    bool ShowIcon = true;
    VornEngine::Sprite* Icon = nullptr;

    ComponentEditorSettings() = default;
    ComponentEditorSettings(bool showExpander, bool showResetButton, bool showEnableButton, bool showRemoveButton,
                            std::optional<bool> isExpandedByDefault, bool showIcon, VornEngine::Sprite* icon)
        : ShowResetButton(showResetButton),
          ShowEnableButton(showEnableButton),
          ShowRemoveButton(showRemoveButton),
          ShowExpander(showExpander),
          IsExpandedByDefault(isExpandedByDefault),
          ShowIcon(showIcon),
          Icon(icon) {}
  };

  class GameObjectEditorSettings {
   public:
    std::shared_ptr<ComponentEditorSettings> ComponentEditor = std::make_shared<ComponentEditorSettings>();
    bool ShowName = true;
    bool ShowIsActiveToggle = true;
    bool ShowLayers = true;
    bool ShowAddComponentButton = true;
  };

  InspectorSettings() = default;
  InspectorSettings(std::shared_ptr<ComponentEditorSettings> componentEditor, bool showAddComponentButton) {
    m_gameObjectEditorSettings->ComponentEditor = std::move(componentEditor);
    m_gameObjectEditorSettings->ShowAddComponentButton = showAddComponentButton;
  }
  explicit InspectorSettings(bool showAddComponentButton) {
    m_gameObjectEditorSettings->ShowAddComponentButton = showAddComponentButton;
  }

  const std::shared_ptr<GameObjectEditorSettings>& GameObjectEditor() const { return m_gameObjectEditorSettings; }
  void SetGameObjectEditor(std::shared_ptr<GameObjectEditorSettings> settings) {
    m_gameObjectEditorSettings = std::move(settings);
  }
  const std::shared_ptr<ComponentEditorSettings>& ComponentEditor() const {
    return m_gameObjectEditorSettings->ComponentEditor;
  }
  void SetComponentEditor(std::shared_ptr<ComponentEditorSettings> settings) {
    m_gameObjectEditorSettings->ComponentEditor = std::move(settings);
  }
  bool ShowAddComponentButton() const { return m_gameObjectEditorSettings->ShowAddComponentButton; }
  void SetShowAddComponentButton(bool show) { m_gameObjectEditorSettings->ShowAddComponentButton = show; }

 private:
  std::shared_ptr<GameObjectEditorSettings> m_gameObjectEditorSettings = std::make_shared<GameObjectEditorSettings>();
};

}  // namespace Arbelt::DaRevadi
