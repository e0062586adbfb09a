#pragma once
// What a rotate or scale drag of selected elements captures when it begins: per mesh, the vertices it moves (the
// selected ones with every vertex coincident with them) and their world positions then. Each step places all of
// them anew from those starting points, so a drag in many steps ends where one step would.

#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class VertexDrag {
 public:
  // Captures the vertices coincident with `vertices` on the mesh; indexes outside the mesh are skipped.
  void Add(Plykit::PolyMeshComponent& mesh, const std::vector<int>& vertices);
  // Moves every captured vertex to place(its starting world point) and commits each live mesh (refresh, then
  // compile).
  void Apply(const std::function<VornEngine::Vector3(VornEngine::Vector3)>& place) const;
  void Clear() { m_entries.clear(); }
  bool Empty() const { return m_entries.empty(); }

 private:
  struct Entry {
    VornEngine::Ref<Plykit::PolyMeshComponent> mesh;
    std::vector<int> indexes;
    std::vector<VornEngine::Vector3> initial;
  };
  std::vector<Entry> m_entries;
};

}  // namespace Arbelt::PlykitIntegration
