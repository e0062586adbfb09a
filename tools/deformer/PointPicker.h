#pragma once
// Picks the point of a curve nearest the pointer on screen and lets the editor's position handle move it: the
// picker's own object jumps onto the picked point and becomes the active selection, and whenever the handle moves
// that object the late step writes its position into the point. The picker records no undo itself.

#include <optional>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::Spline3 {

class BaseSpline;

// One candidate of a pick, or the current selection.
struct PickResult {
  VornEngine::Ref<VornEngine::SceneObject> Spline;
  // Squared screen distance to the pointer in pixels.
  float ScreenDistance = 0;
  VornEngine::Vector3 WorldPosition;
  int Index = 0;

  // The first selectable curve on the object, or null.
  BaseSpline* GetSpline() const;
};

class PointPicker : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Event<> SelectionChanged;

  virtual bool IsPointSelected() const { return m_isPointSelected; }
  virtual const std::optional<PickResult>& Selection() const { return m_pickResult; }
  // Moves the picker onto the picked point (when there is one), then raises SelectionChanged, also for none.
  virtual void SetSelection(const std::optional<PickResult>& selection);

  // Moves the picker back onto its point.
  virtual void Refresh();
  // Writes the picker's position into the point when it moved.
  virtual void Drag(bool extend);
  virtual std::optional<PickResult> Pick(const VornEngine::Camera& camera, const VornEngine::Vector2& position);
  // Selects the pick (the picker becomes the editor's active object); none clears the editor's selection only
  // when something was picked before and canClearSelection allows it.
  virtual void ApplySelection(const std::optional<PickResult>& pickResult, bool canClearSelection);
  // The nearest point of every selectable curve strictly within maxDistance pixels; the first found wins ties.
  // Points behind the camera are never picked.
  virtual std::optional<PickResult> PickControlPoint(const VornEngine::Camera& camera, const VornEngine::Vector3& mouse,
                                                     float maxDistance);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  virtual void OnEditorSelectionChanged(const QvCommon::ObjectArray& unselected);

  virtual void SetPoint(BaseSpline& spline, int index, const VornEngine::Vector3& position) = 0;
  virtual VornEngine::Vector3 GetPoint(const BaseSpline& spline, int index) const = 0;
  virtual const std::vector<VornEngine::Vector3>& GetLocalPoints(const BaseSpline& spline) const = 0;

  // Puts the picker object on point index of the selection's curve and remembers that position.
  void MoveToPoint(const BaseSpline& spline, int index);
  // Writes the picker's position into the selected point when it moved by a squared distance of 1e-10 or more.
  void WriteMovedPosition();

  QvCommon::IQvE* m_editor = nullptr;
  bool m_isPointSelected = false;
  std::optional<PickResult> m_pickResult;
  VornEngine::Vector3 m_prevPosition;

 private:
  void CollectCandidates(const BaseSpline& spline, const VornEngine::Camera& camera, const VornEngine::Vector3& mouse,
                         float limit);

  std::vector<PickResult> m_nearestControlPoints;
  VornEngine::ScopedConnection m_selectionChanged;
};

}  // namespace Arbelt::Spline3
