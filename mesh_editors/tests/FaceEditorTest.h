#pragma once
// A face editor on its own tool object, above the editors' fixture.

#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/tests/EditorTest.h"

namespace Arbelt::PlykitIntegration::Fixtures {

class FaceEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    m_editor = VornEngine::SceneObject::Create("tool")->AddComponent<PKFaceEditor>();
  }
  IMeshEditor& Editor() { return *m_editor; }
  PKFaceSelection& Overlay() { return *m_editor->FaceSelection(); }

 private:
  PKFaceEditor* m_editor = nullptr;
};

}  // namespace Arbelt::PlykitIntegration::Fixtures
