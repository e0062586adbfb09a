#pragma once
// The id meshes of the colour-id face pick, kept between picks: a mesh's faces numbered from a first id, each face's
// corners in its id colour. A pick of a mesh whose faces are as they were reuses its id mesh, writing only the
// positions that moved since (so the GL back end uploads those alone); any other change makes it anew. Each pick
// draws only the triangles that can reach the pixels it reads. Only the meshes of the last pick are kept.

#include <cstdint>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class FaceIdMeshCache {
 public:
  struct Shown {
    VornEngine::Mesh* mesh;
    // Face i of the list shows id firstId + i.
    const Plykit::FaceList& faces;
  };

  // What a pick reads, in normalised device coordinates (-1 to 1 over the render).
  struct ClipWindow {
    float left, right, bottom, top;
  };

  FaceIdMeshCache() = default;
  ~FaceIdMeshCache();
  FaceIdMeshCache(const FaceIdMeshCache&) = delete;
  FaceIdMeshCache& operator=(const FaceIdMeshCache&) = delete;

  // The id mesh of the mesh's faces as they are now, numbered from firstId, holding the triangles that can show in
  // the window when drawn through objectToClip. The face list is the cache's, good until its next call.
  Shown For(Plykit::PolyMeshComponent& mesh, std::uint32_t firstId, const VornEngine::Matrix4x4& objectToClip,
            const ClipWindow& window);
  // Destroys the id meshes of every mesh not listed.
  void KeepOnly(const std::vector<Plykit::PolyMeshComponent*>& meshes);

 private:
  struct Entry {
    VornEngine::Ref<Plykit::PolyMeshComponent> owner;
    VornEngine::Ref<VornEngine::Mesh> shown;
    std::uint32_t firstId = 0;
    // Held, so that no face made later takes the address of one shown here.
    Plykit::FaceList faces;
    // Every face's indexes one after the other, as of this count of face edits; the id mesh holds those of the
    // triangles drawn.
    std::vector<int> indexes;
    std::uint64_t faceEdits = 0;
    std::vector<int> drawn;
    // Scratch of the last pick, kept for the next: the corners' sides and the triangles to draw.
    std::vector<std::uint8_t> sides;
    std::vector<int> drawing;
  };

  // Whether the entry still shows the mesh's faces, in order, with the same corners.
  static bool ShowsFacesOf(Entry& entry, const Plykit::PolyMesh& poly, std::uint32_t firstId);
  static void Build(Entry& entry, const Plykit::PolyMesh& poly, std::uint32_t firstId);
  // Writes the positions that differ from the mesh's into the id mesh.
  static void FollowPositions(VornEngine::Mesh& shown, const std::vector<VornEngine::Vector3>& positions);
  // Sets the id mesh's triangles to those with a corner on the window's side of each of its edges.
  static void DrawOnlyIn(Entry& entry, const std::vector<VornEngine::Vector3>& positions,
                         const VornEngine::Matrix4x4& objectToClip, const ClipWindow& window);

  std::vector<Entry> m_entries;
};

}  // namespace Arbelt::PlykitIntegration
