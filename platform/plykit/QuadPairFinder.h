#pragma once
// ToQuads' choice of pairs in stages, so that a conversion paced over frames can spread it over them: the winged
// edges a batch of faces at a time, then the quad scores of their edges, then each face's mutual best partner,
// each a batch of faces at a time. The pairs are the ones ToQuads merges.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/plykit/FlatTable.h"
#include "platform/plykit/QuadOperations.h"
#include "platform/plykit/WingedEdgeBuilder.h"

namespace Plykit {

class QuadPairFinder {
 public:
  enum class Stage { Wings, Scores, Partners, Done };

  // Keeps references to the mesh and the faces, which must outlive the search and stay unchanged during it.
  QuadPairFinder(const PolyMesh& mesh, const FaceList& faces);

  // Before the first Step, for a caller that spreads the search's room over frames too: counts up to `count` more
  // faces' wings, else readies up to `count` more slots of its tables; true once the room is made. Step makes what
  // is left of it.
  bool Prepare(std::size_t count);
  // Does up to `count` more faces of the current stage; true once the pairs are found. A call ends with its
  // stage: the winged edges' table is freed in the call that ends theirs.
  bool Step(std::size_t count);
  Stage CurrentStage() const { return m_stage; }
  // The faces (or wings) done of the current stage.
  std::size_t Done() const { return m_stage == Stage::Wings ? m_builder->FacesAdded() : m_next; }
  // Once found: the pairs, first face first, in face order. The tables stay until the finder goes.
  std::vector<std::pair<Face*, Face*>> TakePairs() { return std::move(m_pairs); }
  // Once the pairs are taken: lets go of one of the tables per call, the winged edges a part per call, for a caller
  // that gives each a frame of its own (a large mesh's tables are hundreds of megabytes, whose return to the system
  // was a long pause together, the winged edges' alone too); true once the last is gone.
  bool ReleaseTables();

 private:
  const PolyMesh& m_mesh;
  std::size_t m_faces;  // how many faces are searched
  Stage m_stage = Stage::Wings;
  std::size_t m_next = 0;
  std::optional<WingedEdgeBuilder> m_builder;
  WingedEdgeList m_wings;
  QuadScores m_scores;
  FlatTable<const Face*, bool> m_processed;
  std::vector<std::pair<Face*, Face*>> m_pairs;
  int m_released = 0;  // the tables let go of so far
};

}  // namespace Plykit
