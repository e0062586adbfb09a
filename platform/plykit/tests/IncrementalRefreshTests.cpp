// A refresh after moves redoes only what the moves reach, and must give what a whole refresh gives, bit for bit;
// the engine mesh written in part must hold what a whole compile writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshCompiler.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/MeshRefresher.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/tests/MeshFixtures.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using Testing::SameBits;
using VornEngine::Vector2;
using VornEngine::Vector3;

// A bumpy 5 x 5 grid with two smoothing groups, a texture group, a manual-UV face and two faces sharing a corner,
// so every rule of the refresh has something to reach.
PolyMesh Fixture() {
  PolyMesh mesh = Testing::Grid(5, 5);
  for (int v = 0; v < mesh.VertexCount(); ++v) {
    const Vector3 p = mesh.Positions()[v];
    mesh.SetPosition(v, {p.x, p.y, 0.1f * static_cast<float>((v * 7) % 5) + 0.05f * p.x * p.y});
  }
  const FaceList& faces = mesh.Faces();
  for (int f = 0; f < 10; ++f) faces[f]->SetSmoothingGroup(1);
  for (int f = 10; f < 15; ++f) faces[f]->SetSmoothingGroup(2);
  faces[20]->SetTextureGroup(3);
  faces[21]->SetTextureGroup(3);
  faces[22]->SetManualUV(true);
  // Face 24 takes face 23's corner at the same place, so that vertex has two faces.
  std::vector<int> indexes = faces[24]->Indexes();
  const int own = faces[24]->DistinctIndexes()[0];
  int shared = -1;
  for (int v : faces[23]->DistinctIndexes())
    if (mesh.Positions()[v] == mesh.Positions()[own]) shared = v;
  if (shared >= 0)
    for (int& index : indexes)
      if (index == own) index = shared;
  faces[24]->SetIndexes(indexes);
  return mesh;
}

void ExpectSameChannels(const PolyMesh& partial, const PolyMesh& whole, const std::string& edit) {
  EXPECT_TRUE(SameBits(partial.Positions(), whole.Positions())) << edit;
  EXPECT_TRUE(SameBits(partial.Textures(), whole.Textures())) << edit;
  EXPECT_TRUE(SameBits(partial.Normals(), whole.Normals())) << edit;
  EXPECT_TRUE(SameBits(partial.Tangents(), whole.Tangents())) << edit;
  EXPECT_TRUE(SameBits(partial.Colors(), whole.Colors())) << edit;
}

struct Edit {
  const char* name;
  std::function<void(PolyMesh&)> apply;
};

const std::vector<Edit>& Edits() {
  static const std::vector<Edit> edits = {
      {"one vertex", [](PolyMesh& m) { m.SetPosition(7, m.Positions()[7] + Vector3(0.2f, -0.1f, 0.3f)); }},
      {"a smooth face's ring", [](PolyMesh& m) { TranslateVertices(m, m.Faces()[6]->DistinctIndexes(), {0, 0, 0.4f}); }},
      {"faces of both groups", [](PolyMesh& m) {
         TranslateVertices(m, Coincident(m, FaceList{m.Faces()[9], m.Faces()[10]}), {0.1f, 0.2f, -0.3f});
       }},
      {"a textured group's face", [](PolyMesh& m) { TranslateVertices(m, m.Faces()[21]->DistinctIndexes(), {0, 0.1f, 0.5f}); }},
      {"the manual face and the shared corner", [](PolyMesh& m) {
         TranslateVertices(m, Coincident(m, FaceList{m.Faces()[22], m.Faces()[23]}), {0.3f, 0, 0.2f});
       }},
      {"a block through SetPositions", [](PolyMesh& m) {
         std::vector<Vector3> positions = m.Positions();
         for (int v = 30; v < 60; ++v) positions[v].z -= 0.25f;
         m.SetPositions(std::move(positions));
       }},
      {"a material change then a move", [](PolyMesh& m) {
         m.Faces()[3]->SetSubmeshIndex(1);
         m.SetPosition(13, m.Positions()[13] + Vector3(0, 0, 1));
       }},
      {"new smoothing then a move", [](PolyMesh& m) {
         m.Faces()[17]->SetSmoothingGroup(1);
         m.SetPosition(70, m.Positions()[70] + Vector3(0, 0, 1));
       }},
      {"UVs set then a move", [](PolyMesh& m) {
         std::vector<Vector2> uvs = m.Textures();
         for (Vector2& uv : uvs) uv = uv * 2.0f;
         m.SetTextures(std::move(uvs));
         m.SetPosition(90, m.Positions()[90] + Vector3(0, 0, 1));
       }},
      {"an extrusion", [](PolyMesh& m) { ExtrudeFaces(m, {m.Faces()[12]}, ExtrudeMethod::GroupsAlongFaceNormals, 0.5f); }},
      {"a deletion then a move", [](PolyMesh& m) {
         DeleteFaces(m, std::vector<int>{4});
         m.SetPosition(20, m.Positions()[20] + Vector3(0, 0, 1));
       }},
  };
  return edits;
}

TEST(IncrementalRefreshTests, EveryEditRefreshesAsAWholeRefreshDoes) {
  for (const Edit& edit : Edits()) {
    PolyMesh mesh = Fixture();
    mesh.Refresh();
    // Two rounds: the first after a whole refresh, the second after a partial one.
    for (int round = 0; round < 2; ++round) {
      edit.apply(mesh);
      PolyMesh whole = mesh.Copy();
      whole.SetColors(whole.Colors());  // a change the tracking cannot follow: the copy refreshes whole
      mesh.Refresh();
      whole.Refresh();
      ExpectSameChannels(mesh, whole, std::string(edit.name) + " round " + std::to_string(round));
    }
  }
}

// A bumpy grid of `side` x `side` quads whose faces share their corner vertices, as an indexed import leaves them.
PolyMesh IndexedGrid(int side) {
  std::vector<Vector3> positions;
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x)
      positions.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.1f * static_cast<float>((x * 3 + y) % 4));
  FaceList faces;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int a = y * (side + 1) + x, b = a + side + 1;
      faces.push_back(Face::CreateDefault({a, b, b + 1, b + 1, a + 1, a}));
    }
  PolyMesh mesh;
  mesh.Rebuild(std::move(positions), std::move(faces));
  return mesh;
}

// Drag frames with scattered faces moving with their shared corners, among faces of two smoothing groups, flat
// faces and automatic ones, so each moved face reaches its ring of neighbours through every kind of group: on a
// torus, whose faces keep their own corners tied by shared groups of four, and on a grid whose faces share their
// vertices (a vertex takes its last face's normal).
TEST(IncrementalRefreshTests, ScatteredFaceDragFramesRefreshAsAWholeRefreshDoes) {
  struct Case {
    const char* name;
    PolyMesh mesh;
  };
  Case cases[] = {{"torus", ShapeGenerator::Torus(PivotLocation::Center, 24, 20, 1.5f, 0.5f)},
                  {"shared vertices", IndexedGrid(20)}};
  for (Case& c : cases) {
    PolyMesh& mesh = c.mesh;
    const FaceList& faces = mesh.Faces();
    for (std::size_t f = 0; f < faces.size(); ++f) {
      faces[f]->SetSmoothingGroup(f % 5 == 0 ? 0 : f % 7 == 0 ? 2 : 1);
      if (f % 3 == 0) faces[f]->SetManualUV(!faces[f]->ManualUV());
    }
    mesh.Refresh();
    FaceList moved;
    for (std::size_t f = 0; f < faces.size(); f += 11) moved.push_back(faces[f]);
    const std::vector<int> vertices = Coincident(mesh, moved);
    for (int frame = 0; frame < 3; ++frame) {
      TranslateVertices(mesh, vertices, {0.01f, 0.03f * static_cast<float>(frame + 1), -0.02f});
      PolyMesh whole = mesh.Copy();
      whole.SetColors(whole.Colors());
      mesh.Refresh();
      whole.Refresh();
      ExpectSameChannels(mesh, whole, std::string(c.name) + " frame " + std::to_string(frame));
    }
  }
}

TEST(IncrementalRefreshTests, AMaskedRefreshLeavesTheRestWholeLater) {
  PolyMesh mesh = Fixture();
  mesh.Refresh();
  mesh.SetPosition(5, mesh.Positions()[5] + Vector3(0, 0, 1));
  mesh.Refresh(RefreshMask::Normals);
  mesh.SetPosition(40, mesh.Positions()[40] + Vector3(0, 0, 1));
  PolyMesh whole = mesh.Copy();
  whole.SetColors(whole.Colors());
  mesh.Refresh();
  whole.Refresh();
  ExpectSameChannels(mesh, whole, "masked");
}

// Step by step, whole or after moves alone, the normals and tangents whole or a few faces and vertices at a time,
// with the mesh whole between the steps; a second round refreshes after the staged one, so the tracking it leaves
// is checked too. The fixture smooths with two groups, or with one (whose sums sit in a table by shared group).
TEST(IncrementalRefreshTests, ARefreshInStagesGivesTheOneCallRefresh) {
  constexpr std::size_t kBatches[] = {std::numeric_limits<std::size_t>::max(), 1, 5, 7};
  for (const Edit& edit : Edits()) {
    for (const bool oneGroup : {false, true}) {
      for (const std::size_t batch : kBatches) {
        PolyMesh mesh = Fixture();
        if (oneGroup)
          for (const auto& face : mesh.Faces()) face->SetSmoothingGroup(1);
        mesh.Refresh();
        for (int round = 0; round < 2; ++round) {
          const std::string name = std::string(edit.name) + " round " + std::to_string(round) + " batch " +
                                   std::to_string(batch) + (oneGroup ? " one group" : "");
          edit.apply(mesh);
          PolyMesh whole = mesh.Copy();
          whole.SetColors(whole.Colors());
          whole.Refresh();
          MeshRefresher refresher(mesh, RefreshMask::All);
          int steps = 1;
          for (; !refresher.Step(batch); ++steps) {
            Testing::ExpectValid(mesh);
            for (std::size_t size : {mesh.Normals().size(), mesh.Tangents().size(), mesh.Textures().size()})
              EXPECT_EQ(size, mesh.Positions().size()) << name;
          }
          ExpectSameChannels(mesh, whole, name);
          if (std::string(edit.name) == "one vertex") {
            EXPECT_EQ(steps, 1) << "moves alone are one step";
          }
        }
      }
    }
  }
  PolyMesh broken = Testing::LoneQuad();
  std::vector<int> indexes = broken.Faces()[0]->Indexes();
  indexes[0] = 99;
  broken.Faces()[0]->SetIndexes(indexes);
  const std::vector<Vector3> normals = broken.Normals();
  MeshRefresher refresher(broken, RefreshMask::All);
  EXPECT_THROW(refresher.Step(), VornEngine::InvalidOperationException);
  EXPECT_TRUE(SameBits(broken.Normals(), normals));
}

TEST(IncrementalRefreshTests, VertexChangesNameWhatMovedUntilTheStructureChanges) {
  PolyMesh mesh = Fixture();
  std::vector<int> changed;
  EXPECT_FALSE(mesh.TakeVertexChanges(changed));  // nothing taken before: whole
  mesh.Refresh();
  EXPECT_FALSE(mesh.TakeVertexChanges(changed));  // a whole refresh since
  mesh.SetPosition(0, mesh.Positions()[0] + Vector3(0, 0, 1));
  mesh.Refresh();
  ASSERT_TRUE(mesh.TakeVertexChanges(changed));
  EXPECT_NE(std::find(changed.begin(), changed.end(), 0), changed.end());
  EXPECT_LT(changed.size(), 40u);  // the face, its group neighbours: not the mesh
  EXPECT_TRUE(mesh.TakeVertexChanges(changed));
  EXPECT_TRUE(changed.empty());
  mesh.Faces()[0]->SetSmoothingGroup(4);
  EXPECT_FALSE(mesh.TakeVertexChanges(changed));
}

// Followers of moves read each move since their count, in move order, until more moves than the mesh keeps (about
// twice its vertices) came in; a copy starts with none kept.
TEST(IncrementalRefreshTests, MovesSinceACountAreListedUntilTooManyCameIn) {
  PolyMesh mesh = Fixture();
  const std::uint64_t start = mesh.MoveCount();
  for (int v : {4, 1, 4}) mesh.SetPosition(v, mesh.Positions()[v] + Vector3(0, 0, 1));
  std::vector<Vector3> moved = mesh.Positions();
  moved[7].x += 1;
  mesh.SetPositions(moved);
  std::span<const int> since;
  ASSERT_TRUE(mesh.MovedSince(start, since));
  EXPECT_EQ(std::vector<int>(since.begin(), since.end()), (std::vector<int>{4, 1, 4, 7}));
  ASSERT_TRUE(mesh.MovedSince(start + 2, since));
  EXPECT_EQ(std::vector<int>(since.begin(), since.end()), (std::vector<int>{4, 7}));
  EXPECT_FALSE(mesh.MovedSince(mesh.MoveCount() + 1, since));
  EXPECT_FALSE(mesh.Copy().MovedSince(start, since));
  const std::uint64_t last = mesh.MoveCount();
  for (int k = 0; k < 2 * mesh.VertexCount() + 1100; ++k)
    mesh.SetPosition(k % mesh.VertexCount(), mesh.Positions()[k % mesh.VertexCount()] + Vector3(0, 0, 0.01f));
  EXPECT_FALSE(mesh.MovedSince(last, since));
  ASSERT_TRUE(mesh.MovedSince(mesh.MoveCount() - 1, since));
  EXPECT_EQ(since.size(), 1u);
}

// The box kept across moves is the one a fresh measure of the positions gives, move after move: points leaving a
// side inward, pushing one outward, moving inside, turning non-finite and back, and moves after a structure change.
TEST(IncrementalRefreshTests, TheBoxKeptAcrossMovesIsAFreshMeasure) {
  auto measured = [](const PolyMesh& mesh) {
    Vector3 min = mesh.Positions().front(), max = min;
    for (const Vector3& p : mesh.Positions()) {
      min = Vector3::Min(min, p);
      max = Vector3::Max(max, p);
    }
    return std::pair{min, max};
  };
  auto extreme = [](const PolyMesh& mesh, int axis, bool highest) {
    int best = 0;
    for (int v = 0; v < mesh.VertexCount(); ++v)
      if (highest ? mesh.Positions()[v][axis] > mesh.Positions()[best][axis]
                  : mesh.Positions()[v][axis] < mesh.Positions()[best][axis])
        best = v;
    return best;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Edit> moves = {
      {"every point on the top side inward", [&](PolyMesh& m) {
         const float top = m.Positions()[extreme(m, 2, true)].z;
         for (int v = 0; v < m.VertexCount(); ++v)
           if (m.Positions()[v].z == top) m.SetPosition(v, m.Positions()[v] - Vector3(0, 0, 0.5f));
       }},
      {"the lowest x outward", [&](PolyMesh& m) {
         const int v = extreme(m, 0, false);
         m.SetPosition(v, m.Positions()[v] - Vector3(3, 0, 0));
       }},
      {"the lowest x back inward", [&](PolyMesh& m) {
         const int v = extreme(m, 0, false);
         m.SetPosition(v, m.Positions()[v] + Vector3(3, 0, 0));
       }},
      {"an inner point", [](PolyMesh& m) { m.SetPosition(40, m.Positions()[40] + Vector3(0.01f, 0.01f, 0)); }},
      {"the highest y inward through SetPositions", [&](PolyMesh& m) {
         std::vector<Vector3> positions = m.Positions();
         positions[static_cast<std::size_t>(extreme(m, 1, true))].y -= 2;
         m.SetPositions(std::move(positions));
       }},
      {"a point made not finite", [nan](PolyMesh& m) { m.SetPosition(3, {nan, 0, 0}); }},
      {"the point finite again", [](PolyMesh& m) { m.SetPosition(3, {0.5f, 0.5f, 0}); }},
      {"a deletion then a move", [](PolyMesh& m) {
         DeleteFaces(m, std::vector<int>{0});
         m.SetPosition(10, m.Positions()[10] + Vector3(0, 9, 0));
       }},
  };
  PolyMesh mesh = Fixture();
  for (const Edit& move : moves) {
    mesh.PositionBounds();  // measured or kept before the move, so the move has a box to keep
    move.apply(mesh);
    const auto [min, max] = measured(mesh);
    const VornEngine::Bounds box = mesh.PositionBounds();
    if (std::isnan(min.x) || std::isnan(max.x)) continue;  // no plain box to compare with
    EXPECT_EQ(box.Min(), min) << move.name;
    EXPECT_EQ(box.Max(), max) << move.name;
  }
}

class IncrementalCompileTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
  }
};

void ExpectSameEngineMesh(const VornEngine::Mesh& partial, const VornEngine::Mesh& whole, const std::string& edit) {
  EXPECT_TRUE(SameBits(partial.VertexData(), whole.VertexData())) << edit;
  EXPECT_TRUE(SameBits(partial.NormalData(), whole.NormalData())) << edit;
  EXPECT_TRUE(SameBits(partial.TangentData(), whole.TangentData())) << edit;
  EXPECT_TRUE(SameBits(partial.ColorData(), whole.ColorData())) << edit;
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_TRUE(SameBits(partial.UVData(channel), whole.UVData(channel))) << edit << " uv " << channel;
  ASSERT_EQ(partial.SubMeshCount(), whole.SubMeshCount()) << edit;
  for (int s = 0; s < whole.SubMeshCount(); ++s) EXPECT_EQ(partial.IndexData(s), whole.IndexData(s)) << edit;
  EXPECT_EQ(partial.Bounds().Min(), whole.Bounds().Min()) << edit;
  EXPECT_EQ(partial.Bounds().Max(), whole.Bounds().Max()) << edit;
}

TEST_F(IncrementalCompileTests, DragFramesWriteWhatAWholeCompileWrites) {
  for (const Edit& edit : Edits()) {
    auto* component = VornEngine::SceneObject::Create("Shape")->AddComponent<PolyMeshComponent>();
    component->Mesh() = Fixture();
    // Both orders the editors use, several frames each, so the partial writes are reached.
    for (int frame = 0; frame < 4; ++frame) {
      edit.apply(component->Mesh());
      if (frame % 2 == 0) {
        component->ToMesh(Topology::Triangles);
        component->Refresh(RefreshMask::All);
      } else {
        component->Refresh(RefreshMask::All);
        component->ToMesh(Topology::Triangles);
      }
      VornEngine::Mesh* whole = VornEngine::Mesh::Create();
      PolyMesh copy = component->Mesh().Copy();
      copy.SetColors(copy.Colors());
      copy.Refresh();
      ToEngineMesh(copy.Compile(Topology::Triangles, 0), *whole);
      ExpectSameEngineMesh(*component->EngineMesh(), *whole, std::string(edit.name) + " frame " +
                                                                 std::to_string(frame));
    }
  }
}

// The component writes the texture coordinates from the mesh rather than from the compile; whole, staged, or
// handed a compile that holds them, it writes what the whole compile's arrays give.
TEST_F(IncrementalCompileTests, EveryFormOfTheComponentsCompileWritesTheWholeCompilesArrays) {
  PolyMesh source = Fixture();
  source.SetUVs(1, std::vector<VornEngine::Vector4>(static_cast<std::size_t>(source.VertexCount()), {1, 2, 3, 4}));
  source.Refresh();
  VornEngine::Mesh* reference = VornEngine::Mesh::Create();
  ToEngineMesh(source.Compile(Topology::Triangles, 0), *reference);
  ASSERT_FALSE(reference->UVData(0).empty());
  const std::function<void(PolyMeshComponent&)> forms[] = {
      [](PolyMeshComponent& c) { c.ToMesh(Topology::Triangles); },
      [](PolyMeshComponent& c) {
        MeshCompiler compiler = c.StartCompile(Topology::Triangles);
        while (!compiler.Step(5)) {
        }
        c.ToMesh(compiler);
      },
      [](PolyMeshComponent& c) {
        MeshCompiler compiler(c.Mesh(), Topology::Triangles, 0, MeshCompiler::Textures::Compiled);
        compiler.Step(std::numeric_limits<std::size_t>::max());
        c.ToMesh(compiler);
      },
  };
  const char* names[] = {"whole", "staged", "handed a compile with its UVs"};
  for (int k = 0; k < 3; ++k) {
    auto* component = VornEngine::SceneObject::Create("Shape")->AddComponent<PolyMeshComponent>();
    component->Mesh() = source.Copy();
    forms[k](*component);
    ExpectSameEngineMesh(*component->EngineMesh(), *reference, names[k]);
    EXPECT_EQ(component->EngineMesh()->UVDimension(0), reference->UVDimension(0)) << names[k];
  }
}

// An import refreshes once, before its one compile; the package mesh and the engine mesh end as the import's
// refresh of normals, tangents and colours, a compile and a whole refresh after it left them. Sources with UVs
// (manual faces) and without (automatic ones), as triangles and as quads, with and without smoothing.
TEST_F(IncrementalCompileTests, AnImportEndsAsItsRefreshACompileAndAWholeRefreshLeaveIt) {
  VornEngine::Mesh* textured = VornEngine::Mesh::Create();
  PolyMesh source = Fixture();
  source.Refresh();
  ToEngineMesh(source.Compile(Topology::Triangles, 2), *textured);
  VornEngine::Mesh* bare = VornEngine::Mesh::Create();
  bare->SetVertices(textured->Vertices());
  bare->SetSubMeshCount(textured->SubMeshCount());
  for (int s = 0; s < textured->SubMeshCount(); ++s) bare->SetTriangles(textured->GetIndices(s), s);
  const std::vector<VornEngine::Material*> slots{nullptr, nullptr};
  for (VornEngine::Mesh* engineMesh : {textured, bare})
    for (const ImportSettings settings : {ImportSettings{false, false, 30}, ImportSettings{true, true, 30}}) {
      const std::string label = std::string(engineMesh == textured ? "textured" : "bare") +
                                (settings.quads ? ", quads and smoothing" : ", triangles");
      auto* imported = VornEngine::SceneObject::Create("Imported")->AddComponent<PolyMeshComponent>();
      Import(*engineMesh, slots, settings, *imported);
      auto* reference = VornEngine::SceneObject::Create("Reference")->AddComponent<PolyMeshComponent>();
      ImportMesh(FromEngineMesh(*engineMesh), settings, reference->Mesh());
      reference->ToMesh(Topology::Triangles, static_cast<int>(slots.size()));
      reference->Refresh(RefreshMask::All);
      ExpectSameChannels(imported->Mesh(), reference->Mesh(), label);
      ASSERT_EQ(imported->Mesh().FaceCount(), reference->Mesh().FaceCount()) << label;
      for (int f = 0; f < imported->Mesh().FaceCount(); ++f) {
        const Face& face = *imported->Mesh().Faces()[f];
        const Face& expected = *reference->Mesh().Faces()[f];
        EXPECT_EQ(face.Indexes(), expected.Indexes()) << label << " face " << f;
        EXPECT_EQ(face.SmoothingGroup(), expected.SmoothingGroup()) << label << " face " << f;
        EXPECT_EQ(face.ManualUV(), expected.ManualUV()) << label << " face " << f;
      }
      EXPECT_EQ(imported->Mesh().SharedLookup(), reference->Mesh().SharedLookup()) << label;
      ExpectSameEngineMesh(*imported->EngineMesh(), *reference->EngineMesh(), label);
      // The next commit finds the engine mesh as a whole compile writes it.
      imported->ToMesh(Topology::Triangles, static_cast<int>(slots.size()));
      imported->Refresh(RefreshMask::All);
      ExpectSameEngineMesh(*imported->EngineMesh(), *reference->EngineMesh(), label + ", committed again");
    }
}

}  // namespace
}  // namespace Plykit
