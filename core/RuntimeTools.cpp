/*
 * Carries out changes of the tool, the active tool object, viewing and the axis lock, ending early
 * when the value is already set.
 */
#include "core/RuntimeTools.h"

namespace Arbelt::QvCommon {

// The members start at their initial values (snapping mode, box selection, hidden selection among them).
RuntimeTools::RuntimeTools() { Reset(); }

void RuntimeTools::SetCurrent(RuntimeTool value) {
  if (m_current == value) return;
  // Current and Custom still return the old tool to these handlers.
  m_toolChanging.Raise(value, Reflection::Value());
  m_current = value;
  if (value != RuntimeTool::Custom) m_isBoxSelectionEnabled = true;
  // Cleared directly, since SetCustom would turn Current into Custom.
  m_custom = Reflection::Value();
  m_toolChanged.Raise();
}

void RuntimeTools::SetCustom(Reflection::Value value) {
  if (m_custom == value) return;
  m_toolChanging.Raise(RuntimeTool::Custom, value);
  m_current = RuntimeTool::Custom;
  m_custom = std::move(value);
  m_toolChanged.Raise();
}

void RuntimeTools::SetActiveTool(VornEngine::Object* value) {
  // A destroyed tool reads as null, so clearing it afterwards raises nothing.
  if (m_activeTool.Get() == value) return;
  m_activeTool = value;
  m_activeToolChanged.Raise();
}

void RuntimeTools::SetIsViewing(bool value) {
  if (m_isViewing == value) return;
  // Stored before ActiveTool is cleared, so ActiveToolChanged handlers already see viewing
  // switched on.
  m_isViewing = value;
  if (value) SetActiveTool(nullptr);
  m_isViewingChanged.Raise();
}

void RuntimeTools::SetLockAxes(std::shared_ptr<LockObject> value) {
  if (m_lockAxes == value) return;
  m_lockAxes = std::move(value);
  m_lockAxesChanged.Raise();
}

void RuntimeTools::Reset() {
  SetActiveTool(nullptr);
  SetLockAxes(nullptr);
  SetCustom(Reflection::Value());
  m_isViewing = false;
  m_unitSnapping = false;
  m_isSnapping = false;
  m_showSelectionGizmos = true;
  m_showGizmos = true;
  m_pivotMode = RuntimePivotMode::Center;
}

}  // namespace Arbelt::QvCommon
