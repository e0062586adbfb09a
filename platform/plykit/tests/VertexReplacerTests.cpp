/*
 * Checks that replacing a mesh's vertices in stages through VertexReplacer ends in the same state
 * as a single SetPositions call. Each case runs both ways on its own mesh from Start, then
 * compares positions, channels, groups, structure version and recorded changes. The staged path
 * calls Step until it returns true and then Finish.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/VertexReplacer.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Color;
using VornEngine::Vector3;
using VornEngine::Vector4;

// The cube with colours, a second UV channel, texture groups and fresh normals: every channel has values to keep.
PolyMesh Start() {
  PolyMesh mesh = Testing::Cube();
  mesh.Refresh();
  std::vector<Color> colors(mesh.Positions().size(), Color(0.5f, 0.25f, 1, 1));
  mesh.SetColors(colors);
  mesh.SetUVs(1, std::vector<Vector4>(mesh.Positions().size(), Vector4(1, 2, 3, 4)));
  // Only vertex 3 gets a texture group; -1 marks the rest as having none.
  std::vector<int> textures(mesh.Positions().size(), -1);
  textures[3] = 0;
  mesh.SetSharedTextures(textures);
  return mesh;
}

std::vector<Vector3> Points(std::size_t count) {
  std::vector<Vector3> points;
  // Lays the points out in rows of five at z = 1, so no two coincide: k = 7 gives (2, 1, 1).
  for (std::size_t k = 0; k < count; ++k) points.push_back({static_cast<float>(k % 5), static_cast<float>(k / 5), 1});
  return points;
}

// One replacement to try. The groups list may be shorter or longer than positions: the first case
// gives 8 numbers for 30 vertices, the second 12 for 10.
struct Case {
  const char* name;
  std::vector<Vector3> positions;
  std::vector<int> groups;
};

// Staged a few vertices at a time, the mesh is untouched until the last stage, which leaves it as SetPositions
// does: every channel, group and the moves a refresh reads.
TEST(VertexReplacerTests, VerticesSetInStagesLeaveTheMeshAsOneCallDoes) {
  std::vector<Vector3> moved = Start().Positions();
  moved[2].x += 1;
  moved[17].z = -0.0f;
  const std::vector<Case> cases = {
      {"more vertices, some without a group", Points(30), {4, 4, -1, 0, 9, -1, 4, 0}},
      {"fewer vertices, numbers given past the last", Points(10), {3, 3, 1, -1, 1, 0, 0, 3, 3, 3, 40, 2}},
      {"sparse numbers", Points(26), {1000000, 7, 1000000, 7}},
      {"the same count, two moved", moved, std::vector<int>(moved.size(), 2)},
  };
  for (const Case& c : cases) {
    PolyMesh whole = Start();
    whole.SetPositions(c.positions, c.groups);
    std::vector<int> wholeChanges;
    // Taken once, before the loop, so that both step sizes compare against the same answer and
    // list.
    const bool wholeTaken = whole.TakeVertexChanges(wholeChanges);
    // A step of 1 stops at as many points as possible, while 7 does not divide 10, 24, 26 or 30,
    // so its last step is a partial one.
    for (std::size_t step : {std::size_t{1}, std::size_t{7}}) {
      SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
      PolyMesh staged = Start();
      const PolyMesh before = staged.Copy();
      VertexReplacer replacer(staged, c.positions, c.groups);
      // As long as Step returns false, the mesh must still show its old positions and groups.
      while (!replacer.Step(step)) {
        EXPECT_EQ(staged.Positions(), before.Positions());
        EXPECT_EQ(staged.SharedVertices(), before.SharedVertices());
      }
      replacer.Finish();
      EXPECT_EQ(staged.Positions(), whole.Positions());
      EXPECT_EQ(staged.Textures(), whole.Textures());
      std::vector<Vector4> uvs, wholeUvs;
      staged.GetUVs(1, uvs);
      whole.GetUVs(1, wholeUvs);
      EXPECT_EQ(uvs, wholeUvs);
      EXPECT_EQ(staged.Colors(), whole.Colors());
      EXPECT_EQ(staged.Normals(), whole.Normals());
      EXPECT_EQ(staged.Tangents(), whole.Tangents());
      EXPECT_EQ(staged.SharedTextureLookup(), whole.SharedTextureLookup());
      EXPECT_EQ(staged.SharedLookup(), whole.SharedLookup());
      EXPECT_EQ(staged.SharedVertices(), whole.SharedVertices());
      // Both meshes went through the same edits in Start, so equal versions mean that staging
      // advances the version by as much as the single call, however many steps it took.
      EXPECT_EQ(staged.StructureVersion(), whole.StructureVersion());
      std::vector<int> changes;
      EXPECT_EQ(staged.TakeVertexChanges(changes), wholeTaken);
      EXPECT_EQ(changes, wholeChanges);
    }
  }
}

}  // namespace
}  // namespace Plykit
