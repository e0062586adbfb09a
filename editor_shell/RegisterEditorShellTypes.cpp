#include "editor_shell/RegisterEditorShellTypes.h"

#include <utility>

#include "core/QvEBase.h"
#include "core/QvEBaseInput.h"
#include "core/RegisterCoreTypes.h"
#include "core/RuntimeObjects.h"
#include "editor_shell/AutoSaveLayout.h"
#include "editor_shell/BubbleUpPointerExit.h"
#include "editor_shell/BuiltInWindows.h"
#include "editor_shell/BusyIndicator.h"
#include "editor_shell/ConsoleFooter.h"
#include "editor_shell/ConsoleLogCancelArgs.h"
#include "editor_shell/ConsoleLogEntry.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/CreateSceneLayer.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/EditorOverride.h"
#include "editor_shell/EditorShellResources.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/HierarchyViewInput.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/IEditCmd.h"
#include "editor_shell/IGameObjectCmd.h"
#include "editor_shell/ILayersLoader.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/ISceneSettingsComponent.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/LayoutExtension.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/QvStudioInput.h"
#include "editor_shell/ReflectActiveState.h"
#include "editor_shell/RegisterBuiltInMenus.h"
#include "editor_shell/RegisterProjectWindowTypes.h"
#include "editor_shell/RegisterShellWindows.h"
#include "editor_shell/RegisterThemeTypes.h"
#include "editor_shell/RuntimeConsole.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "editor_shell/SceneComponentExtension.h"
#include "editor_shell/SceneSettingPanel.h"
#include "editor_shell/SceneSettingsComponent.h"
#include "editor_shell/ScrollRectSync.h"
#include "editor_shell/SelectionComponentState.h"
#include "editor_shell/SettingsComponent.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/ToolCmdItem.h"
#include "editor_shell/ToolsPanel.h"
#include "editor_shell/Vesk_InputFieldAlignmentFix.h"
#include "editor_shell/Vesk_InputFieldLayoutFix.h"
#include "editor_shell/Vesk_InputFieldScrollFix.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/WindowOverlay.h"
#include "editor_shell/Workspace.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "ui_controls/RegisterUIControlsTypes.h"
#include "view_models/base/RegisterViewModelsBaseTypes.h"

namespace Arbelt::QvCommon {

namespace {

// By their names, which the settings dialog's editors bind to.
void RegisterSettingsProperties(Reflection::ClassBuilder<ISettingsComponent> settings) {
  using S = ISettingsComponent;
  settings.Property("SettingsKeyPrefix", &S::SettingsKeyPrefix, &S::SetSettingsKeyPrefix)
      .Property("IsGridVisible", &S::IsGridVisible, &S::SetIsGridVisible)
      .Property("GridOpacity", &S::GridOpacity, &S::SetGridOpacity)
      .Property("IsGridEnabled", &S::IsGridEnabled, &S::SetIsGridEnabled)
      .Property("GridZTest", &S::GridZTest, &S::SetGridZTest)
      .Property("GridSize", &S::GridSize, &S::SetGridSize)
      .Property("UIAutoScale", &S::UIAutoScale, &S::SetUIAutoScale)
      .Property("UIScale", &S::UIScale, &S::SetUIScale)
      .Property("ZoomSpeed", &S::ZoomSpeed, &S::SetZoomSpeed)
      .Property("RotationInvertX", &S::RotationInvertX, &S::SetRotationInvertX)
      .Property("RotationInvertY", &S::RotationInvertY, &S::SetRotationInvertY)
      .Property("ConstantZoomSpeed", &S::ConstantZoomSpeed, &S::SetConstantZoomSpeed)
      .Property("ZoomSensitivity", &S::ZoomSensitivity, &S::SetZoomSensitivity)
      .Property("MoveSensitivity", &S::MoveSensitivity, &S::SetMoveSensitivity)
      .Property("RotationSensitivity", &S::RotationSensitivity, &S::SetRotationSensitivity)
      .Property("FreeRotationSmoothSpeed", &S::FreeRotationSmoothSpeed, &S::SetFreeRotationSmoothSpeed)
      .Property("FreeMovementSmoothSpeed", &S::FreeMovementSmoothSpeed, &S::SetFreeMovementSmoothSpeed)
      .Property("SystemOfMeasurement", &S::SystemOfMeasurement, &S::SetSystemOfMeasurement)
      .Property("GraphicsQuality", &S::GraphicsQuality, &S::SetGraphicsQuality)
      .Property("LightColor", &S::LightColor, &S::SetLightColor)
      .Property("LightIntensity", &S::LightIntensity, &S::SetLightIntensity)
      .Property("ShadowType", &S::ShadowType, &S::SetShadowType)
      .Property("ShadowStrength", &S::ShadowStrength, &S::SetShadowStrength)
      .Property("SelectedThemeIndex", &S::SelectedThemeIndex, &S::SetSelectedThemeIndex);
}

}  // namespace

void RegisterEditorShellTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  RegisterSceneViewTypes();
  Arbelt::DaRevadi::Models::RegisterViewModelsBaseTypes();
  Arbelt::QvSL::RegisterProjectStoreTypes();
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  module.Interface<IQvStudio>(kNamespace, "IQvStudio");
  module.Interface<ISelectionComponentState>(kNamespace, "ISelectionComponentState");
  module.Interface<IWindowManager>(kNamespace, "IWindowManager");
  module.Interface<IQvEAppearance>(kNamespace, "IQvEAppearance");
  RegisterSettingsProperties(module.Interface<ISettingsComponent>(kNamespace, "ISettingsComponent"));
  module.Interface<IToolCmd>(kNamespace, "IToolCmd");
  module.Interface<IContextMenu>(kNamespace, "IContextMenu");
  // Command lists are tree items, which the registry boxes.
  module.Class<ToolCmd>(kNamespace, "ToolCmd").Implements<IToolCmd>();
  module.Enum<GraphicsQuality>(kNamespace, "GraphicsQuality",
                               {{"High", GraphicsQuality::High},
                                {"Medium", GraphicsQuality::Medium},
                                {"Low", GraphicsQuality::Low}});
  module.Enum<SystemOfMeasurement>(kNamespace, "SystemOfMeasurement",
                                   {{"Metric", SystemOfMeasurement::Metric}, {"Imperial", SystemOfMeasurement::Imperial}});
  module.Component<SelectionComponentState, QvEComponent>(kNamespace, "SelectionComponentState")
      .Implements<ISelectionComponentState>();
  module.Component<QvEDeps, VornEngine::ScriptBehaviour>(kNamespace, "QvEDeps", {.executionPriority = -100});
  module.Component<QvStudio, QvEBase>(
      kNamespace, "QvStudio",
      {.executionPriority = -92, .requiredComponents = {std::type_index(typeid(RuntimeObjects))}});
  module.Component<EditorExtension, VornEngine::ScriptBehaviour>(kNamespace, "EditorExtension");
  module.Component<SceneComponentExtension, EditorExtension>(kNamespace, "SceneComponentExtension");

  constexpr const char* kShellNamespace = "Arbelt.DaRevadi";
  module.Interface<DaRevadi::IRuntimeConsole>(kShellNamespace, "IRuntimeConsole");
  module.Interface<DaRevadi::IGameObjectCmd>(kShellNamespace, "IGameObjectCmd");
  module.Interface<DaRevadi::IEditCmd>(kShellNamespace, "IEditCmd");
  module.Interface<DaRevadi::ILayersLoader>(kShellNamespace, "ILayersLoader");
  DaRevadi::RegisterShellWindows(module);
  module.Component<DaRevadi::RuntimeConsole, VornEngine::ScriptBehaviour>(kShellNamespace, "RuntimeConsole")
      .Implements<DaRevadi::IRuntimeConsole>()
      .Field("m_maxItems", &DaRevadi::RuntimeConsole::m_maxItems)
      .Field("m_clearThreshold", &DaRevadi::RuntimeConsole::m_clearThreshold);
  module.Component<DaRevadi::ConsoleFooter, VornEngine::ScriptBehaviour>(kShellNamespace, "ConsoleFooter")
      .Field("m_infoIcon", &DaRevadi::ConsoleFooter::m_infoIcon)
      .Field("m_warningIcon", &DaRevadi::ConsoleFooter::m_warningIcon)
      .Field("m_errorIcon", &DaRevadi::ConsoleFooter::m_errorIcon)
      .Field("m_infoColor", &DaRevadi::ConsoleFooter::m_infoColor)
      .Field("m_warningColor", &DaRevadi::ConsoleFooter::m_warningColor)
      .Field("m_errorColor", &DaRevadi::ConsoleFooter::m_errorColor)
      .Field("m_image", &DaRevadi::ConsoleFooter::m_image)
      .Field("m_text", &DaRevadi::ConsoleFooter::m_text);
  module.Component<DaRevadi::ConsoleView, RuntimeWindow>(kShellNamespace, "ConsoleView")
      .Field("m_btnClear", &DaRevadi::ConsoleView::m_btnClear)
      .Field("m_togInfo", &DaRevadi::ConsoleView::m_togInfo)
      .Field("m_togWarning", &DaRevadi::ConsoleView::m_togWarning)
      .Field("m_togError", &DaRevadi::ConsoleView::m_togError)
      .Field("m_infoIcon", &DaRevadi::ConsoleView::m_infoIcon)
      .Field("m_warningIcon", &DaRevadi::ConsoleView::m_warningIcon)
      .Field("m_errorIcon", &DaRevadi::ConsoleView::m_errorIcon)
      .Field("m_infoColor", &DaRevadi::ConsoleView::m_infoColor)
      .Field("m_warningColor", &DaRevadi::ConsoleView::m_warningColor)
      .Field("m_errorColor", &DaRevadi::ConsoleView::m_errorColor)
      .Field("m_treeView", &DaRevadi::ConsoleView::m_treeView)
      .Field("m_stackTrace", &DaRevadi::ConsoleView::m_stackTrace);
  module.Component<DaRevadi::BusyIndicator, VornEngine::ScriptBehaviour>(kShellNamespace, "BusyIndicator")
      .Field("m_overlays", &DaRevadi::BusyIndicator::m_overlays)
      .Field("m_interval", &DaRevadi::BusyIndicator::m_interval);
  module.Component<DaRevadi::ScrollRectSync, VornEngine::ScriptBehaviour>(kShellNamespace, "ScrollRectSync")
      .Field("m_scroll1", &DaRevadi::ScrollRectSync::m_scroll1)
      .Field("m_scroll2", &DaRevadi::ScrollRectSync::m_scroll2)
      .Field("m_vertical", &DaRevadi::ScrollRectSync::m_vertical)
      .Field("m_horizontal", &DaRevadi::ScrollRectSync::m_horizontal);
  module.Component<DaRevadi::ToolsPanel, RuntimeWindow>(kShellNamespace, "ToolsPanel")
      .Field("ViewToggle", &DaRevadi::ToolsPanel::ViewToggle)
      .Field("MoveToggle", &DaRevadi::ToolsPanel::MoveToggle)
      .Field("RotateToggle", &DaRevadi::ToolsPanel::RotateToggle)
      .Field("ScaleToggle", &DaRevadi::ToolsPanel::ScaleToggle)
      .Field("RectToggle", &DaRevadi::ToolsPanel::RectToggle)
      .Field("PivotRotationToggle", &DaRevadi::ToolsPanel::PivotRotationToggle)
      .Field("PivotModeToggle", &DaRevadi::ToolsPanel::PivotModeToggle)
      .Field("WireframeToggle", &DaRevadi::ToolsPanel::WireframeToggle)
      .Field("AutoFocusToggle", &DaRevadi::ToolsPanel::AutoFocusToggle)
      .Field("VertexSnappingToggle", &DaRevadi::ToolsPanel::VertexSnappingToggle)
      .Field("UnitSnappingToggle", &DaRevadi::ToolsPanel::UnitSnappingToggle)
      .Field("PlayToggle", &DaRevadi::ToolsPanel::PlayToggle)
      .Field("SaveSceneDialog", &DaRevadi::ToolsPanel::SaveSceneDialog)
      .Field("BtnNew", &DaRevadi::ToolsPanel::BtnNew)
      .Field("BtnSave", &DaRevadi::ToolsPanel::BtnSave)
      .Field("BtnSaveAs", &DaRevadi::ToolsPanel::BtnSaveAs)
      .Field("BtnUndo", &DaRevadi::ToolsPanel::BtnUndo)
      .Field("BtnRedo", &DaRevadi::ToolsPanel::BtnRedo);
  module.Component<DaRevadi::ToolCmdItem, VornEngine::ScriptBehaviour>(kShellNamespace, "ToolCmdItem")
      .Field("m_graphics", &DaRevadi::ToolCmdItem::m_graphics)
      .Field("m_normalColor", &DaRevadi::ToolCmdItem::m_normalColor)
      .Field("m_pointerOverColor", &DaRevadi::ToolCmdItem::m_pointerOverColor)
      .Field("m_pressedColor", &DaRevadi::ToolCmdItem::m_pressedColor);
  module.Component<DaRevadi::ReflectActiveState, VornEngine::ScriptBehaviour>(kShellNamespace, "ReflectActiveState")
      .Field("m_targets", &DaRevadi::ReflectActiveState::m_targets)
      .Field("m_invert", &DaRevadi::ReflectActiveState::m_invert);
  module.Component<DaRevadi::Vesk_InputFieldAlignmentFix, VornEngine::ScriptBehaviour>(kShellNamespace,
                                                                                     "Vesk_InputFieldAlignmentFix")
      .Field("m_inputField", &DaRevadi::Vesk_InputFieldAlignmentFix::m_inputField);
  module.Component<DaRevadi::Vesk_InputFieldLayoutFix, VornEngine::ScriptBehaviour>(kShellNamespace,
                                                                                  "Vesk_InputFieldLayoutFix")
      .Field("m_inputField", &DaRevadi::Vesk_InputFieldLayoutFix::m_inputField);
  module.Component<DaRevadi::Vesk_InputFieldScrollFix, VornEngine::ScriptBehaviour>(kShellNamespace,
                                                                                  "Vesk_InputFieldScrollFix");
  module.Class<DaRevadi::ConsoleLogEntry>(kShellNamespace, "ConsoleLogEntry")
      .Property("Condition", &DaRevadi::ConsoleLogEntry::Condition)
      .Property("StackTrace", &DaRevadi::ConsoleLogEntry::StackTrace);
  module.Class<DaRevadi::ConsoleLogCancelArgs>(kShellNamespace, "ConsoleLogCancelArgs")
      .Property("Cancel", &DaRevadi::ConsoleLogCancelArgs::Cancel, &DaRevadi::ConsoleLogCancelArgs::SetCancel);
  module.Component<DaRevadi::QvEAppearance, VornEngine::ScriptBehaviour>(kShellNamespace, "QvEAppearance")
      .Implements<IQvEAppearance>();
  module.Component<DaRevadi::QvStudioInput, QvEBaseInput>(kShellNamespace, "QvStudioInput");
  module.Component<DaRevadi::WindowManager, VornEngine::ScriptBehaviour>(kShellNamespace, "WindowManager",
                                                                       {.executionPriority = -89})
      .Implements<IWindowManager>();
  module.Component<DaRevadi::BuiltInWindows, VornEngine::ScriptBehaviour>(kShellNamespace, "BuiltInWindows");
  module.Component<DaRevadi::Workspace, VornEngine::ScriptBehaviour>(kShellNamespace, "Workspace");
  module.Component<DaRevadi::WindowOverlay, VornEngine::ScriptBehaviour>(kShellNamespace, "WindowOverlay");
  module.Component<DaRevadi::BubbleUpPointerExit, VornEngine::ScriptBehaviour>(kShellNamespace, "BubbleUpPointerExit");
  module.Component<DaRevadi::ContextMenu, VornEngine::ScriptBehaviour>(kShellNamespace, "ContextMenu")
      .Implements<IContextMenu>();
  // The store's record of a game camera reads these two fields by name.
  module.Component<DaRevadi::GameViewCamera, VornEngine::ScriptBehaviour>(kShellNamespace, "GameViewCamera")
      .Field("m_rect", &DaRevadi::GameViewCamera::m_rect)
      .Field("m_depth", &DaRevadi::GameViewCamera::m_depth);
  DaRevadi::RegisterThemeTypes(module);
  DaRevadi::RegisterBuiltInMenus();
  module.Component<DaRevadi::HierarchyView, RuntimeWindow>(kShellNamespace, "HierarchyView")
      .Field("FilterInput", &DaRevadi::HierarchyView::FilterInput)
      .Field("TreePanel", &DaRevadi::HierarchyView::TreePanel)
      .Field("TreeViewPrefab", &DaRevadi::HierarchyView::TreeViewPrefab)
      .Field("DisabledItemColor", &DaRevadi::HierarchyView::DisabledItemColor)
      .Field("EnabledItemColor", &DaRevadi::HierarchyView::EnabledItemColor);
  module.Component<DaRevadi::HierarchyViewImpl, VornEngine::ScriptBehaviour>(kShellNamespace, "HierarchyViewImpl");
  module.Component<DaRevadi::HierarchyViewInput, VornEngine::ScriptBehaviour>(kShellNamespace, "HierarchyViewInput");
  DaRevadi::RegisterProjectWindowTypes(module);
  DaRevadi::EditorShellResources::Register();
  module.Component<DaRevadi::LayoutExtension, EditorExtension>(kShellNamespace, "LayoutExtension",
                                                             {.executionPriority = -91})
      .Field("m_persitentLayoutName", &DaRevadi::LayoutExtension::m_persitentLayoutName)
      .Field("m_persistentLayout", &DaRevadi::LayoutExtension::m_persistentLayout);
  module.Component<DaRevadi::AutoSaveLayout, DaRevadi::LayoutExtension>(kShellNamespace, "AutoSaveLayout",
                                                                      {.executionPriority = -91});
  module.Component<DaRevadi::RuntimeWindowExtension, EditorExtension>(kShellNamespace, "RuntimeWindowExtension")
      .Abstract();
  module.Component<DaRevadi::CreateSceneLayer, DaRevadi::RuntimeWindowExtension>(kShellNamespace, "CreateSceneLayer")
      .Field("m_layer", &DaRevadi::CreateSceneLayer::m_layer);
  module.Component<DaRevadi::EditorOverride, EditorExtension>(kShellNamespace, "EditorOverride");
  module.Interface<DaRevadi::ISceneSettingsComponent>(kShellNamespace, "ISceneSettingsComponent");
  module.Component<DaRevadi::SceneSettingsComponent, QvEComponent>(kShellNamespace, "SceneSettingsComponent")
      .Implements<DaRevadi::ISceneSettingsComponent>()
      .Field("m_isUserDefined", &DaRevadi::SceneSettingsComponent::m_isUserDefined);
  module.Component<DaRevadi::SceneSettingPanel, VornEngine::ScriptBehaviour>(kShellNamespace, "SceneSettingPanel")
      .Field("m_2dModeToggle", &DaRevadi::SceneSettingPanel::m_2dModeToggle)
      .Field("m_window", &DaRevadi::SceneSettingPanel::m_window)
      .Field("m_border", &DaRevadi::SceneSettingPanel::m_border);
  using DaRevadi::SettingsComponent;
  module.Component<SettingsComponent, VornEngine::ScriptBehaviour>(kShellNamespace, "SettingsComponent",
                                                                   {.executionPriority = -2})
      .Implements<ISettingsComponent>()
      .Field("m_isGridVisibleDefault", &SettingsComponent::m_isGridVisibleDefault)
      .Field("m_gridOpacity", &SettingsComponent::m_gridOpacity)
      .Field("m_isGridEnabledDefault", &SettingsComponent::m_isGridEnabledDefault)
      .Field("m_gridZTest", &SettingsComponent::m_gridZTest)
      .Field("m_gridSizeDefault", &SettingsComponent::m_gridSizeDefault)
      .Field("m_uiAutoScaleDefault", &SettingsComponent::m_uiAutoScaleDefault)
      .Field("m_uiScaleDefault", &SettingsComponent::m_uiScaleDefault)
      .Field("m_constantZoomSpeedDefault", &SettingsComponent::m_constantZoomSpeedDefault)
      .Field("m_rotationInvertX", &SettingsComponent::m_rotationInvertX)
      .Field("m_rotationInvertY", &SettingsComponent::m_rotationInvertY)
      .Field("m_zoomSensitivityDefault", &SettingsComponent::m_zoomSensitivityDefault)
      .Field("m_moveSensitivityDefault", &SettingsComponent::m_moveSensitivityDefault)
      .Field("m_rotationSensitivityDefault", &SettingsComponent::m_rotationSensitivityDefault)
      .Field("m_freeMovementSmoothSpeed", &SettingsComponent::m_freeMovementSmoothSpeed)
      .Field("m_freeRotationSmoothSpeed", &SettingsComponent::m_freeRotationSmoothSpeed)
      .Field("m_systemOfMeasurementDefault", &SettingsComponent::m_systemOfMeasurementDefault)
      .Field("m_graphicsQualityDefault", &SettingsComponent::m_graphicsQualityDefault)
      .Field("m_lightColorDefault", &SettingsComponent::m_lightColorDefault)
      .Field("m_ligthIntensityDefault", &SettingsComponent::m_ligthIntensityDefault)
      .Field("m_shadowTypeDefault", &SettingsComponent::m_shadowTypeDefault)
      .Field("m_shadowStrengthDefault", &SettingsComponent::m_shadowStrengthDefault)
      .Field("m_themes", &SettingsComponent::m_themes)
      .Field("m_knownGameObjects", &SettingsComponent::m_knownGameObjects);
  module.Component<DaRevadi::GameObjectsAsset, VornEngine::DataAsset>(kShellNamespace, "GameObjectsAsset");
  QvEDeps::Init();
}

}  // namespace Arbelt::QvCommon
