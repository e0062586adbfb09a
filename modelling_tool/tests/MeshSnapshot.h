#pragma once
// Everything undo must bring back of one editable mesh, byte for byte: its recorded state (positions, face records
// with their unwrap settings, UVs, placement) and what it draws (the engine mesh's vertices, normals, UVs and each
// submesh's indexes, the renderer's materials). Two snapshots compare equal only when nothing differs.

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "mesh/model/MeshState.h"
#include "mesh/model/PKMesh.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DeDudaziv::Tests {

struct MeshSnapshot {
  std::string state;
  std::string drawn;
  std::vector<int> submeshes;  // each submesh's index count, the list a failure prints
  std::vector<const VornEngine::Material*> materials;
  bool operator==(const MeshSnapshot&) const = default;
};

namespace SnapshotBytes {
template <class T>
void Append(std::string& bytes, const std::vector<T>& values) {
  const std::size_t count = values.size();
  bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
  if (count) bytes.append(reinterpret_cast<const char*>(values.data()), count * sizeof(T));
}
template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}
}  // namespace SnapshotBytes

inline MeshSnapshot TakeSnapshot(PlykitIntegration::PKMesh& mesh) {
  using SnapshotBytes::Append;
  MeshSnapshot snapshot;
  const std::shared_ptr<PlykitIntegration::MeshState> state = mesh.GetState(true);
  Append(snapshot.state, state->Positions);
  Append(snapshot.state, state->Textures);
  Append(snapshot.state, state->MeshPosition);
  Append(snapshot.state, state->MeshRotation);
  Append(snapshot.state, state->MeshScale);
  for (const PlykitIntegration::PKFace& face : state->Faces) {
    Append(snapshot.state, face.Indexes);
    for (int field : {face.SubmeshIndex, face.ElementGroup, face.TextureGroup, face.SmoothingGroup,
                      static_cast<int>(face.IsManualUV)})
      Append(snapshot.state, field);
    snapshot.state += face.UnwrapSettings ? face.UnwrapSettings->ToString() : std::string("-");
  }
  if (const VornEngine::Mesh* drawn = mesh.Mesh()) {
    Append(snapshot.drawn, drawn->VertexData());
    Append(snapshot.drawn, drawn->NormalData());
    Append(snapshot.drawn, drawn->UVData(0));
    for (int submesh = 0; submesh < drawn->SubMeshCount(); ++submesh) {
      Append(snapshot.drawn, drawn->IndexData(submesh));
      snapshot.submeshes.push_back(static_cast<int>(drawn->IndexData(submesh).size()));
    }
  }
  if (auto* renderer = mesh.SceneObject()->GetComponent<VornEngine::MeshRenderer>())
    for (const VornEngine::Material* material : renderer->SharedMaterials()) snapshot.materials.push_back(material);
  return snapshot;
}

inline void PrintTo(const MeshSnapshot& snapshot, std::ostream* out) {
  *out << "{state " << snapshot.state.size() << " bytes, drawn " << snapshot.drawn.size() << " bytes, submeshes [";
  for (std::size_t i = 0; i < snapshot.submeshes.size(); ++i) *out << (i ? ", " : "") << snapshot.submeshes[i];
  *out << "], " << snapshot.materials.size() << " materials}";
}

}  // namespace Arbelt::DeDudaziv::Tests
