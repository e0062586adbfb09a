/*
 * Lets the face, edge and vertex editor tests share one fixture template. SetUp runs the base
 * fixture first, then adds the concrete editor to a new object. Tests drive it through IMeshEditor
 * and reach its selection through Overlay(), where the editor's static type picks the OverlayOf
 * overload.
 */
#pragma once
// An element editor on its own tool object, above the editors' fixture, with its selection overlay at hand.

#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/PKVertexEditor.h"
#include "mesh_editors/tests/EditorTest.h"

namespace Arbelt::PlykitIntegration::Fixtures {

// These overloads dereference the selection pointer unchecked, so the editor must already have its
// selection.
inline PKFaceSelection& OverlayOf(PKFaceEditor& editor) { return *editor.FaceSelection(); }
inline PKEdgeSelection& OverlayOf(PKEdgeEditor& editor) { return *editor.EdgeSelection(); }
inline PKVertexSelection& OverlayOf(PKVertexEditor& editor) { return *editor.VertexSelection(); }

template <class ConcreteEditor>
class ElementEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    m_editor = VornEngine::SceneObject::Create("tool")->AddComponent<ConcreteEditor>();
  }
  IMeshEditor& Editor() { return *m_editor; }
  auto& Overlay() { return OverlayOf(*m_editor); }

 private:
  ConcreteEditor* m_editor = nullptr;
};

using FaceEditorTest = ElementEditorTest<PKFaceEditor>;
using EdgeEditorTest = ElementEditorTest<PKEdgeEditor>;
using VertexEditorTest = ElementEditorTest<PKVertexEditor>;

}  // namespace Arbelt::PlykitIntegration::Fixtures
