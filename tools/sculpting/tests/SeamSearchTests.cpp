/*
 * Pins which vertex pairs the two seam searches report, and when a model keeps or drops them.
 * Three tests call the searches directly on small arrays; the others register a Carvix_Model,
 * whose search runs in the background, and then read its working and stored copies. Reads of those
 * copies hold the mutex of the model's state. The running-search tests act between the start and
 * the end of a search, so their order of calls matters.
 */
#include <atomic>

#include "platform/engine/LogType.h"
#include "tools/sculpting/SeamSearch.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector3;
using Pairs = std::vector<SeamPair>;

class SeamSearchTest : public Testing::SculptFixture {
 protected:
  // The empty stop token can't request a stop, so the result is dereferenced without a check; a
  // stopped search would return no value.
  static Pairs Exact(const std::vector<Vector3>& v) {
    std::atomic<float> progress{0};
    return *SeamSearch::Exact(v, {}, progress);
  }
  static Pairs Distance(const std::vector<Vector3>& v) {
    std::atomic<float> progress{0};
    return *SeamSearch::Distance(v, {}, progress);
  }
  // n vertices in a row, one unit apart: no seams.
  static std::vector<Vector3> Row(int n) {
    std::vector<Vector3> v;
    for (int i = 0; i < n; ++i) v.push_back({static_cast<float>(i), 0, 0});
    return v;
  }
};

TEST_F(SeamSearchTest, BothSearchesListTheirPairOrders) {
  // a = 0, b = 2, c = 3 share a position; 1 lies elsewhere.
  const std::vector<Vector3> v{{1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}};
  // The exact search lists a pair once, later index first: vertex 2 matches 0, then 3 matches 0
  // and 2, which makes three pairs for three copies.
  EXPECT_EQ(Exact(v), (Pairs{{2, 0}, {3, 0}, {3, 2}}));
  // The distance search lists both orders, grouped by the first index, so the same three copies
  // give 3 × 2 = 6 pairs.
  EXPECT_EQ(Distance(v), (Pairs{{0, 2}, {0, 3}, {2, 0}, {2, 3}, {3, 0}, {3, 2}}));
}

TEST_F(SeamSearchTest, DistanceThresholds) {
  struct Case {
    float apart;
    bool exact;
    bool distance;
  };
  // The middle case separates the searches: 0.000009 apart is no longer equal but still within the
  // distance limit, while 0.00002 is beyond it.
  for (const Case& c : {Case{0.0f, true, true}, Case{0.000009f, false, true}, Case{0.00002f, false, false}}) {
    const std::vector<Vector3> v{{0.5f, 0, 0}, {0.5f + c.apart, 0, 0}};
    EXPECT_EQ(Exact(v).size(), c.exact ? 1u : 0u) << c.apart;
    // Two here and one above for the same match, because only the distance search also reports the
    // mirrored pair.
    EXPECT_EQ(Distance(v).size(), c.distance ? 2u : 0u) << c.apart;
  }
}

TEST_F(SeamSearchTest, AStoppedSearchGivesNothing) {
  std::stop_source stop;
  stop.request_stop();
  std::atomic<float> progress{0};
  // No value means the search was stopped; a search that finished without a match gives an empty
  // list instead.
  EXPECT_FALSE(SeamSearch::Exact(Row(3), stop.get_token(), progress).has_value());
  EXPECT_FALSE(SeamSearch::Distance(Row(3), stop.get_token(), progress).has_value());
}

TEST_F(SeamSearchTest, CompletionGivesTheStoredCopyThePairsButNotTheInitialOne) {
  // Vertices 0 and 3 share a position, each used by its own triangle, so the one expected pair is
  // {3, 0}.
  VornEngine::MeshFilter* filter = PlainObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {0, 1, 2, 3, 1, 2});
  Carvix_Model* model = Sculptable(filter->SceneObject());
  std::lock_guard lock(model->State()->mutex);
  EXPECT_EQ(model->State()->working->m_seams, SeamList(Pairs{{3, 0}}));
  EXPECT_EQ(model->State()->stored->m_seams, SeamList(Pairs{{3, 0}}));
  EXPECT_FALSE(model->initialModelData->m_seams.has_value());
}

TEST_F(SeamSearchTest, TheLargeMeshMessageStartsAbove20000Vertices) {
  // The limit is strict: 20,000 vertices log nothing, 20,001 log the message.
  for (int count : {20000, 20001}) {
    Carvix_Model* model = Sculptable(PlainObject(Row(count), {}, "Row" + std::to_string(count))->SceneObject());
    EXPECT_EQ(TakeLog(LogType::Log, "The mesh has more than 20k vertices so the seams generation may take a while"),
              count > 20000);
    // A finished search with no seams leaves a present but empty list, which is not the same as
    // having no list.
    EXPECT_EQ(WorkingSeams(*model), SeamList(Pairs{}));
  }
}

TEST_F(SeamSearchTest, AnOffSwitchClearsEveryCopy) {
  // Vertices 0 and 1 coincide, so the first registration has a pair to store and the second has
  // something to clear.
  VornEngine::MeshFilter* filter = PlainObject({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  Carvix_Model* model = Sculptable(filter->SceneObject());
  model->registerSeams = false;
  model->RegisterModel(false);
  std::lock_guard lock(model->State()->mutex);
  EXPECT_FALSE(model->State()->working->m_seams.has_value());
  EXPECT_FALSE(model->State()->stored->m_seams.has_value());
}

// A distance search over 12,000 vertices runs long enough to be caught while it works.
class RunningSeamSearchTest : public SeamSearchTest {
 protected:
  Carvix_Model* Searching() {
    auto* model = PlainObject(Row(12000), {}, "Long")->SceneObject()->AddComponent<Carvix_Model>();
    // Selects the distance search, the slower one this fixture relies on.
    model->deepSeamsHandler = true;
    model->registerSeams = false;  // the first run's search is skipped; the test starts its own
    Tick();
    model->registerSeams = true;
    model->RegisterModel(false);
    // The search must still be running here; on a machine that finished it sooner, the tests below
    // would have nothing to interrupt.
    EXPECT_TRUE(model->SeamSearchActive());
    // Drops the messages logged so far, so that a test counts only what its own calls log.
    TakeAllLogs(VornEngine::LogType::Log);
    return model;
  }
};

TEST_F(RunningSeamSearchTest, RefusesOwnUndoRestoreAndCombineAndAnotherSearch) {
  Carvix_Model* model = Searching();
  model->RecordHistory(false, false);
  model->UndoHistory();
  model->RestoreOriginalMesh();
  model->CombineMesh();
  // One message each for the undo, the restore and the combine. The record itself was accepted,
  // and the refused undo leaves it in the history.
  EXPECT_EQ(TakeAllLogs(LogType::Log), 3);
  EXPECT_EQ(model->historyRecords.size(), 1u);
  model->RegisterModel(false);
  EXPECT_TRUE(TakeLog(LogType::Log, "Carvix_Model [Long]: You can't register vertex seams. The process is already "
                                    "running. Progress report: "));
  // The later copy keeps no pairs of the earlier array.
  ASSERT_TRUE(SeamsDone(*model));
  EXPECT_FALSE(WorkingSeams(*model).has_value());
}

TEST_F(RunningSeamSearchTest, DisablingCancelsAndStoresNothing) {
  Carvix_Model* model = Searching();
  model->SetEnabled(false);
  // Checked without waiting: the search has to be over by the time SetEnabled returns.
  EXPECT_FALSE(model->SeamSearchActive());
  EXPECT_FALSE(model->seamThreadWorker->ThreadAlive());
  std::lock_guard lock(model->State()->mutex);
  EXPECT_FALSE(model->State()->working->m_seams.has_value());
  EXPECT_FALSE(model->State()->stored->m_seams.has_value());
}

TEST_F(RunningSeamSearchTest, PairsOfAnOlderArrayNeverReachANewCopy) {
  // The search copies the vertices it starts from; a registration with another count while it runs replaces the
  // working copy, so its pairs are dropped.
  Carvix_Model* model = Searching();
  model->meshFilter->SharedMesh()->SetVertices(Row(10));
  model->RegisterModel(false);
  ASSERT_TRUE(SeamsDone(*model));
  EXPECT_FALSE(WorkingSeams(*model).has_value());
  // WorkingSeams takes this same mutex, so it is called before the lock is held.
  std::lock_guard lock(model->State()->mutex);
  EXPECT_EQ(model->State()->working->m_vertices.size(), 10u);
  EXPECT_FALSE(model->State()->stored->m_seams.has_value());
}

}  // namespace
}  // namespace Carvix
