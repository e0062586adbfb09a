/*
 * Holds the tool settings and tells listeners when they change. A setter compares the new value
 * with the field, stores it and raises its event; most events have no arguments, so handlers read
 * the state back through the getters. Switches with a single event go through SetPlain, those with
 * an event on either side of the change through SetPaired. The tool, its custom object, the active
 * tool, viewing and the axis lock have setters of their own, and some of these touch a second
 * field.
 */
#pragma once
// The editor's shared tool state. Events ending in Changing fire before the value is stored, those ending in
// Changed after; nothing fires when a property is set to its current value.

#include <memory>

#include "core/LockObject.h"
#include "core/MultiSelectionMode.h"
#include "core/RuntimePivotMode.h"
#include "core/RuntimePivotRotation.h"
#include "core/RuntimeTool.h"
#include "core/SelectionMode.h"
#include "core/SnapToMode.h"
#include "core/SnappingMode.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

using RuntimeToolsEvent = VornEngine::Event<>;
// (new tool, custom tool object)
using RuntimeToolChangingEvent = VornEngine::Event<RuntimeTool, const Reflection::Value&>;

// The events are members handed out by reference, so such a reference must not be used after this
// object is gone.
class RuntimeTools {
 public:
  // The initialisers below run before the constructor's Reset, and no handler can be subscribed
  // yet, so building the object notifies nobody.
  RuntimeTools();

  // ---- Events ----
  RuntimeToolChangingEvent& ToolChanging() { return m_toolChanging; }
  // Refresh raises it too, so a handler must not take it as proof that the tool differs.
  RuntimeToolsEvent& ToolChanged() { return m_toolChanged; }
  // The coming value is not passed; PivotRotation() still gives the old one here.
  RuntimeToolsEvent& PivotRotationChanging() { return m_pivotRotationChanging; }
  RuntimeToolsEvent& PivotRotationChanged() { return m_pivotRotationChanged; }
  RuntimeToolsEvent& PivotModeChanging() { return m_pivotModeChanging; }
  RuntimeToolsEvent& PivotModeChanged() { return m_pivotModeChanged; }
  RuntimeToolsEvent& SelectionModeChanging() { return m_selectionModeChanging; }
  RuntimeToolsEvent& SelectionModeChanged() { return m_selectionModeChanged; }
  RuntimeToolsEvent& MultiSelectionModeChanging() { return m_multiSelectionModeChanging; }
  RuntimeToolsEvent& MultiSelectionModeChanged() { return m_multiSelectionModeChanged; }
  RuntimeToolsEvent& SelectHiddenChanging() { return m_selectHiddenChanging; }
  RuntimeToolsEvent& SelectHiddenChanged() { return m_selectHiddenChanged; }
  RuntimeToolsEvent& SnapToModeChanging() { return m_snapToModeChanging; }
  RuntimeToolsEvent& SnapToModeChanged() { return m_snapToModeChanged; }
  // When viewing is switched on with an active tool, this comes after ActiveToolChanged.
  RuntimeToolsEvent& IsViewingChanged() { return m_isViewingChanged; }
  RuntimeToolsEvent& AutoFocusChanged() { return m_autoFocusChanged; }
  RuntimeToolsEvent& UnitSnappingChanged() { return m_unitSnappingChanged; }
  RuntimeToolsEvent& IsSnappingChanged() { return m_isSnappingChanged; }
  RuntimeToolsEvent& SnappingModeChanged() { return m_snappingModeChanged; }
  RuntimeToolsEvent& LockAxesChanged() { return m_lockAxesChanged; }
  // SetActiveTool raises it, also when called by SetIsViewing or Reset. The destruction of the
  // tool object does not pass through that setter.
  RuntimeToolsEvent& ActiveToolChanged() { return m_activeToolChanged; }
  // To follow the flag fully, a listener also has to re-read it on ToolChanged, because SetCurrent
  // writes the field directly.
  RuntimeToolsEvent& IsBoxSelectionEnabledChanged() { return m_isBoxSelectionEnabledChanged; }
  RuntimeToolsEvent& ShowSelectionGizmosChanged() { return m_showSelectionGizmosChanged; }
  RuntimeToolsEvent& ShowGizmosChanged() { return m_showGizmosChanged; }

  // ---- Tool ----
  // Any tool but Custom switches box selection back on (without its event); every change clears Custom.
  RuntimeTool Current() const { return m_current; }
  // Setting Custom while it is already current returns at once and keeps the custom object; coming
  // from Move, it gives Custom with an empty object.
  void SetCurrent(RuntimeTool value);
  // A different object (values by their equality, references by identity) makes Current Custom, also null.
  const Reflection::Value& Custom() const { return m_custom; }
  // Taken by value so that ToolChanging handlers can see it before it is moved into the field.
  // Going from one custom object to a different one raises both tool events although Current stays
  // Custom.
  void SetCustom(Reflection::Value value);
  // The handle or other tool object dragging now; a destroyed one reads as none.
  VornEngine::Object* ActiveTool() const { return m_activeTool.Get(); }
  void SetActiveTool(VornEngine::Object* value);
  // Turning viewing on clears ActiveTool first.
  bool IsViewing() const { return m_isViewing; }
  // Turning viewing off does not bring the earlier ActiveTool back.
  void SetIsViewing(bool value);
  // Raises ToolChanged without a change, so listeners re-read the state.
  void Refresh() { m_toolChanged.Raise(); }
  // Clears ActiveTool, LockAxes and Custom through their setters, then restores the other defaults silently.
  void Reset();

  // ---- Plain switches ----
  bool AutoFocus() const { return m_autoFocus; }
  void SetAutoFocus(bool value) { SetPlain(m_autoFocus, value, m_autoFocusChanged); }
  bool UnitSnapping() const { return m_unitSnapping; }
  void SetUnitSnapping(bool value) { SetPlain(m_unitSnapping, value, m_unitSnappingChanged); }
  bool IsSnapping() const { return m_isSnapping; }
  void SetIsSnapping(bool value) { SetPlain(m_isSnapping, value, m_isSnappingChanged); }
  QvCommon::SnappingMode SnappingMode() const { return m_snappingMode; }
  void SetSnappingMode(QvCommon::SnappingMode value) { SetPlain(m_snappingMode, value, m_snappingModeChanged); }
  bool IsBoxSelectionEnabled() const { return m_isBoxSelectionEnabled; }
  void SetIsBoxSelectionEnabled(bool value) {
    SetPlain(m_isBoxSelectionEnabled, value, m_isBoxSelectionEnabledChanged);
  }
  bool ShowSelectionGizmos() const { return m_showSelectionGizmos; }
  void SetShowSelectionGizmos(bool value) { SetPlain(m_showSelectionGizmos, value, m_showSelectionGizmosChanged); }
  bool ShowGizmos() const { return m_showGizmos; }
  void SetShowGizmos(bool value) { SetPlain(m_showGizmos, value, m_showGizmosChanged); }
  // The global axis lock; compared by instance.
  const std::shared_ptr<LockObject>& LockAxes() const { return m_lockAxes; }
  // Another LockObject with equal content counts as a change, while editing the held one in place
  // does not pass through here and raises nothing.
  void SetLockAxes(std::shared_ptr<LockObject> value);

  // ---- Paired switches ----
  RuntimePivotRotation PivotRotation() const { return m_pivotRotation; }
  void SetPivotRotation(RuntimePivotRotation value) {
    SetPaired(m_pivotRotation, value, m_pivotRotationChanging, m_pivotRotationChanged);
  }
  RuntimePivotMode PivotMode() const { return m_pivotMode; }
  void SetPivotMode(RuntimePivotMode value) { SetPaired(m_pivotMode, value, m_pivotModeChanging, m_pivotModeChanged); }
  QvCommon::SelectionMode SelectionMode() const { return m_selectionMode; }
  void SetSelectionMode(QvCommon::SelectionMode value) {
    SetPaired(m_selectionMode, value, m_selectionModeChanging, m_selectionModeChanged);
  }
  QvCommon::MultiSelectionMode MultiSelectionMode() const { return m_multiSelectionMode; }
  void SetMultiSelectionMode(QvCommon::MultiSelectionMode value) {
    SetPaired(m_multiSelectionMode, value, m_multiSelectionModeChanging, m_multiSelectionModeChanged);
  }
  QvCommon::SnapToMode SnapToMode() const { return m_snapToMode; }
  void SetSnapToMode(QvCommon::SnapToMode value) {
    SetPaired(m_snapToMode, value, m_snapToModeChanging, m_snapToModeChanged);
  }
  bool SelectHidden() const { return m_selectHidden; }
  void SetSelectHidden(bool value) { SetPaired(m_selectHidden, value, m_selectHiddenChanging, m_selectHiddenChanged); }

  // ---- Pivot position ----
  // The handle position with PivotMode Custom; no event.
  const VornEngine::Vector3& CustomPivotPosition() const { return m_customPivotPosition; }
  // Leaves PivotMode as it is; the mode has to be set to Custom separately.
  void SetCustomPivotPosition(const VornEngine::Vector3& value) { m_customPivotPosition = value; }

 private:
  // The field is written before the event, so handlers read the new value. With false stored, a
  // first call with true raises once and a second returns at the comparison. V is deduced from
  // both field and value, so the two must have exactly the same type.
  template <class V>
  static void SetPlain(V& field, V value, RuntimeToolsEvent& changed) {
    if (field == value) return;
    field = value;
    changed.Raise();
  }
  // Gives listeners a look at both states: when PivotMode goes from Center to Pivot, the getter
  // returns Center during the first event and Pivot during the second.
  template <class V>
  static void SetPaired(V& field, V value, RuntimeToolsEvent& changing, RuntimeToolsEvent& changed) {
    if (field == value) return;
    // These handlers cannot refuse the change: if one sets the same property itself, the outer
    // call still stores its own value afterwards.
    changing.Raise();
    field = value;
    changed.Raise();
  }

  // SetCurrent(Rotate) sends Rotate with an empty value, and SetCustom(x) sends Custom with x.
  RuntimeToolChangingEvent m_toolChanging;
  RuntimeToolsEvent m_toolChanged;
  RuntimeToolsEvent m_pivotRotationChanging;
  RuntimeToolsEvent m_pivotRotationChanged;
  RuntimeToolsEvent m_pivotModeChanging;
  RuntimeToolsEvent m_pivotModeChanged;
  RuntimeToolsEvent m_selectionModeChanging;
  RuntimeToolsEvent m_selectionModeChanged;
  RuntimeToolsEvent m_multiSelectionModeChanging;
  RuntimeToolsEvent m_multiSelectionModeChanged;
  RuntimeToolsEvent m_selectHiddenChanging;
  RuntimeToolsEvent m_selectHiddenChanged;
  RuntimeToolsEvent m_snapToModeChanging;
  RuntimeToolsEvent m_snapToModeChanged;
  RuntimeToolsEvent m_isViewingChanged;
  RuntimeToolsEvent m_autoFocusChanged;
  RuntimeToolsEvent m_unitSnappingChanged;
  RuntimeToolsEvent m_isSnappingChanged;
  RuntimeToolsEvent m_snappingModeChanged;
  RuntimeToolsEvent m_lockAxesChanged;
  RuntimeToolsEvent m_activeToolChanged;
  RuntimeToolsEvent m_isBoxSelectionEnabledChanged;
  RuntimeToolsEvent m_showSelectionGizmosChanged;
  RuntimeToolsEvent m_showGizmosChanged;

  RuntimeTool m_current = RuntimeTool::None;
  // Empty while m_current is not Custom: SetCurrent clears it on each change, and SetCustom makes
  // Custom current whenever it stores a value.
  Reflection::Value m_custom;
  VornEngine::Ref<VornEngine::Object> m_activeTool;
  bool m_isViewing = false;
  bool m_autoFocus = false;
  bool m_unitSnapping = false;
  bool m_isSnapping = false;
  QvCommon::SnappingMode m_snappingMode = QvCommon::SnappingMode::Vertex;
  // Ownership is shared, so the lock object lives on while this field or a caller holds it.
  std::shared_ptr<LockObject> m_lockAxes;
  bool m_isBoxSelectionEnabled = true;
  RuntimePivotRotation m_pivotRotation = RuntimePivotRotation::Local;
  RuntimePivotMode m_pivotMode = RuntimePivotMode::Center;
  // Neither a change of PivotMode nor Reset touches it, so a return to Custom finds the last
  // position.
  VornEngine::Vector3 m_customPivotPosition{};
  QvCommon::SelectionMode m_selectionMode = QvCommon::SelectionMode::Part;
  QvCommon::MultiSelectionMode m_multiSelectionMode = QvCommon::MultiSelectionMode::Single;
  QvCommon::SnapToMode m_snapToMode = QvCommon::SnapToMode::Off;
  bool m_selectHidden = true;
  // Reset writes this flag and the next straight to their fields, so listeners have to re-read
  // them after a reset.
  bool m_showSelectionGizmos = true;
  bool m_showGizmos = true;
};

}  // namespace Arbelt::QvCommon
