#pragma once
// The manual UV editor: per selected mesh object a selection in texture space, changed by taps and boxes in the UV
// window, and the move, turn and scale of the selected coordinates about a pivot point object that the window's
// handles drag. Members are in their slot order; an event's accessor stands for its add and remove slots.

#include <functional>
#include <memory>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "mesh/ManualUVSelection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector2.h"

namespace Arbelt::PlykitIntegration {

class IManualUVEditor {
 public:
  using Selections = std::vector<std::shared_ptr<ManualUVSelection>>;
  using SelectionEvent = VornEngine::Event<const ManualUVSelection&>;
  // A score per element: the smallest wins a closest selection, 0 or less is inside a box, +inf never wins.
  using PointScore = std::function<float(VornEngine::Vector2)>;
  using EdgeScore = std::function<float(VornEngine::Vector2, VornEngine::Vector2)>;

  virtual ~IManualUVEditor() = default;

  // ---- Events (0-5) ----
  // Texture coordinates of the selected meshes changed.
  virtual VornEngine::Event<>& UVChanged() = 0;
  // That selection's members changed or it was replaced.
  virtual SelectionEvent& SelectionChanged() = 0;
  // A selection was made for a newly selected mesh object.
  virtual SelectionEvent& MeshSelected() = 0;

  // ---- State (6-7) ----
  // Holds the pivot point object, or nothing when no element is selected.
  virtual QvCommon::IRuntimeSelection* PivotPointSelection() = 0;
  // One entry per selected mesh object, in the element selection's order (the live list).
  virtual const Selections& Selection() const = 0;

  // ---- Transforms about the pivot point (8-16) ----
  virtual void BeginMove() = 0;
  virtual void Move() = 0;
  virtual void EndMove() = 0;
  virtual void BeginRotate() = 0;
  virtual void Rotate() = 0;
  virtual void EndRotate() = 0;
  virtual void BeginScale() = 0;
  virtual void Scale() = 0;
  virtual void EndScale() = 0;

  // ---- Selecting (17-20) ----
  virtual void SelectVertices(const PointScore& canSelect, bool selectClosest, bool clearSelection) = 0;
  virtual void SelectEdges(const EdgeScore& canSelect, bool selectClosest, bool clearSelection) = 0;
  // Scored by each face's centre.
  virtual void SelectFaces(const PointScore& canSelect, bool selectClosest, bool clearSelection) = 0;
  // Puts the pivot point at the centre of the selection.
  virtual void RefreshPivotPoint() = 0;
};

}  // namespace Arbelt::PlykitIntegration
