// The geometry commands: each one operation of the current element editor, or of every selected editable mesh, run
// as one undo step whose name is also its toast.

#include "core/IQvE.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "modelling_tool/PlykitTool.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;

// ---- Element commands ----
// The refresh flag (the fourth argument) makes the runner write the selection back after the operation, so the
// selection overlay is rebuilt on the new topology before the selection is recorded.

void PlykitTool::Bevel(float size) {
  RunStateChangeAction([size](IMeshEditor& editor) { editor.Bevel(size); }, "Bevel", false, true);
}

void PlykitTool::Extrude(float distance) {
  RunStateChangeAction([distance](IMeshEditor& editor) { editor.Extrude(distance); }, "Extrude", false, true);
}

void PlykitTool::Inset(float distance) {
  RunStateChangeAction([distance](IMeshEditor& editor) { editor.Inset(distance); }, "Inset", false, true);
}

// Undo brings the geometry back with the selection the delete left, then cleared.
void PlykitTool::Delete() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.Delete(); }, "Delete", true);
}

void PlykitTool::SubdivideFaces() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.Subdivide(); }, "Subdivide Faces");
}

void PlykitTool::SubdivideEdges() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.Subdivide(1); }, "Subdivide", false, true);
}

void PlykitTool::MergeFaces() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.Merge(); }, "Merge Faces");
}

// The copies the face editor makes are registered with the undo service, so they fall into this step.
void PlykitTool::DetachFaces() {
  RunStateChangeAction([this](IMeshEditor& editor) { editor.DetachFaces(*m_rte.Get()); }, "Detach Faces");
}

void PlykitTool::ConformNormalFaces() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.ConformNormals(); }, "Conform Normals");
}

void PlykitTool::FlipNormalsFaces() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.FlipNormalFaces(); }, "Flip Normals");
}

void PlykitTool::FlipFaceEdge() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.FlipFaceEdge(); }, "Flip Face Edge", false, true);
}

void PlykitTool::TriangulateFaces() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.TriangulateFaces(); }, "Triangulate Faces");
}

void PlykitTool::BridgeEdges() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.BridgeEdges(); }, "Bridge Edges");
}

void PlykitTool::ConnectEdges() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.ConnectEdges(); }, "Connect Edges", false, true);
}

void PlykitTool::InsertEdgeLoop() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.InsertEdgeLoop(); }, "Insert Edge Loop", false, true);
}

// The only operation that reports success: a refusal has shown the edge editor's message and records nothing.
void PlykitTool::RemoveEdgeLoop() {
  RunStateChangeActionIfTrue([](IMeshEditor& editor) { return editor.RemoveEdgeLoop(); }, "Remove Edge Loop", false,
                             true);
}

void PlykitTool::AddFace() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.MakeFaces(); }, "Add Faces", false, true);
}

void PlykitTool::FillHoles() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.FillHoles(); }, "Fill Holes");
}

void PlykitTool::CollapseVertices() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.CollapseVertices(); }, "Collapse Vertices");
}

void PlykitTool::ConnectVertices() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.ConnectVertices(); }, "Connect Vertices");
}

void PlykitTool::WeldVertices(float distance) {
  RunStateChangeAction([distance](IMeshEditor& editor) { editor.WeldVertices(distance); },
                       "Remove Duplicate Vertices");
}

void PlykitTool::SplitVertices() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SplitVertices(); }, "Split Vertices");
}

void PlykitTool::SetPivot() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SetPivot(); }, "Set Pivot");
}

// Only reports: the editors answer a negative distance when the selection is not two distinct vertices.
void PlykitTool::MeasureSelection() {
  IMeshEditor* editor = GetEditor();
  if (!editor || !PivotIsActive()) return;
  const float distance = editor->MeasureDistance();
  QvCommon::Toast::ShowToast(distance >= 0 ? "Distance: " + QvHandles::FormatN2(distance)
                                           : "Select 2 Vertices to Measure Distance");
}

// ---- Whole-object commands ----

void PlykitTool::Subdivide() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.Subdivide(); }, "Subdivide");
}

void PlykitTool::ConformNormals() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.ConformNormals(); }, "Conform Normals");
}

void PlykitTool::FlipNormals() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.FlipNormals(); }, "Flip Normals");
}

void PlykitTool::Triangulate() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.Triangulate(); }, "Triangulate");
}

void PlykitTool::FreezeTransform() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.FreezeTransform(); }, "Freeze Transform");
}

}  // namespace Arbelt::DeDudaziv
