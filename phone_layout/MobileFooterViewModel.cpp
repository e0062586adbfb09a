/*
 * Mirrors editor tool state and the inspector flag into bindable toggles, and writes toggle
 * changes back. The first frame subscribes to the tools and the phone editor model, then copies
 * their current values in. Loops between the two sides end because a setter passes a value on only
 * when its own field changed. The four transform toggles share one current tool, so they have
 * their own path through SetTool and FollowTool.
 */
#include "phone_layout/MobileFooterViewModel.h"

#include "core/IOC.h"
#include "core/RuntimeTools.h"
#include "phone_layout/IMobileEditorModel.h"

namespace Arbelt::DaRevadi {

using QvCommon::RuntimeTool;

QvCommon::RuntimeTools* MobileFooterViewModel::Tools() const {
  QvCommon::IQvE* rte = m_rte.Get();
  return rte ? rte->Tools() : nullptr;
}

void MobileFooterViewModel::OnFirstFrame() {
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  QvCommon::RuntimeTools* tools = Tools();
  if (tools) {
    m_toolChanged = tools->ToolChanged().Subscribe([this] { FollowTool(); });
    m_pivotRotationChanged = tools->PivotRotationChanged().Subscribe([this] {
      SetIsGlobalPivotRotation(Tools()->PivotRotation() == QvCommon::RuntimePivotRotation::Global);
    });
    m_pivotModeChanged = tools->PivotModeChanged().Subscribe(
        [this] { SetIsLocalPivotMode(Tools()->PivotMode() == QvCommon::RuntimePivotMode::Pivot); });
    m_selectionModeChanged = tools->SelectionModeChanged().Subscribe(
        [this] { SetIsRootSelection(Tools()->SelectionMode() == QvCommon::SelectionMode::Root); });
  }
  auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>();
  // The inspector part comes before the return for missing tools, so that toggle works without
  // them.
  SetProperty(m_canOpenInspector, model != nullptr, "CanOpenInspector");
  if (model) {
    SetProperty(m_isInspectorVisible, model->IsInspectorOpened(), "IsInspectorVisible");
    m_inspectorChanged = model->IsInspectorOpenedChanged().Subscribe(
        [this](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>& args) {
          SetProperty(m_isInspectorVisible, args.NewValue(), "IsInspectorVisible");
        });
  }
  if (!tools) return;
  SetIsRootSelection(tools->SelectionMode() == QvCommon::SelectionMode::Root);
  SetIsGlobalPivotRotation(tools->PivotRotation() == QvCommon::RuntimePivotRotation::Global);
  SetIsLocalPivotMode(tools->PivotMode() == QvCommon::RuntimePivotMode::Pivot);
  // Read once, because the setters below can change the current tool themselves. With Rotate
  // current and the four fields still false, only the rotation setter finds a change and goes on
  // to the tools.
  const RuntimeTool current = tools->Current();
  SetIsPositionHandle(current == RuntimeTool::Move);
  SetIsRotationHandle(current == RuntimeTool::Rotate);
  SetIsScaleHandle(current == RuntimeTool::Scale);
  SetIsRectTool(current == RuntimeTool::Rect);
}

// Connections go before m_rte: the handlers use Tools() without a null test, which holds only
// while m_rte is set.
void MobileFooterViewModel::OnDestroy() {
  m_toolChanged = {};
  m_pivotRotationChanged = {};
  m_pivotModeChanged = {};
  m_selectionModeChanged = {};
  m_inspectorChanged = {};
  m_rte = nullptr;
}

void MobileFooterViewModel::SetIsRootSelection(bool value) {
  if (SetProperty(m_isRootSelection, value, "IsRootSelection") && Tools())
    Tools()->SetSelectionMode(value ? QvCommon::SelectionMode::Root : QvCommon::SelectionMode::Part);
}

void MobileFooterViewModel::SetIsLocalPivotMode(bool value) {
  if (SetProperty(m_isLocalPivotMode, value, "IsLocalPivotMode") && Tools())
    Tools()->SetPivotMode(value ? QvCommon::RuntimePivotMode::Pivot : QvCommon::RuntimePivotMode::Center);
}

void MobileFooterViewModel::SetIsGlobalPivotRotation(bool value) {
  if (SetProperty(m_isGlobalPivotRotation, value, "IsGlobalPivotRotation") && Tools())
    Tools()->SetPivotRotation(value ? QvCommon::RuntimePivotRotation::Global : QvCommon::RuntimePivotRotation::Local);
}

// Switching on relies on the tool's change notice to clear the other toggles through FollowTool;
// here only the given field is written.
void MobileFooterViewModel::SetTool(bool& field, bool value, RuntimeTool tool, const char* name) {
  if (!SetProperty(field, value, name)) return;
  QvCommon::RuntimeTools* tools = Tools();
  if (!tools) return;
  if (value) {
    tools->SetCurrent(tool);
    return;
  }
  // Restored however setting the tool ends.
  struct Resume {
    bool& follow;
    ~Resume() { follow = true; }
  } resume{m_handleToolChanged};
  m_handleToolChanged = false;
  tools->SetCurrent(RuntimeTool::View);
}

// Writes the fields directly, since the setters would send the tool back to its source. The four
// are assigned before the first notice, so a listener never sees two of them on: going from Move
// to Scale gives false, false, true, false, then four notices.
void MobileFooterViewModel::FollowTool() {
  if (!m_handleToolChanged) return;
  const RuntimeTool current = Tools()->Current();
  m_isPositionHandle = current == RuntimeTool::Move;
  m_isRotationHandle = current == RuntimeTool::Rotate;
  m_isScaleHandle = current == RuntimeTool::Scale;
  m_isRectTool = current == RuntimeTool::Rect;
  for (const char* name : {"IsPositionHandle", "IsRotationHandle", "IsScaleHandle", "IsRectTool"})
    RaisePropertyChanged(name);
}

// The field is set before the model is told, so the model's change event comes back with an equal
// value and stops there.
void MobileFooterViewModel::SetIsInspectorVisible(bool value) {
  if (!SetProperty(m_isInspectorVisible, value, "IsInspectorVisible")) return;
  if (auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>()) model->SetIsInspectorOpened(value);
}

}  // namespace Arbelt::DaRevadi
