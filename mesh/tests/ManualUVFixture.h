#pragma once
// The manual UV editor on a tool object beside a recording tool, and meshes whose faces keep the UVs a test gives
// them. Header-only: the UV window's tests build on it too.

#include <memory>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "mesh/ManualUVEditor.h"
#include "mesh/tests/FakePlykitTool.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration::Testing {

class ManualUVFixture : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BeforeEditor();
    tool = std::make_unique<FakePlykitTool>();
    editor = VornEngine::SceneObject::Create("PlykitTool")->AddComponent<ManualUVEditor>();
    undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  }
  void TearDown() override {
    EngineTest::TearDown();
    tool.reset();
  }

  // Registrations that must come before the editor runtime is built.
  virtual void BeforeEditor() {}

  // Every face manual, so the coordinates stay what the test writes.
  static PKMesh* ManualMesh(Plykit::PolyMesh mesh, const std::vector<VornEngine::Vector2>& uv,
                            const char* name = "Mesh") {
    for (const auto& face : mesh.Faces()) face->SetManualUV(true);
    PKMesh* result = Plykit::CreateMeshObject(std::move(mesh), name)->SceneObject()->AddComponent<PKMesh>();
    result->SetTextures(uv);
    result->RefreshUV();
    return result;
  }
  // Two quads (vertices 0-3 and 4-7, triangles (0, 1, 2), (0, 2, 3)) at these UVs.
  static PKMesh* TwoQuadMesh(VornEngine::Vector2 offset, const char* name = "Mesh") {
    std::vector<VornEngine::Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}};
    for (auto& point : uv) point = point * 0.25f + offset;
    return ManualMesh(Fixtures::Grid(2, 1), uv, name);
  }

  // Enters the mode and gives the tool's editor the selection.
  void SelectInTool(DeDudaziv::PlykitToolMode mode, std::shared_ptr<MeshSelection> selection) {
    tool->SwitchMode(mode);
    tool->Select(std::move(selection));
  }

  std::unique_ptr<FakePlykitTool> tool;
  ManualUVEditor* editor = nullptr;
  QvCommon::IRuntimeUndo* undo = nullptr;
};

}  // namespace Arbelt::PlykitIntegration::Testing
