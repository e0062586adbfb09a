#pragma once
// The editor extension owning the distance and the angle tool. It makes at most one current through the editor's
// custom tool, holds the active Scene window's selection off while one is, ends measuring when anyone else changes
// the editor's tool, and keeps the distance read-out in the editor's system of measurement.

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "tools/measurement/IMeasurementTools.h"
#include "tools/measurement/MeasureAngleTool.h"
#include "tools/measurement/MeasureDistanceTool.h"

namespace Arbelt::QvCommon {
class ISelectionComponentState;
class ISettingsComponent;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {

class MeasurementTools : public QvCommon::EditorExtension, public IMeasurementTools {
 public:
  // ---- Scene settings (made, inactive and without text, when missing) ----
  VornEngine::Ref<MeasureDistanceTool> m_distanceTool;
  VornEngine::Ref<MeasureAngleTool> m_angleTool;

  // ---- IMeasurementTools ----
  MeasurementToolsEventHandler& ToolChanged() override { return m_toolChanged; }
  MeasurementToolType Current() const override { return m_current; }
  void SetCurrent(MeasurementToolType value) override;

 protected:
  void OnEditorExist() override;
  void OnCleanup() override;

 private:
  void SubscribeToTools();
  void OnEditorToolChanged() { SetCurrent(MeasurementToolType::None); }
  void OnSystemOfMeasurementChanged();
  void OnActiveWindowChanged(QvCommon::RuntimeWindow* deactivatedWindow);
  // Selection on (given back) or off (withdrawn) in the followed window, in this extension's name.
  void SetSelection(bool enabled);

  MeasurementToolsEventHandler m_toolChanged;
  MeasurementToolType m_current = MeasurementToolType::None;
  QvCommon::InterfaceRef<QvCommon::ISelectionComponentState> m_selectionComponentState;
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settingsComponent;
  VornEngine::ScopedConnection m_editorToolChanged;
  VornEngine::ScopedConnection m_systemOfMeasurementChanged;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::DaRevadi
