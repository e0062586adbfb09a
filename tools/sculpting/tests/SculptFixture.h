#pragma once
// The sculpting tests' fixture: a camera at (0, 0, -5) looking down +Z as the touch library's main camera, the
// recording modelling tool, and mesh objects to sculpt: plain ones (a mesh filter and renderer only) and editable
// ones (the package's shapes with a PKMesh).

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "core/TapwellCamera.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "testing/EngineTest.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/tests/RecordingPlykitTool.h"

namespace Carvix::Testing {

class SculptFixture : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 96);
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -5});
    Arbelt::QvCommon::TapwellCamera::main = camera;
    tool = std::make_unique<RecordingPlykitTool>();
  }
  // The tool outlives the engine, as the app's does: a stroke still open at shutdown writes back to it.
  void TearDown() override {
    EngineTest::TearDown();
    tool.reset();
  }

  // A plain mesh object holding a copy of the given arrays.
  static VornEngine::MeshFilter* PlainObject(const std::vector<VornEngine::Vector3>& vertices,
                                             const std::vector<int>& triangles, const std::string& name = "Plain") {
    auto* object = VornEngine::SceneObject::Create(name);
    auto* filter = object->AddComponent<VornEngine::MeshFilter>();
    object->AddComponent<VornEngine::MeshRenderer>();
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetName(name + "Mesh");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    filter->SetSharedMesh(mesh);
    return filter;
  }
  // A flat n × n grid of quads in the XY plane centred on the origin, `size` wide, facing the camera (-Z).
  static VornEngine::MeshFilter* Grid(int n, float size, const std::string& name = "Grid") {
    std::vector<VornEngine::Vector3> vertices;
    std::vector<int> triangles;
    for (int r = 0; r <= n; ++r)
      for (int c = 0; c <= n; ++c)
        vertices.push_back({size * (static_cast<float>(c) / n - 0.5f), size * (static_cast<float>(r) / n - 0.5f), 0});
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const int a = r * (n + 1) + c, b = a + 1, d = a + n + 1, e = d + 1;
        triangles.insert(triangles.end(), {a, d, b, b, d, e});
      }
    return PlainObject(vertices, triangles, name);
  }
  // The package's 1 × 1 × 1 cube made editable.
  static Arbelt::PlykitIntegration::PKMesh* EditableCube() {
    Plykit::PolyMeshComponent* cube = Plykit::CreateShape(static_cast<int>(Plykit::ShapeType::Cube));
    return cube->SceneObject()->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  }
  // Adds a model and lets its first frame register it and its seam search finish.
  Carvix_Model* Sculptable(VornEngine::SceneObject* object) {
    auto* model = object->AddComponent<Carvix_Model>();
    Tick();
    if (object->GetComponent<Carvix_Model>()) {
      EXPECT_TRUE(SeamsDone(*model));
    }
    return model;
  }
  // The working vertices, read under the model's lock.
  static std::vector<VornEngine::Vector3> Working(const Carvix_Model& model) {
    std::lock_guard lock(model.State()->mutex);
    return model.State()->working ? model.State()->working->m_vertices : std::vector<VornEngine::Vector3>{};
  }
  static SeamList WorkingSeams(const Carvix_Model& model) {
    std::lock_guard lock(model.State()->mutex);
    return model.State()->working->m_seams;
  }
  // Waits, in real time, for the model's seam search to finish.
  ::testing::AssertionResult SeamsDone(const Carvix_Model& model) {
    return TickUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return !model.SeamSearchActive();
        },
        15000);
  }

  VornEngine::Camera* camera = nullptr;
  std::unique_ptr<RecordingPlykitTool> tool;
};

}  // namespace Carvix::Testing
