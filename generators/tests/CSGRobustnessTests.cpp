// Awkward input gives a result or a refusal, never a crash or a hang: coplanar and touching operands, a brush with
// itself, open meshes and soups, huge and tiny coordinates, and seeded random soups under random transforms.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "generators/CSGBrush.h"
#include "generators/CSGBrushOperation.h"
#include "generators/Font3D.h"
#include "generators/Font3DMaker.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "testing/EngineTest.h"

namespace {

using LibCSG::CSGBrush;
using LibCSG::CSGBrushOperation;
using LibCSG::Operation;
using VornEngine::Mesh;
using VornEngine::Vector3;

constexpr Operation kOperations[] = {Operation::OPERATION_UNION, Operation::OPERATION_INTERSECTION,
                                     Operation::OPERATION_SUBTRACTION};

class CSGRobustnessTest : public Tavrin::Testing::EngineTest {
 protected:
  // Runs every operation; a refusal must come with its warning and leave the result untouched.
  void RunAll(CSGBrush& a, CSGBrush& b) {
    for (Operation operation : kOperations) {
      CSGBrush result("Result");
      if (!CSGBrushOperation::merge_brushes(operation, a, b, result, 1e-5f)) {
        EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "refused"));
        EXPECT_TRUE(result.faces.empty());
        continue;
      }
      for (const CSGBrush::Face& face : result.faces) {
        for (const Vector3& v : face.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
      }
      result.getMesh();
    }
  }

  static Mesh* Soup(std::mt19937& random, int triangles, float spread) {
    std::uniform_real_distribution<float> coordinate(-spread, spread);
    std::vector<Vector3> vertices;
    std::vector<int> indexes;
    for (int i = 0; i < triangles * 3; ++i) {
      // Snap some coordinates to a grid so coplanar, collinear and repeated corners occur.
      float x = coordinate(random);
      if (i % 3 == 0) x = std::round(x);
      vertices.push_back({x, coordinate(random), i % 4 == 0 ? 0.0f : coordinate(random)});
      indexes.push_back(i % 11 == 10 ? i - 1 : i);
    }
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indexes, 0);
    return mesh;
  }
};

TEST_F(CSGRobustnessTest, CoplanarTouchingAndSelfOperands) {
  CSGBrush a("A");
  a.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(), 0);
  RunAll(a, a);  // a brush with itself
  CSGBrush same("Same");
  same.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(), 1);
  RunAll(a, same);  // every face coplanar with one of the other
  CSGBrush inset("Inset");
  inset.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(0.5f, {0.25f, 0, 0}), 1);  // flush with A's +x face
  RunAll(a, inset);
}

TEST_F(CSGRobustnessTest, OpenMeshesDuplicatesAndExtremeCoordinates) {
  Mesh* cube = Tavrin::Testing::MakeCubeMesh();
  std::vector<int> open = cube->Triangles();
  open.resize(30);  // an open box
  open.insert(open.end(), {0, 1, 2, 0, 1, 2, 4, 5, 4});  // a duplicate and a collinear triangle
  Mesh* broken = Mesh::Create();
  broken->SetVertices(cube->Vertices());
  broken->SetTriangles(open, 0);
  CSGBrush a("A");
  a.build_from_mesh(*broken, 0);
  CSGBrush b("B");
  b.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(1.0f, {0.4f, 0.3f, 0.2f}), 1);
  RunAll(a, b);

  for (float scale : {1e-4f, 1e4f, 5e4f}) {
    SCOPED_TRACE(scale);
    CSGBrush big("Big");
    big.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(scale, {0, 0, 0}), 0);
    CSGBrush other("Other");
    other.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(scale, Vector3(0.3f, 0.2f, 0.1f) * scale), 1);
    RunAll(big, other);
  }
}

TEST_F(CSGRobustnessTest, AGlyphAsAnOperand) {
  Tavrin::Font3D* font = Tavrin::Font3DMaker::Make(0);
  const auto& glyph = font->slots[Tavrin::Font3D::SlotNamed("B")];
  ASSERT_TRUE(glyph);
  CSGBrush a("Glyph");
  a.build_from_mesh(*glyph->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), 0);
  CSGBrush b("Cube");
  b.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(0.1f, {0.02f, 0.12f, 0.0f}), 1);
  RunAll(a, b);
  CSGBrush result("Result");
  ASSERT_TRUE(CSGBrushOperation::merge_brushes(Operation::OPERATION_SUBTRACTION, a, b, result, 1e-5f));
  EXPECT_LT(Tavrin::Testing::SignedVolume(*result.getMesh()),
            Tavrin::Testing::SignedVolume(*glyph->GetComponent<VornEngine::MeshFilter>()->SharedMesh()));
}

TEST_F(CSGRobustnessTest, SeededRandomSoupsUnderRandomTransforms) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    CSGBrush a("A");
    a.build_from_mesh(*Soup(random, 40, 1.0f), 0);
    CSGBrush b("B");
    b.build_from_mesh(*Soup(random, 40, 1.0f), 1);
    b.obj->Transform()->SetRotation(VornEngine::Quaternion::Euler(unit(random) * 180, unit(random) * 180, 0));
    b.obj->Transform()->SetLocalScale({1 + unit(random) * 0.5f, 1, 1 + unit(random) * 0.5f});
    b.obj->Transform()->SetPosition({unit(random) * 0.5f, unit(random) * 0.5f, 0});
    RunAll(a, b);
  }
}

}  // namespace
