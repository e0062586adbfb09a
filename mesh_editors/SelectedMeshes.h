#pragma once
// The meshes of an element overlay's selection in the order they entered it, each with its entry (its selected
// elements and their drawing) and its editable mesh component, which is told when the mesh enters and leaves. The
// last entered is the last mesh, from which the editors' shared order and the handle follow.

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Ref.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

template <class Entry>
class SelectedMeshes {
 public:
  using MeshRef = VornEngine::Ref<Plykit::PolyMeshComponent>;

  // ---- Queries ----
  Plykit::PolyMeshComponent* LastMesh() const {
    return m_entries.empty() ? nullptr : std::prev(m_entries.end())->first.Get();
  }
  // The live ones, in order.
  std::vector<Plykit::PolyMeshComponent*> Meshes() const {
    std::vector<Plykit::PolyMeshComponent*> meshes;
    for (const auto& entry : m_entries)
      if (Plykit::PolyMeshComponent* mesh = entry.first.Get()) meshes.push_back(mesh);
    return meshes;
  }
  int Count() const { return static_cast<int>(m_entries.size()); }
  // Index for index with the entries; none where the object has no PKMesh.
  const std::vector<VornEngine::Ref<PKMesh>>& PKMeshes() const { return m_pkMeshes; }
  Entry* Find(const Plykit::PolyMeshComponent& mesh) const {
    const auto* found = m_entries.Find(KeyOf(mesh));
    return found ? found->get() : nullptr;
  }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

  // ---- Changes ----
  // Appends the mesh with its entry and raises Selected(clear) on its PKMesh.
  Entry& Enter(Plykit::PolyMeshComponent& mesh, std::shared_ptr<Entry> entry, bool clear) {
    Entry& entered = *entry;
    m_entries.Set(MeshRef(&mesh), std::move(entry));
    PKMesh* pkMesh = mesh.SceneObject()->GetComponent<PKMesh>();
    if (pkMesh) pkMesh->RaiseSelected(clear);
    m_pkMeshes.emplace_back(pkMesh);
    return entered;
  }
  // Drops the mesh with the PKMesh at its position, raising Unselected on it.
  void Leave(const Plykit::PolyMeshComponent& mesh) {
    const MeshRef key = KeyOf(mesh);
    const auto at = static_cast<std::size_t>(
        std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.first == key; }) -
        m_entries.begin());
    if (!m_entries.Remove(key) || at >= m_pkMeshes.size()) return;
    const VornEngine::Ref<PKMesh> pkMesh = m_pkMeshes[at];
    m_pkMeshes.erase(m_pkMeshes.begin() + static_cast<std::ptrdiff_t>(at));
    if (pkMesh) pkMesh->RaiseUnselected();
  }
  // Unselected on every live PKMesh, then everything dropped.
  void Clear() {
    for (const auto& pkMesh : m_pkMeshes)
      if (pkMesh) pkMesh->RaiseUnselected();
    m_entries.clear();
    m_pkMeshes.clear();
  }

  // ---- Setting a whole selection ----
  using Taken = std::vector<std::pair<MeshRef, std::shared_ptr<Entry>>>;
  // Every entry, taken out as Clear takes them, to be entered again with Reenter or dropped by the caller.
  Taken TakeAll() {
    Taken taken(m_entries.begin(), m_entries.end());
    Clear();
    return taken;
  }
  // The mesh's taken entry entered again as Enter enters it; null when it had none or has an entry already.
  Entry* Reenter(Taken& taken, Plykit::PolyMeshComponent& mesh, bool clear) {
    if (Find(mesh)) return nullptr;
    const auto entry = std::find_if(taken.begin(), taken.end(), [&](const auto& t) { return t.first.Get() == &mesh; });
    if (entry == taken.end() || !entry->second) return nullptr;
    return &Enter(mesh, std::move(entry->second), clear);
  }

 private:
  static MeshRef KeyOf(const Plykit::PolyMeshComponent& mesh) {
    // Only to look the mesh up: the handle compares by identity and is never used to change it.
    return MeshRef(const_cast<Plykit::PolyMeshComponent*>(&mesh));
  }

  OrderedMap<MeshRef, std::shared_ptr<Entry>> m_entries;
  std::vector<VornEngine::Ref<PKMesh>> m_pkMeshes;
};

}  // namespace Arbelt::PlykitIntegration
