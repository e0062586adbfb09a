#include "mesh/FaceIdMeshCache.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/VertexUpdate.h"
#include "scene_view/SelectionPicker.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color32;
using VornEngine::Vector3;

namespace {

// A rewrite of more than this share of the vertices is written whole.
constexpr std::size_t kWholeWriteShare = 4;
// A corner whose clip w is this small beside its x and y is taken to lie at the eye.
constexpr double kNearEye = 1e-6;

// Two doubles side by side in GCC's vector type (the width of the build's target), and the masks their comparisons
// give.
using Double2 = double __attribute__((vector_size(16)));
using Long2 = std::int64_t __attribute__((vector_size(16)));

// The window edges each of two corners lies beyond, as bits (left 1, right 2, bottom 4, top 8). Copied out of the
// matrix and window: stores of sides may alias anything, so members would be read again each time.
struct SideTest {
  SideTest(const VornEngine::Matrix4x4& m, const FaceIdMeshCache::ClipWindow& window)
      : m00(m.m00), m01(m.m01), m02(m.m02), m03(m.m03), m10(m.m10), m11(m.m11), m12(m.m12), m13(m.m13),
        m30(m.m30), m31(m.m31), m32(m.m32), m33(m.m33), left(window.left), right(window.right),
        bottom(window.bottom), top(window.top) {}

  Long2 Sides(Double2 px, Double2 py, Double2 pz) const {
    const Double2 x = m00 * px + m01 * py + m02 * pz + m03;
    const Double2 y = m10 * px + m11 * py + m12 * pz + m13;
    const Double2 w = m30 * px + m31 * py + m32 * pz + m33;
    const Double2 zero{};
    // Comparisons give -1 for true in each lane.
    const Long2 placed = w > kNearEye * ((x < zero ? -x : x) + (y < zero ? -y : y) + 1);
    const Long2 beyond = ((x < left * w) & 1) | ((x > right * w) & 2) | ((y < bottom * w) & 4) | ((y > top * w) & 8);
    return placed & beyond;
  }

  double m00, m01, m02, m03, m10, m11, m12, m13, m30, m31, m32, m33;
  double left, right, bottom, top;
};

void Destroy(VornEngine::Ref<VornEngine::Mesh>& mesh) {
  if (mesh) VornEngine::Object::DestroyImmediate(mesh.Get());
  mesh = nullptr;
}

}  // namespace

FaceIdMeshCache::~FaceIdMeshCache() {
  for (Entry& entry : m_entries) Destroy(entry.shown);
}

FaceIdMeshCache::Shown FaceIdMeshCache::For(Plykit::PolyMeshComponent& mesh, std::uint32_t firstId,
                                            const VornEngine::Matrix4x4& objectToClip, const ClipWindow& window) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> owner(&mesh);
  auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.owner == owner; });
  Entry& entry = found != m_entries.end() ? *found : m_entries.emplace_back();
  entry.owner = owner;
  const Plykit::PolyMesh& poly = mesh.Mesh();
  if (entry.shown && ShowsFacesOf(entry, poly, firstId)) {
    FollowPositions(*entry.shown, poly.Positions());
  } else {
    Build(entry, poly, firstId);
  }
  DrawOnlyIn(entry, poly.Positions(), objectToClip, window);
  return {entry.shown.Get(), entry.faces};
}

void FaceIdMeshCache::KeepOnly(const std::vector<Plykit::PolyMeshComponent*>& meshes) {
  std::erase_if(m_entries, [&](Entry& entry) {
    const bool listed = entry.owner && std::any_of(meshes.begin(), meshes.end(), [&](Plykit::PolyMeshComponent* m) {
                          return entry.owner == VornEngine::Ref<Plykit::PolyMeshComponent>(m);
                        });
    if (!listed) Destroy(entry.shown);
    return !listed;
  });
}

bool FaceIdMeshCache::ShowsFacesOf(Entry& entry, const Plykit::PolyMesh& poly, std::uint32_t firstId) {
  const Plykit::FaceList& faces = poly.Faces();
  if (entry.firstId != firstId || entry.faces != faces || entry.shown->VertexCount() != poly.VertexCount())
    return false;
  // The same face objects: their indexes changed only if some face was edited since.
  const std::uint64_t edits = Plykit::Face::EditCount();
  if (entry.faceEdits == edits) return true;
  std::size_t at = 0;
  for (const auto& face : faces) {
    const std::vector<int>& indexes = face->Indexes();
    if (at + indexes.size() > entry.indexes.size() ||
        !std::equal(indexes.begin(), indexes.end(), entry.indexes.begin() + static_cast<std::ptrdiff_t>(at)))
      return false;
    at += indexes.size();
  }
  if (at != entry.indexes.size()) return false;
  entry.faceEdits = edits;
  return true;
}

void FaceIdMeshCache::Build(Entry& entry, const Plykit::PolyMesh& poly, std::uint32_t firstId) {
  entry.firstId = firstId;
  entry.faces = poly.Faces();
  entry.faceEdits = Plykit::Face::EditCount();
  entry.indexes.clear();
  std::size_t indexCount = 0;
  for (const auto& face : poly.Faces()) indexCount += face->Indexes().size();
  entry.indexes.reserve(indexCount);
  std::vector<Color32> colors(static_cast<std::size_t>(poly.VertexCount()), Color32(0, 0, 0, 255));
  std::uint32_t id = firstId;
  for (const auto& face : poly.Faces()) {
    const Color32 color = QvCommon::SelectionPicker::EncodeRGBA(id++);
    for (int vertex : face->DistinctIndexes()) colors[static_cast<std::size_t>(vertex)] = color;
    entry.indexes.insert(entry.indexes.end(), face->Indexes().begin(), face->Indexes().end());
  }
  entry.drawn.clear();
  if (!entry.shown) {
    entry.shown = VornEngine::Mesh::Create();
    entry.shown->SetName("Face Depth Test");
    entry.shown->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    entry.shown->MarkDynamic();
  }
  VornEngine::Mesh& shown = *entry.shown;
  shown.Clear();
  if (poly.VertexCount() >= 65536) shown.SetIndexFormat(VornEngine::IndexFormat::UInt32);
  shown.SetVertices(poly.Positions());
  shown.SetColors32(colors);
  // The triangles are the pick's to set: it draws only those it needs.
  shown.RecalculateBounds();
}

void FaceIdMeshCache::DrawOnlyIn(Entry& entry, const std::vector<Vector3>& positions,
                                 const VornEngine::Matrix4x4& objectToClip, const ClipWindow& window) {
  // Per corner, the window edges it lies beyond. In double, with the window a little wider than the pixels read, so
  // no rounding can leave out a triangle that reaches them; a corner near or behind the eye is beyond none, as the
  // triangle is clipped there. Two corners at a time: each lane computes what the one-corner expression does.
  const SideTest test{objectToClip, window};
  entry.sides.resize(positions.size());
  std::uint8_t* sides = entry.sides.data();
  const Vector3* p = positions.data();
  const std::size_t count = positions.size();
  std::size_t v = 0;
  for (; v + 2 <= count; v += 2) {
    const Long2 beyond =
        test.Sides(Double2{p[v].x, p[v + 1].x}, Double2{p[v].y, p[v + 1].y}, Double2{p[v].z, p[v + 1].z});
    sides[v] = static_cast<std::uint8_t>(beyond[0]);
    sides[v + 1] = static_cast<std::uint8_t>(beyond[1]);
  }
  if (v < count)
    sides[v] = static_cast<std::uint8_t>(test.Sides(Double2{p[v].x}, Double2{p[v].y}, Double2{p[v].z})[0]);
  std::vector<int>& drawing = entry.drawing;
  const std::vector<int>& all = entry.indexes;
  drawing.resize(all.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
    const int a = all[i], b = all[i + 1], c = all[i + 2];
    drawing[kept] = a;
    drawing[kept + 1] = b;
    drawing[kept + 2] = c;
    const bool beyondOneEdge = sides[a] & sides[b] & sides[c];
    kept += beyondOneEdge ? 0 : 3;
  }
  drawing.resize(kept);
  // The same triangles as last time: nothing to upload.
  if (drawing == entry.drawn) return;
  std::swap(entry.drawn, drawing);
  entry.shown->SetTriangles(entry.drawn, 0, false);
}

void FaceIdMeshCache::FollowPositions(VornEngine::Mesh& shown, const std::vector<Vector3>& positions) {
  const std::vector<Vector3>& held = shown.VertexData();
  std::vector<int> moved;
  for (std::size_t v = 0; v < positions.size(); ++v)
    if (std::memcmp(&held[v], &positions[v], sizeof(Vector3)) != 0) moved.push_back(static_cast<int>(v));
  if (moved.empty()) return;
  if (moved.size() > positions.size() / kWholeWriteShare) {
    shown.SetVertices(positions);
  } else {
    VornEngine::VertexUpdate update;
    update.positions = &positions;
    shown.UpdateVertices(moved, update);
    // A rewrite keeps the bounds, and the render loop culls by them.
    shown.RecalculateBounds();
  }
}

}  // namespace Arbelt::PlykitIntegration
