/*
 * Converts mesh faces between fixed UVs and an automatic unwrap record, and measures how one 2D
 * point set maps onto another. Turning faces automatic lets Plykit fit the records, then puts back
 * those faces whose record is not finite. Reading settings runs the other way: a manual face is
 * projected onto its plane, CalculateDelta compares the projection with the stored UVs, and the
 * result is inverted into settings. Nothing is kept between calls; all changes land in the mesh
 * and faces passed in.
 */
#include "mesh/PKAutoUVConversion.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "mesh/PKBounds2D.h"
#include "mesh/PKMath.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/UvStitching.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// Without a list the k-th point is simply point k. Neither k nor the looked-up index is
// range-checked.
int IndexAt(const std::vector<int>* indices, int k) { return indices ? (*indices)[k] : k; }

PKBounds2D BoundsOf(const std::vector<Vector2>& points, const std::vector<int>* indices) {
  return indices ? PKBounds2D(points, *indices) : PKBounds2D(points);
}

// One infinite or NaN component is enough to reject a record.
bool IsFinite(const Plykit::AutoUnwrapRecord& record) {
  return std::isfinite(record.scale.x) && std::isfinite(record.scale.y) && std::isfinite(record.offset.x) &&
         std::isfinite(record.offset.y) && std::isfinite(record.rotation);
}

}  // namespace

// The rotation is not cut to two decimals: 22.5 prints as 22.5, while a translation of 1 prints as
// 1.00.
std::string PKAutoUVConversion::UVTransform::ToString() const {
  return fmt::format("({:.2f}, {:.2f}), {}, ({:.2f}, {:.2f})", translation.x, translation.y, rotation, scale.x,
                     scale.y);
}

void PKAutoUVConversion::SetAutoUV(Plykit::PolyMesh& mesh, const Plykit::FaceList& faces, bool automatic) {
  if (!automatic) {
    for (const auto& face : faces) {
      face->SetTextureGroup(-1);
      face->SetManualUV(true);
    }
    return;
  }
  Plykit::FaceList manual;
  // Faces that are already automatic are left out, so their records are not refitted.
  for (const auto& face : faces)
    if (face->ManualUV()) manual.push_back(face);
  if (!manual.empty()) SetAutoAndAlignUnwrapParamsToUVs(mesh, manual);
}

void PKAutoUVConversion::SetAutoAndAlignUnwrapParamsToUVs(Plykit::PolyMesh& mesh,
                                                          const Plykit::FaceList& facesToConvert) {
  struct Before {
    Plykit::AutoUnwrapRecord record;
    int textureGroup;
  };
  std::vector<Before> before;
  // Saved before the alignment changes the faces, in list order: before[i] belongs to
  // facesToConvert[i].
  for (const auto& face : facesToConvert) before.push_back({face->Uv(), face->TextureGroup()});
  const std::vector<Vector2> oldUVs = mesh.Textures();
  Plykit::AlignRecordToUVs(mesh, facesToConvert);
  // A projection without extent cannot be scaled onto the old UVs: such a face keeps them, manual as it was.
  std::vector<Vector2> uvs = mesh.Textures();
  bool restored = false;
  for (size_t i = 0; i < facesToConvert.size(); ++i) {
    Plykit::Face& face = *facesToConvert[i];
    if (IsFinite(face.Uv())) continue;
    face.SetUv(before[i].record);
    face.SetTextureGroup(before[i].textureGroup);
    face.SetManualUV(true);
    // Only this face's vertices go back to their old UVs; the rest of the list keeps the aligned
    // values.
    for (int vertex : face.DistinctIndexes()) uvs[vertex] = oldUVs[vertex];
    restored = true;
  }
  if (restored) mesh.SetTextures(std::move(uvs));
}

PKAutoUVConversion::UVTransform PKAutoUVConversion::GetUVTransform(const Plykit::PolyMesh& mesh,
                                                                   const Plykit::Face& face) {
  // The projection is read in order, without an index list, so its k-th point has to belong to the
  // face's k-th index.
  const std::vector<Vector2> projected =
      Plykit::PlanarProject(mesh.Positions(), face.Indexes(), Plykit::FaceNormal(mesh, face));
  return CalculateDelta(mesh.Textures(), &face.Indexes(), projected, nullptr);
}

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUVConversion::GetAutoUnwrapSettings(const Plykit::PolyMesh& mesh,
                                                                                const Plykit::Face& face) {
  if (!face.ManualUV()) return std::make_shared<PKAutoUnwrapSettings>(face.Uv());
  const UVTransform transform = GetUVTransform(mesh, face);
  auto settings = std::make_shared<PKAutoUnwrapSettings>();
  // The transform leads from UVs to projection and the settings lead back, hence the reciprocal: 4
  // becomes 0.25. A zero scale becomes infinite and is dropped by the check below.
  const Vector2 scale{1 / transform.scale.x, 1 / transform.scale.y};
  if (std::isfinite(transform.translation.x) && std::isfinite(transform.translation.y))
    settings->SetOffset(transform.translation);
  // The turn is reversed for the same reason: 90 becomes 270.
  if (std::isfinite(transform.rotation)) settings->SetRotation(360 - transform.rotation);
  if (std::isfinite(scale.x) && std::isfinite(scale.y)) settings->SetScale(scale);
  return settings;
}

// Both sets need at least two points, and their first two must correspond, since the angle comes
// from that edge alone.
PKAutoUVConversion::UVTransform PKAutoUVConversion::CalculateDelta(const std::vector<Vector2>& src,
                                                                   const std::vector<int>* srcIndices,
                                                                   const std::vector<Vector2>& dst,
                                                                   const std::vector<int>* dstIndices) {
  const Vector2 a = dst[IndexAt(dstIndices, 1)] - dst[IndexAt(dstIndices, 0)];
  const Vector2 b = src[IndexAt(srcIndices, 1)] - src[IndexAt(srcIndices, 0)];
  const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  float angle = 0;
  // An edge of almost no length has no direction; the angle then stays 0 and the division is
  // avoided.
  if (lengths >= 1e-15f) {
    // Rounding can push the cosine just past 1, where acos would return NaN, hence the clamp.
    angle = std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
    // acos covers only 0 to 180, so the cross product's sign picks the side. With a = (1, 0), b =
    // (0, 1) gives 90, and b = (0, -1) gives 360 - 90 = 270.
    if (a.x * b.y - a.y * b.x < 0) angle = 360 - angle;
  }
  const Vector2 center = BoundsOf(dst, dstIndices).center;
  // Turning dst back by the angle lines its first edge up with src's, so both boxes are measured
  // in the same orientation.
  const Vector2 size = GetRotatedSize(dst, dstIndices, center, -angle);
  const PKBounds2D source = BoundsOf(src, srcIndices);
  // A src box that is flat on an axis divides by zero, so callers must expect a non-finite scale.
  return {center - source.center, angle, {size.x / source.size().x, size.y / source.size().y}};
}

// Size (2, 0) from points (0, 0) and (2, 0), turned by 90 about (1, 0), becomes about (0, 2).
Vector2 PKAutoUVConversion::GetRotatedSize(const std::vector<Vector2>& points, const std::vector<int>* indices,
                                           Vector2 center, float rotation) {
  std::vector<Vector2> turned;
  const int count = indices ? static_cast<int>(indices->size()) : static_cast<int>(points.size());
  for (int k = 0; k < count; ++k)
    turned.push_back(PKMath::RotateAroundPoint(points[IndexAt(indices, k)], center, rotation));
  return PKBounds2D(turned).size();
}

}  // namespace Arbelt::PlykitIntegration
