#pragma once
// MergePairs in stages, so that a conversion paced over frames can spread a merge of hundreds of thousands of pairs
// over them: the pairs a batch at a time, then two long steps, each once and in order. The result is MergePairs'.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class PairMerger {
 public:
  // Checks the pairs as MergePairs does (ArgumentException, mesh untouched). Keeps a reference to the mesh, which
  // must outlive the merge and change only through it meanwhile.
  PairMerger(PolyMesh& mesh, std::vector<std::pair<Face*, Face*>> pairs, bool smoothing);

  // Merges up to `count` more pairs; true once every pair is merged.
  bool Merge(std::size_t count);
  // Once every pair is merged: the absorbed faces leave the mesh.
  void RemoveAbsorbed();
  // Then the vertices no face uses go; the merged faces, in pair order.
  FaceList Finish();

 private:
  PolyMesh& m_mesh;
  std::vector<std::pair<Face*, Face*>> m_pairs;
  bool m_smoothing;
  std::size_t m_next = 0;
  FaceList m_merged;
  std::vector<const Face*> m_absorbed;
};

}  // namespace Plykit
