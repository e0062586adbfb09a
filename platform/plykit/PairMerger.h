#pragma once
// MergePairs in stages, so that a conversion paced over frames can spread a merge of hundreds of thousands of pairs
// over them: the faces indexed and the pairs checked a batch at a time, the pairs merged a batch at a time, the
// absorbed faces removed (the faces kept listed a batch at a time beside the mesh), the faces read a batch at a time
// for the vertices they use, the vertices kept compacted a batch at a time beside the mesh, and the unused vertices
// removed (a batch at a time for a mesh nothing else reads meanwhile). The result is MergePairs'.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/UnusedVertexRemover.h"

namespace Plykit {

class PairMerger {
 public:
  // Keeps a reference to the mesh, which must outlive the merge and change only through it meanwhile.
  PairMerger(PolyMesh& mesh, std::vector<std::pair<Face*, Face*>> pairs, bool smoothing);

  // Indexes up to `count` more faces, else checks up to `count` more pairs as MergePairs does (ArgumentException,
  // mesh untouched), else merges up to `count` more pairs; true once every pair is merged. No pair is merged
  // before every pair is checked.
  bool Merge(std::size_t count);
  // Once every pair is merged: the absorbed faces leave the mesh.
  void RemoveAbsorbed();
  // The same over calls: marks up to `count` more absorbed faces, else lists up to `count` more faces kept beside
  // the mesh, which is unchanged until one call removes them all at once, else lets go of up to `count` more of the
  // faces listed before; true once the removal is done.
  bool RemoveAbsorbed(std::size_t count);
  // Then reads up to `count` more faces for the vertices they use, changing nothing; true once every face is read.
  bool FindUnused(std::size_t count);
  // Then numbers and compacts up to `count` more vertices beside the mesh, changing nothing; true once every vertex
  // is done (Finish does what is left).
  bool CompactUnused(std::size_t count);
  // Then the vertices no face uses go; the merged faces, in pair order.
  FaceList Finish();
  // Before Finish, for a mesh nothing else reads until Finish: the vertices no face uses go a batch of groups or
  // faces per call, the mesh not whole until it answers true.
  bool RemoveUnused(std::size_t count);

 private:
  PolyMesh& m_mesh;
  std::vector<std::pair<Face*, Face*>> m_pairs;
  bool m_smoothing;
  std::size_t m_checked = 0;
  std::size_t m_next = 0;
  FaceList m_merged;
  std::vector<const Face*> m_absorbed;
  // Removing the absorbed faces: each face's place marked, the absorbed ones marked so far and the faces listed so
  // far, the faces kept, and whether a face was found listed twice.
  std::vector<char> m_doomed;
  std::size_t m_marked = 0;
  std::size_t m_listed = 0;
  FaceList m_kept;
  bool m_twice = false;
  // The mesh's list before the removal, let go of up to m_released.
  FaceList m_before;
  std::size_t m_released = 0;
  std::optional<UnusedVertexRemover> m_remover;
};

}  // namespace Plykit
