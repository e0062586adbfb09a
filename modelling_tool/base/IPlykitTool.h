#pragma once
// The modelling tool's service, as far as the element editors, the UV editors and sculpting call it. Members keep
// the tool's slot order; the tool's own work adds the others in their places.

#include <memory>
#include <vector>

#include <memory>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/UVHandleSizeChange.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DeDudaziv {

class IPlykitTool {
 public:
  virtual ~IPlykitTool() = default;

  // ---- Events ----
  // Raised after a mode change, with the previous mode.
  virtual VornEngine::Event<PlykitToolMode>& ModeChanged() = 0;
  // Raised before and after the element selection changes (commands, undo and redo of selections, mode changes);
  // listeners read the new one in the second.
  virtual VornEngine::Event<>& SelectionChanging() = 0;
  virtual VornEngine::Event<>& SelectionChanged() = 0;

  // ---- State ----
  virtual PlykitToolMode Mode() const = 0;
  // The current mode's editor exists and has a selection (false in object mode).
  virtual bool HasSelection() = 0;
  // Some selected face has manual (automatic) texture coordinates; false without a selection.
  virtual bool HasSelectedManualUVs() = 0;
  virtual bool HasSelectedAutoUVs() = 0;
  // The automatic-UV settings of the current selection: one instance for the tool's life.
  virtual std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> UV() = 0;
  // The handles move texture coordinates instead of geometry while on.
  virtual void SetUVEditingMode(bool value) = 0;
  // The element editor's selection after the last command or selection change.
  virtual std::shared_ptr<PlykitIntegration::MeshSelection> CurrentSelection() = 0;

  // ---- Editors and the pivot ----
  // The element editor of the current mode, or null in object mode.
  virtual PlykitIntegration::IMeshEditor* GetEditor() = 0;
  // Brings the pivot up to date with the selection and the pivot mode.
  virtual void TryUpdatePivotTransform() = 0;

  // ---- UV commands (each one undo step) ----
  virtual void GroupFaces() = 0;
  virtual void UngroupFaces() = 0;
  virtual void SelectFaceGroup() = 0;
  // To automatic coordinates with true, to manual with false.
  virtual void ConvertUVs(bool autoUV) = 0;
  virtual void ResetUVs() = 0;

  // ---- Sculpt write-back (one undo step) ----
  // Rebuilds the object's editable mesh from the positions, one per vertex of its engine mesh in the mesh's own
  // space, keeping its faces; a count that differs from the mesh is refused with an error and no step.
  virtual void UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<VornEngine::Vector3>& positions) = 0;

  // ---- UV map commands (one undo step each) ----
  // The element editor's SelectIndex as "UV Map Select"; mesh is a position among the selected meshes, -1 for none.
  virtual void SelectIndex(int mesh, int face, int edge, int index, bool multiSelect) = 0;
  // The element editor's TransformUVs of a change in UV units, as "UV Transform".
  virtual void TransformUVs(const PlykitIntegration::UVHandleSizeChange& change) = 0;

  // Identity while UV editing is off and the pivot rotation is global; otherwise the editor's Rotation.
  virtual VornEngine::Quaternion GetPivotRotation(PlykitIntegration::IMeshEditor* editor) = 0;
};

}  // namespace Arbelt::DeDudaziv
