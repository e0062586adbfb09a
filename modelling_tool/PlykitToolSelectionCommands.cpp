// The commands that change only which elements are selected: each one operation of the current element editor, run
// as one undo step (the mesh state is recorded too, unchanged) whose name is also its toast.

#include "modelling_tool/PlykitTool.h"

namespace Arbelt::DeDudaziv {

// As with the commands below, no editor or no active pivot means that nothing runs and no step is
// made. If there is nothing left to grow, a step is still recorded.
void PlykitTool::GrowSelection() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.GrowSelection(); }, "Grow Selection");
}

// The three settings are captured by value and passed on unchanged. The step has the same name as
// the plain grow, so the undo list does not tell them apart.
void PlykitTool::GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) {
  RunStateChangeAction(
      [=](IMeshEditor& editor) { editor.GrowSelectionFaces(iterative, angleGrow, growSelectionAngle); },
      "Grow Selection");
}

void PlykitTool::ShrinkSelection() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.ShrinkSelection(); }, "Shrink Selection");
}

// Two calls in a row make two undo steps, even if the second brings the first selection back.
void PlykitTool::InvertSelection() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.InvertSelection(); }, "Invert Selection");
}

void PlykitTool::SelectAllConnected() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectAllConnected(); }, "Select All Connected");
}

// Goes through the runner instead of SetSelection, so the cleared selection can be brought back
// with undo.
void PlykitTool::SelectNone() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectNone(); }, "Clear Selection");
}

void PlykitTool::SelectFaceLoop() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectFaceLoop(); }, "Select Face Loop");
}

void PlykitTool::SelectFaceRing() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectFaceRing(); }, "Select Face Ring");
}

void PlykitTool::SelectEdgeLoop() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectEdgeLoop(); }, "Select Edge Loop");
}

void PlykitTool::SelectEdgeRing() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectEdgeRing(); }, "Select Edge Ring");
}

void PlykitTool::SelectHoles() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectHoles(); }, "Select Holes");
}

void PlykitTool::SelectUVGroup() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectUVGroup(); }, "Select UV Group");
}

// The work is the editor's own; the tool adds the snapshots, the pivot refresh and the step's
// name.
void PlykitTool::SelectAutoUVs() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.SelectAutoUVs(); }, "Select Auto UVs");
}

}  // namespace Arbelt::DeDudaziv
