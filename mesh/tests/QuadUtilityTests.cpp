/*
 * Checks the conversion of triangles to quads that QuadUtility::ToQuadsInSteps spreads over
 * frames. The fixture starts the routine on a host behaviour and ticks the engine; the progress
 * lambda records the details it is shown, and the callback stores the merged faces. Both results
 * live in the fixture, so a test that converts more than once clears them between runs. The frame
 * budget decides how often the routine waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "mesh/QuadUtility.h"
#include "mesh/tests/MeshTest.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/QuadOperations.h"
#include "platform/plykit/ShapeGenerator.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::PlykitIntegration {
namespace {

class QuadUtilityTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    Tavrin::Testing::RecordingBehaviour::Register();
    host = VornEngine::SceneObject::Create("Host")->AddComponent<Tavrin::Testing::RecordingBehaviour>();
  }

  // A plane of quads split into triangles.
  PKMesh* TriangleGrid(int widthCuts, int heightCuts) {
    Plykit::PolyMesh plane =
        Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 4, 4, widthCuts, heightCuts);
    // Triangulate gets a copy of the list, so replacing the plane's faces cannot alter the
    // argument it is working through. With no cuts the plane is one quad and leaves here as two
    // triangles.
    const Plykit::FaceList faces = plane.Faces();
    Plykit::Triangulate(plane, faces);
    return MakeEditable(std::move(plane), "Grid");
  }

  // Runs the routine to its end; the progress answers false at the detail named `stopAt`.
  void Run(PKMesh* mesh, std::optional<std::string> stopAt = std::nullopt) {
    auto progress = [this, stopAt](std::string_view title, std::string_view detail, float) {
      EXPECT_EQ(title, "Convert to Quads");
      // Recorded before the answer is worked out, so the detail that stops the routine is still
      // the last entry.
      details.emplace_back(detail);
      return !stopAt || detail != *stopAt;
    };
    auto callback = [this](const Plykit::FaceList& faces) { merged = faces; };
    host->StartRoutine(QuadUtility::ToQuadsInSteps(mesh->PlykitMesh(), mesh->PlykitMesh()->Mesh().Faces(), true,
                                                   progress, callback));
    // The frames are bounded, so a routine that stops or stalls leaves merged empty instead of
    // hanging the test.
    for (int frame = 0; frame < 40; ++frame) Tick();
  }

  Tavrin::Testing::RecordingBehaviour* host = nullptr;
  std::vector<std::string> details;
  // Empty until the callback runs, which tells a conversion that never answered from one that
  // answered with no faces.
  std::optional<Plykit::FaceList> merged;
};

TEST_F(QuadUtilityTest, TwoCoplanarTrianglesBecomeOneQuad) {
  PKMesh* grid = TriangleGrid(0, 0);
  ASSERT_EQ(grid->PlykitMesh()->Mesh().FaceCount(), 2);
  Run(grid);
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->size(), 1u);
  EXPECT_EQ(grid->PlykitMesh()->Mesh().FaceCount(), 1);
  EXPECT_TRUE(grid->PlykitMesh()->Mesh().Faces()[0]->IsQuad());
}

// Without work per frame, the conversion waits after every 32 asks of its budget, one per 16 faces of each stage
// (winged edges, scores, partners), and at the end of each stage, showing the stage it goes on with.
TEST_F(QuadUtilityTest, ProgressPausesWheneverAFramesWorkIsSpent) {
  // Stays in scope to the end of the test, so the stopped run below also gets no work per frame.
  const QvCommon::FrameWorkBudget::ScopedWork none(std::chrono::microseconds{0});
  for (int rows : {4, 12}) {
    SCOPED_TRACE(rows);
    PKMesh* grid = TriangleGrid(24, rows);
    const int triangles = grid->PlykitMesh()->Mesh().FaceCount();
    ASSERT_EQ(triangles, 2 * 25 * (rows + 1));
    details.clear();
    merged.reset();
    Run(grid);
    std::vector<std::string> expected = {"Getting winged edges"};
    // Rounded up, since the last batch may be short: 250 triangles make 16 batches, 650 make 41.
    const int batches = (triangles + 15) / 16;
    int asks = 0;
    for (int stage = 0; stage < 3; ++stage)
      for (int batch = 1; batch <= batches; ++batch) {
        const bool last = batch == batches;
        // With 16 batches, ask 32 is also the last of the second stage, so it adds one pause, not
        // two. With 41, ask 32 falls in the first stage, ask 64 at batch 23 of the second, shown
        // as 23 * 16 = 368, and ask 96 in the third.
        if (++asks % 32 != 0 && !last) continue;
        // The end of the third stage gives 3, which matches no case below, as nothing is left to
        // show.
        const int shown = last ? stage + 1 : stage;
        if (shown == 0) expected.push_back("Getting winged edges");
        if (shown == 1) expected.push_back("Calculate quad scores (" + std::to_string(last ? 0 : batch * 16) + ")");
        if (shown == 2) expected.push_back("Get best quad scores");
      }
    EXPECT_EQ(details, expected);
    ASSERT_TRUE(merged);
    EXPECT_EQ(grid->PlykitMesh()->Mesh().FaceCount(), triangles / 2);
  }

  details.clear();
  merged.reset();
  PKMesh* stopped = TriangleGrid(24, 4);
  Run(stopped, "Calculate quad scores (0)");
  EXPECT_FALSE(merged);
  EXPECT_EQ(stopped->PlykitMesh()->Mesh().FaceCount(), 250);
  EXPECT_EQ(details.back(), "Calculate quad scores (0)");
}

// A mesh of the caller's own converts over frames, its unused vertices removed a batch at a time, to the mesh
// converting in one go makes: the same faces, vertices, channels and groups.
TEST_F(QuadUtilityTest, AMeshOfTheCallersOwnConvertsAsAWholeConversionDoes) {
  Plykit::PolyMesh plane = Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 4, 4, 24, 12);
  Plykit::Triangulate(plane, Plykit::FaceList(plane.Faces()));
  plane.Refresh();
  Plykit::PolyMesh whole = plane.Copy();
  const Plykit::FaceList wholeMerged = Plykit::ToQuads(whole, whole.Faces(), true);
  for (const auto work : {std::chrono::microseconds{0}, std::chrono::microseconds{std::chrono::hours{1}}}) {
    SCOPED_TRACE(work.count() == 0 ? "a wait every few faces" : "no wait");
    const QvCommon::FrameWorkBudget::ScopedWork perFrame(work);
    // The routine changes this local mesh across frames, so it must outlive the wait for the
    // answer below.
    Plykit::PolyMesh aside = plane.Copy();
    merged.reset();
    host->StartRoutine(QuadUtility::ToQuadsInSteps(aside, aside.Faces(), true,
                                                   [](std::string_view, std::string_view, float) { return true; },
                                                   [this](const Plykit::FaceList& faces) { merged = faces; }));
    ASSERT_TRUE(TickUntil([this] { return merged.has_value(); }, 3000));
    EXPECT_EQ(merged->size(), wholeMerged.size());
    ASSERT_EQ(aside.FaceCount(), whole.FaceCount());
    for (int f = 0; f < whole.FaceCount(); ++f) {
      EXPECT_EQ(aside.Faces()[f]->Indexes(), whole.Faces()[f]->Indexes());
      EXPECT_EQ(aside.Faces()[f]->SmoothingGroup(), whole.Faces()[f]->SmoothingGroup());
    }
    EXPECT_EQ(aside.Positions(), whole.Positions());
    EXPECT_EQ(aside.Textures(), whole.Textures());
    EXPECT_EQ(aside.Normals(), whole.Normals());
    EXPECT_EQ(aside.SharedVertices(), whole.SharedVertices());
    EXPECT_EQ(aside.SharedLookup(), whole.SharedLookup());
    EXPECT_EQ(aside.SharedTextureLookup(), whole.SharedTextureLookup());
  }
}

TEST_F(QuadUtilityTest, NoFacesMergeNothingButStillAnswer) {
  PKMesh* grid = TriangleGrid(0, 0);
  host->StartRoutine(QuadUtility::ToQuadsInSteps(grid->PlykitMesh(), {}, true,
                                                 [](std::string_view, std::string_view, float) { return true; },
                                                 [this](const Plykit::FaceList& faces) { merged = faces; }));
  // The callback has to run even for an empty list, or a caller waiting on it would never go on.
  ASSERT_TRUE(TickUntil([this] { return merged.has_value(); }, 10));
  EXPECT_TRUE(merged->empty());
  EXPECT_EQ(grid->PlykitMesh()->Mesh().FaceCount(), 2);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
