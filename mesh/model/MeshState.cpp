/*
 * Copies a mesh's geometry and placement into a state and turns the face records back into package
 * faces. Capture first looks up the last state remembered for the same mesh address and UV setting
 * and returns it if all values still match, else it builds and remembers a new one. The list of
 * last states is shared by all callers under one mutex, which is held for lookup and update but
 * not while meshes are compared or copied.
 */
#include "mesh/model/MeshState.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

namespace {

// Exact, unlike the vectors' own comparison, which lets nearly equal scales and offsets pass.
bool SameRecord(const Plykit::AutoUnwrapRecord& a, const Plykit::AutoUnwrapRecord& b) {
  return a == b && a.scale.x == b.scale.x && a.scale.y == b.scale.y && a.offset.x == b.offset.x &&
         a.offset.y == b.offset.y;
}

// Unlike ==, this tells 0 from -0 and finds a NaN equal to itself when the bits agree, so a mesh
// holding NaN can still match its state.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameBits(VornEngine::Vector3 a, VornEngine::Vector3 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "floats without padding");
  // Vectors without elements may have null data, which memcmp must not be given, so two empty
  // lists are equal without calling it.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Goes field by field, because a byte comparison of the whole record could also compare padding
// between its members.
bool SameBits(const Plykit::AutoUnwrapRecord& a, const Plykit::AutoUnwrapRecord& b) {
  return a.useWorldSpace == b.useWorldSpace && a.flipU == b.flipU && a.flipV == b.flipV && a.swapUV == b.swapUV &&
         a.fill == b.fill && a.anchor == b.anchor && SameBits(a.scale.x, b.scale.x) &&
         SameBits(a.scale.y, b.scale.y) && SameBits(a.offset.x, b.offset.x) && SameBits(a.offset.y, b.offset.y) &&
         SameBits(a.rotation, b.rotation);
}

// Whether a state made of these faces now would hold the same records as `kept`, settings included: they are
// compared where the constructor above would start a new settings object and within each run it shares.
bool SameFaces(const std::vector<PKFace>& kept, const Plykit::FaceList& faces, bool recordUV) {
  if (kept.size() != faces.size()) return false;
  const PKAutoUnwrapSettings* runSettings = nullptr;
  const Plykit::AutoUnwrapRecord* runRecord = nullptr;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Plykit::Face& face = *faces[i];
    const PKFace& record = kept[i];
    if (record.SubmeshIndex != face.SubmeshIndex() || record.ElementGroup != face.ElementGroup() ||
        record.TextureGroup != face.TextureGroup() || record.SmoothingGroup != face.SmoothingGroup() ||
        record.IsManualUV != face.ManualUV() || record.Indexes != face.Indexes())
      return false;
    // With no recording wanted or no settings kept, the face passes only if both are so. A state
    // made with the other UV setting therefore fails at its first face.
    if (!recordUV || !record.UnwrapSettings) {
      if (recordUV || record.UnwrapSettings) return false;
      continue;
    }
    if (!runRecord || !SameRecord(*runRecord, face.Uv())) {
      // The face's record goes through the settings type and back, as the kept one did, so
      // whatever the conversion alters is altered alike on both sides.
      if (!SameBits(record.UnwrapSettings->ToRecord(), PKAutoUnwrapSettings(face.Uv()).ToRecord())) return false;
      runSettings = record.UnwrapSettings.get();
      runRecord = &face.Uv();
    } else if (record.UnwrapSettings.get() != runSettings &&
               !SameBits(record.UnwrapSettings->ToRecord(), runSettings->ToRecord())) {
      return false;
    }
  }
  return true;
}

// The last state made of each mesh (by address and UV recording), while something holds it.
struct LastState {
  const Plykit::PolyMesh* mesh;
  bool recordUV;
  std::weak_ptr<MeshState> state;
};

std::mutex lastStatesGuard;
std::vector<LastState> lastStates;

}  // namespace

std::shared_ptr<MeshState> MeshState::Capture(const Plykit::PolyMesh& mesh, const VornEngine::Transform& transform,
                                              bool recordUV) {
  const VornEngine::Vector3 position = transform.Position();
  const VornEngine::Vector3 rotation = transform.EulerAngles();
  const VornEngine::Vector3 scale = transform.LocalScale();
  std::shared_ptr<MeshState> last;
  {
    std::lock_guard lock(lastStatesGuard);
    // Dropping dead entries at each capture keeps the list from growing with meshes whose states
    // nobody holds any more.
    std::erase_if(lastStates, [](const LastState& entry) { return entry.state.expired(); });
    // lock() takes a strong reference, so the state found stays alive after the mutex is released.
    // It gives null if the last holder let go meanwhile, and a new state is then made.
    for (const LastState& entry : lastStates)
      if (entry.mesh == &mesh && entry.recordUV == recordUV) last = entry.state.lock();
  }
  // An address may have passed to another mesh since: only the values decide.
  if (last && SameBits(last->MeshPosition, position) && SameBits(last->MeshRotation, rotation) &&
      SameBits(last->MeshScale, scale) && SameBits(last->Positions, mesh.Positions()) &&
      SameBits(last->Textures, mesh.Textures()) && SameFaces(last->Faces, mesh.Faces(), recordUV))
    return last;
  auto state = std::make_shared<MeshState>(mesh.Positions(), mesh.Faces(), mesh.Textures(), recordUV, position,
                                           rotation, scale);
  Remember(mesh, recordUV, state);
  return state;
}

void MeshState::Remember(const Plykit::PolyMesh& mesh, bool recordUV, const std::shared_ptr<MeshState>& state) {
  std::lock_guard lock(lastStatesGuard);
  // Removing the pair's old entry first leaves at most one entry for each mesh and UV setting. The
  // entry is weak, so remembering a state does not keep it in memory.
  std::erase_if(lastStates, [&](const LastState& entry) {
    return entry.state.expired() || (entry.mesh == &mesh && entry.recordUV == recordUV);
  });
  lastStates.push_back({&mesh, recordUV, state});
}

MeshState::MeshState(std::vector<VornEngine::Vector3> positions, const Plykit::FaceList& faces,
                     std::vector<VornEngine::Vector2> textures, bool recordUV, VornEngine::Vector3 meshPosition,
                     VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale)
    : Positions(std::move(positions)),
      Textures(std::move(textures)),
      MeshPosition(meshPosition),
      MeshRotation(meshRotation),
      MeshScale(meshScale) {
  Faces.reserve(faces.size());
  SettingsRun run;
  AppendFaces(faces, 0, faces.size(), recordUV, run);
}

void MeshState::AppendFaces(const Plykit::FaceList& faces, std::size_t begin, std::size_t end, bool recordUV,
                            SettingsRun& run) {
  if (!recordUV) {
    // Without UV recording the faces get no settings object, and the run is left untouched.
    for (std::size_t f = begin; f < end; ++f) Faces.emplace_back(*faces[f], false);
    return;
  }
  // Neighbouring faces mostly hold the same record: one settings object serves a run of them, sparing a large mesh
  // two allocations a face.
  for (std::size_t f = begin; f < end; ++f) {
    const Plykit::Face& face = *faces[f];
    // Only the run just before is looked at: records A, A, B, A give three settings objects, the
    // last A not going back to the first.
    if (!run.record || !SameRecord(*run.record, face.Uv())) {
      run.settings = std::make_shared<const PKAutoUnwrapSettings>(face.Uv());
      // This points into the mesh's own face, so the faces must stay in place and unchanged for as
      // long as the run is carried on.
      run.record = &face.Uv();
    }
    Faces.emplace_back(face, run.settings);
  }
}

Plykit::FaceList MeshState::ToFaces() const {
  Plykit::FaceList faces;
  faces.reserve(Faces.size());
  // Order is kept, so face i of the result comes from record i.
  for (const PKFace& face : Faces) faces.push_back(face.ToFace());
  return faces;
}

}  // namespace Arbelt::PlykitIntegration
