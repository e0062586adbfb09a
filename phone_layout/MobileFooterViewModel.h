#pragma once
// The phone footer's toggles kept in step with the editor's tools both ways: the four transform tools as one group
// (switching one off leaves the View tool), pivot mode and rotation, selection mode, and the inspector's region
// through the phone editor model.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "platform/engine/Connection.h"
#include "view_models/ViewModelBase.h"

namespace Arbelt::DaRevadi {

class MobileFooterViewModel : public ViewModels::ViewModelBase {
 public:
  // ---- Bindable properties ----
  bool IsRootSelection() const { return m_isRootSelection; }
  void SetIsRootSelection(bool value);
  bool IsLocalPivotMode() const { return m_isLocalPivotMode; }
  void SetIsLocalPivotMode(bool value);
  bool IsGlobalPivotRotation() const { return m_isGlobalPivotRotation; }
  void SetIsGlobalPivotRotation(bool value);
  bool IsPositionHandle() const { return m_isPositionHandle; }
  void SetIsPositionHandle(bool value) { SetTool(m_isPositionHandle, value, QvCommon::RuntimeTool::Move, "IsPositionHandle"); }
  bool IsRotationHandle() const { return m_isRotationHandle; }
  void SetIsRotationHandle(bool value) { SetTool(m_isRotationHandle, value, QvCommon::RuntimeTool::Rotate, "IsRotationHandle"); }
  bool IsScaleHandle() const { return m_isScaleHandle; }
  void SetIsScaleHandle(bool value) { SetTool(m_isScaleHandle, value, QvCommon::RuntimeTool::Scale, "IsScaleHandle"); }
  bool IsRectTool() const { return m_isRectTool; }
  void SetIsRectTool(bool value) { SetTool(m_isRectTool, value, QvCommon::RuntimeTool::Rect, "IsRectTool"); }
  bool IsInspectorVisible() const { return m_isInspectorVisible; }
  // Opens or closes the inspector's region, when there is a phone editor model.
  void SetIsInspectorVisible(bool value);
  bool CanOpenInspector() const { return m_canOpenInspector; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // On: the tool becomes current. Off: the View tool, set without following its change notice.
  void SetTool(bool& field, bool value, QvCommon::RuntimeTool tool, const char* name);
  void FollowTool();
  QvCommon::RuntimeTools* Tools() const;

  bool m_isRootSelection = false;
  bool m_isLocalPivotMode = false;
  bool m_isGlobalPivotRotation = false;
  bool m_isPositionHandle = false;
  bool m_isRotationHandle = false;
  bool m_isScaleHandle = false;
  bool m_isRectTool = false;
  bool m_isInspectorVisible = false;
  bool m_canOpenInspector = false;
  bool m_handleToolChanged = true;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  VornEngine::ScopedConnection m_toolChanged;
  VornEngine::ScopedConnection m_pivotRotationChanged;
  VornEngine::ScopedConnection m_pivotModeChanged;
  VornEngine::ScopedConnection m_selectionModeChanged;
  VornEngine::ScopedConnection m_inspectorChanged;
};

}  // namespace Arbelt::DaRevadi
