/*
 * Computes new vertex, triangle and sample arrays from plain input arrays or a texture, leaving
 * the inputs unchanged. For heightmap brushes the work has two stages: CalculateHeightmapPixelData
 * turns a texture into samples around a centre, and StampHeightmap lays them out under the brush
 * and displaces the vertices it covers. Flipping and seam closing stand on their own.
 */
#include "tools/sculpting/GeometryModification.h"

#include <algorithm>
#include <string>

#include "platform/engine/Matrix4x4.h"
#include "platform/graphics/Texture2D.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix::GeometryModification {

using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {
void GeometryError(const std::string& message) { Carvix_Debug::Debug(nullptr, message, Carvix_Debug::DebugType::Error); }
}  // namespace

// Reversing the whole list turns each triple around as well: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, so
// the last triangle now comes first.
std::vector<int> FlipMesh(const std::vector<int>& tris) { return {tris.rbegin(), tris.rend()}; }

std::vector<Vector3> TryCloseSeams(const std::vector<Vector3>& vertices, float lookingDistance, bool viaThread) {
  if (vertices.size() >= 7501 && !viaThread) {
    Carvix_Debug::Debug(nullptr,
                        "The input vertice count is higher than maximum recommended (7k). The 'TryCloseSeams' "
                        "method will be terminated",
                        Carvix_Debug::DebugType::Information);
    return vertices;
  }
  std::vector<Vector3> r = vertices;
  for (Vector3& moved : r) {
    for (const Vector3& other : vertices) {
      const float squared = (moved - other).SqrMagnitude();
      // Distances are measured from where the vertex has got to, not from where it began, so it
      // can travel in steps: with x = 0, 0.6, 1.2 and a lookingDistance of 1, the first vertex
      // goes to 0.6 and then to 1.2. The lower bound skips the vertex itself and exact copies.
      if (squared >= 1e-10f && Vector3::Distance(moved, other) < lookingDistance) moved = other;
    }
  }
  return r;
}

std::optional<std::vector<Vector3>> StampHeightmap(const HeightmapAttributes* ha,
                                                   const std::vector<HeightmapPixelData>* hpd) {
  if (!ha) {
    GeometryError("Carvix stamp heightmap - the heightmap attributes are null");
    return std::nullopt;
  }
  if (!hpd) {
    GeometryError("Carvix stamp heightmap - the heightmap pixel data list is null");
    return ha->vertices;
  }
  if (hpd->empty()) {
    GeometryError("Carvix stamp heightmap - the heightmap pixel data list is empty");
    return ha->vertices;
  }
  SculptStatus::threadProgress = 0.0f;
  std::vector<Vector3> result = ha->vertices;
  const Matrix4x4 m = Matrix4x4::TRS(ha->transPos, ha->transRot, ha->transSca);
  const Matrix4x4 inverse = m.Inverse();
  const float count = static_cast<float>(result.size());
  std::vector<std::size_t> affected;
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Compared in world space, where the brush position is given: a brushSize of 2 reaches
    // vertices less than 1 unit away.
    if (Vector3::Distance(m.MultiplyPoint3x4(result[i]), ha->brushPos) < ha->brushSize * 0.5f) affected.push_back(i);
    SculptStatus::threadProgress = static_cast<float>(i) / count;
  }
  Vector3 euler = ha->brushWorldEulerAngles;
  for (int axis = 0; axis < 3; ++axis) {
    // Brings angles into the range up to 180: 350 becomes -10, while 180 stays.
    if (euler[axis] > 180.0f) euler[axis] -= 360.0f;
  }
  // The samples lie in the plane y = 0, so a brush pitched at 90 degrees leaves them with no pitch
  // at all.
  euler.x -= 90.0f;
  // Our Euler takes degrees: the adjusted angles go in as they are, with no conversion to radians.
  const Quaternion q = Quaternion::Euler(euler);
  std::vector<Vector3> pixelPoints;
  pixelPoints.reserve(hpd->size());
  // Sample positions run from -0.5 to 0.5, so scaling by brushSize spreads them over a square as
  // wide as the brush.
  for (const HeightmapPixelData& pixel : *hpd) pixelPoints.push_back(ha->brushPos + q * (pixel.pos * ha->brushSize));
  for (std::size_t n = 0; n < affected.size(); ++n) {
    const std::size_t u = affected[n];
    const Vector3 p = m.MultiplyPoint3x4(result[u]);
    std::size_t nearest = 0;
    float best = Vector3::Distance(p, pixelPoints[0]);
    for (std::size_t k = 1; k < pixelPoints.size(); ++k) {
      const float distance = Vector3::Distance(p, pixelPoints[k]);
      // The strict comparison keeps the earliest sample when two are equally near.
      if (distance < best) {
        best = distance;
        nearest = k;
      }
    }
    // The offset is subtracted after the return to model space. With lightness 0.5 and brushIntens
    // 0.2, the vertex moves by 0.1 times brushDir, backwards.
    result[u] = inverse.MultiplyPoint3x4(p) - ha->brushDir * ((*hpd)[nearest].lightness * ha->brushIntens);
    SculptStatus::threadProgress = static_cast<float>(n) / static_cast<float>(affected.size());
  }
  SculptStatus::threadProgress = 0.0f;
  return result;
}

std::optional<std::vector<HeightmapPixelData>> CalculateHeightmapPixelData(const VornEngine::Texture2D* texture,
                                                                           bool inverseHeightmap) {
  if (!texture) {
    GeometryError("Carvix heightmap pixel data - the 2D heightmap texture is null");
    return std::nullopt;
  }
  if (!texture->IsReadable()) {
    GeometryError("Carvix heightmap pixel data - the 2D heightmap texture '" + texture->Name() +
          "' is not set to read/write. Select the texture and enable the read/write field");
    return std::nullopt;
  }
  if (texture->Width() != texture->Height()) {
    GeometryError("Carvix heightmap pixel data - the 2D heightmap texture '" + texture->Name() +
          "' is not in the 1:1 ratio. Please provide a heightmap texture with equal dimensions (128x128 recommended)");
    return std::nullopt;
  }
  const float size = static_cast<float>(texture->Height());
  std::vector<HeightmapPixelData> samples;
  float largest = 0.0f;
  for (int x = 0; x < texture->Width(); ++x) {
    for (int y = 0; y < texture->Height(); ++y) {
      const VornEngine::Color c = texture->GetPixel(x, y);
      const float lightness = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
      // The half puts each sample at its pixel's centre: a texture 4 pixels wide gives -0.375,
      // -0.125, 0.125 and 0.375. One size serves both axes, which relies on the square check
      // above.
      samples.push_back({lightness, {(x + 0.5f) / size - 0.5f, 0.0f, (y + 0.5f) / size - 0.5f}});
      largest = std::max(largest, lightness);
    }
  }
  if (inverseHeightmap) {
    // Needs the maximum of the whole texture, hence a second loop. With a largest value of 0.8, a
    // sample of 0.8 becomes 0 and one of 0.3 becomes 0.5.
    for (HeightmapPixelData& sample : samples) sample.lightness = largest - sample.lightness;
  }
  return samples;
}

}  // namespace Carvix::GeometryModification
