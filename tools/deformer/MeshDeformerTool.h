#pragma once
// The deformer tool: the IMeshDeformerTool service on the editor extension's object. It owns the hidden
// "ControlPointPicker" object the editor's position handle moves, shows the curves of all deformers outside Object
// mode while the active window's selection is held off, and records every change for undo.

#include <functional>
#include <memory>
#include <optional>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/Deformer.h"
#include "tools/deformer/IMeshDeformerTool.h"

namespace Arbelt::QvCommon {
class IQvE;
class ISelectionComponentState;
}  // namespace Arbelt::QvCommon

namespace Arbelt::MeshDeformer3 {

class MeshDeformerTool : public VornEngine::ScriptBehaviour, public IMeshDeformerTool {
 public:
  VornEngine::Event<>& SelectionChanged() override { return m_selectionChanged; }
  VornEngine::Event<>& ModeChanged() override { return m_modeChanged; }
  MeshDeformerToolMode Mode() const override { return m_mode; }
  void SetMode(MeshDeformerToolMode value) override;
  Deformer* SelectedDeformer() const { return m_selectedDeformer.Get(); }
  Spline3::ControlPointPicker* Picker() const { return m_controlPointPicker.Get(); }

  bool ShowTerminalPoints() const override;
  void SetShowTerminalPoints(bool value) override;
  int PointsPerSegment() const override;
  void SetPointsPerSegment(int value) override;
  bool ShowOriginal() const override { return m_showOriginal; }
  void SetShowOriginal(bool value) override;

  void SelectControlPoint(const VornEngine::Camera& camera, const VornEngine::Vector2& point) override;
  bool DragControlPoint(bool extend) override;

  bool CanDeform() const override;
  void DeformAxis(Axis axis) override;
  bool CanSubdivide() const override;
  void Subdivide() override;
  bool CanAppend() const override;
  void Append() override;
  bool CanRemove() const override;
  void Remove() override;
  bool CanDestroy() const override;
  void Destroy() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::SceneObject* ActiveObject() const;
  // The picker on the active object (the picker object is selected) with a pick, or null.
  Spline3::ControlPointPicker* ActivePicker() const;
  void UpdateSelectedDeformer();
  void SetUpSelectionSwitches();
  void SetSelectionSwitches(bool enabled);
  void EnableSplineRenderers(bool enabled);
  // Runs the edit of the picked point's deformer between two state snapshots and records them as one step.
  void RecordStateChange(Spline3::ControlPointPicker& picker, const std::function<void()>& edit);
  void OnDeformerRefreshed(Deformer* deformer);

  VornEngine::Event<> m_selectionChanged;
  VornEngine::Event<> m_modeChanged;
  QvCommon::InterfaceRef<QvCommon::ISelectionComponentState> m_selectionComponentState;
  VornEngine::Ref<Spline3::ControlPointPicker> m_controlPointPicker;
  QvCommon::IQvE* m_editor = nullptr;
  MeshDeformerToolMode m_mode = MeshDeformerToolMode::Object;
  VornEngine::Ref<Deformer> m_selectedDeformer;
  bool m_showOriginal = false;
  VornEngine::ScopedConnection m_toolChanged;
  VornEngine::ScopedConnection m_editorSelectionChanged;
  VornEngine::ScopedConnection m_pickerSelectionChanged;
  VornEngine::ScopedConnection m_deformerRefreshed;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::MeshDeformer3
