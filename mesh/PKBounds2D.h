#pragma once
// Axis-aligned bounds of 2D points (texture coordinates).

#include <string>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/Edge.h"

namespace Arbelt::PlykitIntegration {

class PKBounds2D {
 public:
  PKBounds2D() = default;
  PKBounds2D(VornEngine::Vector2 center, VornEngine::Vector2 size);
  explicit PKBounds2D(const std::vector<VornEngine::Vector2>& points);
  PKBounds2D(const std::vector<VornEngine::Vector2>& points, const std::vector<int>& indexes);
  PKBounds2D(const VornEngine::Vector2* points, int length);
  // The x and y of both ends of every edge.
  PKBounds2D(const std::vector<VornEngine::Vector3>& positions, const std::vector<Plykit::Edge>& edges);

  VornEngine::Vector2 size() const { return m_Size; }
  // The extents follow as half the size.
  void SetSize(VornEngine::Vector2 value);
  VornEngine::Vector2 extents() const { return m_Extents; }
  // (left, top), (right, top), (left, bottom), (right, bottom).
  std::vector<VornEngine::Vector2> corners() const;

  void SetWithPoints(const std::vector<VornEngine::Vector2>& points);
  void SetWithPoints(const std::vector<VornEngine::Vector2>& points, const std::vector<int>& indexes);
  // Edges included.
  bool ContainsPoint(VornEngine::Vector2 p) const;
  // Strict overlap on both axes.
  bool Intersects(const PKBounds2D& bounds) const;
  bool Intersects(const VornEngine::Rect& rect) const;

  static VornEngine::Vector2 Center(const std::vector<VornEngine::Vector2>& points);
  static VornEngine::Vector2 Center(const std::vector<VornEngine::Vector2>& points, const std::vector<int>& indexes);
  static VornEngine::Vector2 Center(const std::vector<VornEngine::Vector4>& points, const std::vector<int>& indexes);
  static VornEngine::Vector2 Size(const std::vector<VornEngine::Vector2>& points, const std::vector<int>& indexes);

  std::string ToString() const;

  VornEngine::Vector2 center;

 private:
  void SetMinMax(VornEngine::Vector2 min, VornEngine::Vector2 max);

  VornEngine::Vector2 m_Size;
  VornEngine::Vector2 m_Extents;
};

}  // namespace Arbelt::PlykitIntegration
