#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/PairMerger.h"
#include "platform/plykit/QuadOperations.h"
#include "platform/plykit/QuadPairFinder.h"
#include "platform/plykit/UnusedVertexRemover.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using Testing::SameBits;
using VornEngine::Vector3;
using VornEngine::Vector4;
using Pairs = std::vector<std::pair<Face*, Face*>>;

void ExpectSameChannels(const PolyMesh& staged, const PolyMesh& whole) {
  EXPECT_TRUE(SameBits(staged.Positions(), whole.Positions()));
  EXPECT_TRUE(SameBits(staged.Textures(), whole.Textures()));
  for (int k = 1; k <= 3; ++k) {
    std::vector<Vector4> a, b;
    staged.GetUVs(k, a);
    whole.GetUVs(k, b);
    EXPECT_TRUE(SameBits(a, b)) << k;
  }
  EXPECT_TRUE(SameBits(staged.Colors(), whole.Colors()));
  EXPECT_TRUE(SameBits(staged.Normals(), whole.Normals()));
  EXPECT_TRUE(SameBits(staged.Tangents(), whole.Tangents()));
  EXPECT_EQ(staged.SharedVertices(), whole.SharedVertices());
  EXPECT_EQ(staged.SharedLookup(), whole.SharedLookup());
  EXPECT_EQ(staged.SharedTextureLookup(), whole.SharedTextureLookup());
}

// A second UV channel and colours shorter than the vertices, so every kind of channel is compacted.
void AddChannels(PolyMesh& mesh) {
  std::vector<Vector4> uvs;
  std::vector<VornEngine::Color> colors;
  for (int v = 0; v < mesh.VertexCount(); ++v) {
    const float f = static_cast<float>(v);
    uvs.emplace_back(f, f * 0.5f, -f, 1.0f);
    if (v + 3 < mesh.VertexCount()) colors.emplace_back(f / 32.0f, 0.5f, 1.0f, 1.0f);
  }
  mesh.SetUVs(2, uvs);
  mesh.SetColors(colors);
}

// A 3 x 2 grid with every quad split in two, and each quad's two triangles as a pair.
std::pair<PolyMesh, Pairs> SplitGrid() {
  PolyMesh mesh = Testing::Grid(3, 2);
  Pairs pairs;
  for (const auto& quad : FaceList(mesh.Faces())) {
    const FaceList halves = Triangulate(mesh, {quad});
    pairs.emplace_back(halves[0].get(), halves[1].get());
  }
  AddChannels(mesh);
  return {std::move(mesh), pairs};
}

// Merged a few pairs at a time, the mesh is the one MergePairs makes in one go, and the same faces come back.
TEST(PairMergerTests, AMergeInStagesMakesTheSameMesh) {
  for (bool smoothing : {false, true}) {
    auto [whole, wholePairs] = SplitGrid();
    const FaceList merged = MergePairs(whole, wholePairs, smoothing);
    for (std::size_t step : {std::size_t{1}, std::size_t{4}}) {
      SCOPED_TRACE(step);
      auto [staged, pairs] = SplitGrid();
      PairMerger merger(staged, pairs, smoothing);
      std::size_t calls = 1;
      for (; !merger.Merge(step); ++calls) {
        if (calls < pairs.size() / step) {
          EXPECT_EQ(staged.Faces()[0]->Indexes().size(), 3u) << "nothing merged while the faces are indexed and checked";
        }
      }
      EXPECT_GE(calls, 2 * pairs.size() / step);
      const FaceList facesBefore = staged.Faces();
      std::size_t removedAt = 0;
      for (calls = 1; !merger.RemoveAbsorbed(step); ++calls)
        if (!removedAt && staged.Faces() != facesBefore) removedAt = calls;
      const std::size_t listing = (pairs.size() + step - 1) / step + (facesBefore.size() + step - 1) / step;
      EXPECT_EQ(removedAt, listing + 1) << "marked, then the kept faces listed beside the mesh, then removed at once";
      EXPECT_EQ(calls, removedAt + (facesBefore.size() + step - 1) / step) << "the list before let go of in batches";
      const int vertices = staged.VertexCount();
      for (calls = 1; !merger.FindUnused(step); ++calls) EXPECT_EQ(staged.VertexCount(), vertices);
      EXPECT_EQ(calls, (static_cast<std::size_t>(staged.FaceCount()) + step - 1) / step);
      const std::vector<Vector3> before = staged.Positions();
      for (calls = 1; !merger.CompactUnused(step); ++calls) EXPECT_EQ(staged.Positions(), before);
      EXPECT_EQ(calls, 2 * ((static_cast<std::size_t>(vertices) + step - 1) / step)) << "numbered, then compacted";
      for (calls = 1; !merger.RemoveUnused(step); ++calls) {
      }
      EXPECT_GT(calls, static_cast<std::size_t>(staged.FaceCount()) / step) << "the faces renumbered a batch at a time";
      const FaceList stagedMerged = merger.Finish();
      EXPECT_LT(staged.VertexCount(), vertices);
      ASSERT_EQ(stagedMerged.size(), merged.size());
      for (std::size_t k = 0; k < merged.size(); ++k) EXPECT_EQ(stagedMerged[k].get(), pairs[k].first);
      ASSERT_EQ(staged.FaceCount(), whole.FaceCount());
      for (int f = 0; f < whole.FaceCount(); ++f) {
        EXPECT_EQ(staged.Faces()[f]->Indexes(), whole.Faces()[f]->Indexes());
        EXPECT_EQ(staged.Faces()[f]->SmoothingGroup(), whole.Faces()[f]->SmoothingGroup());
      }
      ExpectSameChannels(staged, whole);
      Testing::ExpectValid(staged);
    }
  }
}

// Numbered and compacted a few vertices at a time beside the mesh, the unused vertices go as RemoveVertices removes
// them in place: every channel, group, face and selection.
TEST(PairMergerTests, UnusedVerticesRemovedInStagesGoAsRemovedInPlace) {
  for (std::size_t step : {std::size_t{1}, std::size_t{5}, std::size_t{7}}) {
    SCOPED_TRACE(step);
    PolyMesh mesh = Testing::Grid(3, 2);
    AddChannels(mesh);
    mesh.Refresh();
    mesh.RemoveFaces({mesh.Faces()[0].get(), mesh.Faces()[4].get()});
    mesh.SetSelectedVertices({0, 5, mesh.VertexCount() - 1});
    std::vector<char> used(static_cast<std::size_t>(mesh.VertexCount()), 0);
    for (const auto& face : mesh.Faces())
      for (int v : face->Indexes()) used[static_cast<std::size_t>(v)] = 1;
    std::vector<int> unused;
    for (int v = 0; v < mesh.VertexCount(); ++v)
      if (!used[static_cast<std::size_t>(v)]) unused.push_back(v);
    ASSERT_FALSE(unused.empty());
    PolyMesh inPlace = mesh.Copy();
    inPlace.RemoveVertices(unused);

    // Removed at once after the compaction, or renumbered a batch of groups or faces at a time.
    for (bool spread : {false, true}) {
      SCOPED_TRACE(spread ? "renumbered in batches" : "removed at once");
      PolyMesh staged = mesh.Copy();
      UnusedVertexRemover remover(staged);
      while (!remover.Mark(step)) {
      }
      const std::vector<Vector3> before = staged.Positions();
      while (!remover.Compact(step)) EXPECT_EQ(staged.Positions(), before);
      if (spread)
        while (!remover.Renumber(step)) {
        }
      EXPECT_EQ(remover.Remove(), unused);
      ExpectSameChannels(staged, inPlace);
      ASSERT_EQ(staged.FaceCount(), inPlace.FaceCount());
      for (int f = 0; f < staged.FaceCount(); ++f)
        EXPECT_EQ(staged.Faces()[f]->Indexes(), inPlace.Faces()[f]->Indexes());
      EXPECT_EQ(staged.SelectedVertices(), inPlace.SelectedVertices());
      Testing::ExpectValid(staged);
    }
  }
}

// Found a face at a time, the pairs are the ones found in one call, each stage in its order, and they are the
// pairs ToQuads merges: each grid quad's two halves.
TEST(PairMergerTests, PairsFoundInStagesAreTheOnesFoundAtOnce) {
  auto [mesh, halves] = SplitGrid();
  QuadPairFinder whole(mesh, mesh.Faces());
  while (!whole.Step(std::size_t{1} << 30)) {
  }
  const Pairs pairs = whole.TakePairs();
  // Its room made a few faces or slots at a time first, or by the first step.
  for (std::size_t prepareStep : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
    SCOPED_TRACE(prepareStep);
    QuadPairFinder staged(mesh, mesh.Faces());
    std::size_t prepared = 0;
    if (prepareStep > 0)
      for (prepared = 1; !staged.Prepare(prepareStep); ++prepared) {
      }
    if (prepareStep == 1) {
      EXPECT_GT(prepared, mesh.Faces().size()) << "the wings counted, then the slots readied";
    }
    std::vector<QuadPairFinder::Stage> stages = {staged.CurrentStage()};
    while (!staged.Step(1))
      if (staged.CurrentStage() != stages.back()) stages.push_back(staged.CurrentStage());
    EXPECT_EQ(stages, (std::vector<QuadPairFinder::Stage>{QuadPairFinder::Stage::Wings, QuadPairFinder::Stage::Scores,
                                                          QuadPairFinder::Stage::Partners}));
    EXPECT_EQ(staged.TakePairs(), pairs);
    int released = 1;
    while (!staged.ReleaseTables()) ++released;
    EXPECT_EQ(released, 3) << "a table a call";
  }
  ASSERT_EQ(pairs.size(), halves.size());
  for (const auto& [first, second] : halves)
    EXPECT_TRUE(std::count(pairs.begin(), pairs.end(), std::pair(first, second)) +
                    std::count(pairs.begin(), pairs.end(), std::pair(second, first)) == 1);
  EXPECT_EQ(ToQuads(mesh, mesh.Faces(), false).size(), halves.size());
}

TEST(PairMergerTests, APairNamingAFaceOutsideTheMeshIsRefusedBeforeAnythingChanges) {
  auto [mesh, pairs] = SplitGrid();
  PolyMesh other = Testing::LoneQuad();
  pairs.back().second = other.Faces()[0].get();
  const int faces = mesh.FaceCount();
  // Checked a pair at a time, the last pair is refused before the first is merged.
  auto merge = [&mesh](const Pairs& given) {
    PairMerger merger(mesh, given, false);
    while (!merger.Merge(1)) {
    }
  };
  EXPECT_THROW(merge(pairs), VornEngine::ArgumentException);
  pairs.back().second = nullptr;
  EXPECT_THROW(merge(pairs), VornEngine::ArgumentException);
  EXPECT_THROW(MergePairs(mesh, pairs, false), VornEngine::ArgumentException);
  EXPECT_EQ(mesh.FaceCount(), faces);
  EXPECT_EQ(mesh.Faces()[0]->Indexes().size(), 3u);
}

}  // namespace
}  // namespace Plykit
