#include "generators/WindingSum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace LibCSG {

using VornEngine::Vector3;

namespace {

constexpr double kHalfTurn = 2.0 * std::numbers::pi;  // of the 4 pi a closed brush winds around a point inside it
// A cluster counts whole when its radius is at most this share of its distance from the point less the radius; the
// bound on its terms' error is then at most three times the share squared of its area seen from that distance.
// Near a large brush's surface the bound adds up over many clusters, so an undecided sum is tried again closer.
constexpr double kFarShares[] = {0.25, 0.1};
// The exact sum takes each face's solid angle from float differences and products: for a face of a far cluster the
// rounding moves that term by at most about a dozen float steps (7e-7); this bounds it with room to spare.
constexpr double kRoundingPerFace = 2e-6;
// Radii are computed in double: grown by this share, they bound every corner still.
constexpr double kRadiusGrowth = 1.0 + 1e-12;

double distance(const double (&a)[3], const double (&b)[3]) {
  const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

WindingSum::WindingSum(std::vector<std::array<Vector3, 3>> triangles, const std::vector<FaceBVH>& nodes, int root)
    : m_triangles(std::move(triangles)), m_next(m_triangles.size(), -1) {
  const int faces = static_cast<int>(m_triangles.size());
  for (int i = 0; i < faces; ++i) m_next[i] = nodes[i].next;
  // A leaf run's cluster: its corners' box centre and their farthest distance from it.
  const auto add_run = [&](int head) {
    Cluster run;
    run.first = head;
    double low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (int f = head; f != -1; f = m_next[f])
      for (const Vector3& corner : m_triangles[f]) {
        const double c[3] = {corner.x, corner.y, corner.z};
        for (int k = 0; k < 3; ++k) low[k] = std::min(low[k], c[k]), high[k] = std::max(high[k], c[k]);
      }
    for (int k = 0; k < 3; ++k) run.centre[k] = (low[k] + high[k]) / 2.0;
    double radius = 0.0;  // squared
    for (int f = head; f != -1; f = m_next[f]) {
      const std::array<Vector3, 3>& q = m_triangles[f];
      double offset[3] = {};
      for (const Vector3& corner : q) {
        const double c[3] = {corner.x - run.centre[0], corner.y - run.centre[1], corner.z - run.centre[2]};
        radius = std::max(radius, c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k) offset[k] += c[k] / 3.0;
      }
      const double u[3] = {double(q[1].x) - q[0].x, double(q[1].y) - q[0].y, double(q[1].z) - q[0].z};
      const double v[3] = {double(q[2].x) - q[0].x, double(q[2].y) - q[0].y, double(q[2].z) - q[0].z};
      const double n[3] = {(u[1] * v[2] - u[2] * v[1]) / 2.0, (u[2] * v[0] - u[0] * v[2]) / 2.0,
                           (u[0] * v[1] - u[1] * v[0]) / 2.0};
      run.area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      for (int j = 0; j < 3; ++j) {
        run.normal[j] += n[j];
        for (int k = 0; k < 3; ++k) run.spread[j][k] += n[j] * offset[k];
      }
    }
    run.radius = std::sqrt(radius) * kRadiusGrowth;
    m_clusters.push_back(run);
    return static_cast<int>(m_clusters.size()) - 1;
  };
  if (root < 0) return;
  if (root < faces) {
    m_root = add_run(root);
    return;
  }
  // Children come before parents, so each inner node finds its children's clusters made.
  std::vector<int> inner(nodes.size() - static_cast<std::size_t>(faces), -1);
  const auto cluster_of = [&](int node) {
    if (node < 0) return -1;
    return node < faces ? add_run(node) : inner[static_cast<std::size_t>(node - faces)];
  };
  for (std::size_t i = static_cast<std::size_t>(faces); i < nodes.size(); ++i) {
    Cluster cluster;
    cluster.left = cluster_of(nodes[i].left);
    cluster.right = cluster_of(nodes[i].right);
    const Vector3 centre = nodes[i].aabb.get_center();
    cluster.centre[0] = centre.x, cluster.centre[1] = centre.y, cluster.centre[2] = centre.z;
    for (const int child : {cluster.left, cluster.right}) {
      if (child < 0) continue;
      const Cluster& part = m_clusters[static_cast<std::size_t>(child)];
      // The spread about this centre: the child's about its own, and its area vector at its centre's offset.
      for (int j = 0; j < 3; ++j) {
        cluster.normal[j] += part.normal[j];
        for (int k = 0; k < 3; ++k)
          cluster.spread[j][k] += part.spread[j][k] + part.normal[j] * (part.centre[k] - cluster.centre[k]);
      }
      cluster.area += part.area;
      cluster.radius =
          std::max(cluster.radius, (distance(part.centre, cluster.centre) + part.radius) * kRadiusGrowth);
    }
    m_clusters.push_back(cluster);
    inner[i - static_cast<std::size_t>(faces)] = static_cast<int>(m_clusters.size()) - 1;
  }
  m_root = inner[static_cast<std::size_t>(root - faces)];
}

double WindingSum::solid_angle(const Vector3& point, int face) const {
  const std::array<Vector3, 3>& q = m_triangles[face];
  const Vector3 a = q[0] - point, b = q[1] - point, c = q[2] - point;
  const double la = a.Magnitude(), lb = b.Magnitude(), lc = c.Magnitude();
  const double below = la * lb * lc + Vector3::Dot(a, b) * lc + Vector3::Dot(a, c) * lb + Vector3::Dot(b, c) * la;
  return 2.0 * std::atan2(static_cast<double>(Vector3::Dot(a, Vector3::Cross(b, c))), below);
}

bool WindingSum::inside_exactly(const Vector3& point) const {
  double solid = 0.0;
  for (int face = 0; face < static_cast<int>(m_triangles.size()); ++face) solid += solid_angle(point, face);
  return std::fabs(solid) > kHalfTurn;
}

std::optional<bool> WindingSum::inside_within(const Vector3& point, double share) const {
  const double p[3] = {point.x, point.y, point.z};
  // A cluster's faces see the point along x - p for x within radius r of the centre c. Their solid angle is the
  // integral of n . f(x) over their area, f(x) = (x - p) / |x - p|^3. Expanded about c, f(c) gives the area
  // vector's term and the derivative of f at c, (I - 3 u u^T) / d^3 with u the unit vector from p to c, the spread's
  // term; the second derivative of f is at most 6 / |x - p|^4 (the third of 1 / |x - p| along any line is
  // 6 P3 / |x - p|^4 for a Legendre polynomial P3, at most 1), so the rest is at most 3 area r^2 / (d - r)^4.
  double solid = 0.0, error = 0.0;
  std::vector<int> stack{m_root};
  while (!stack.empty()) {
    const Cluster& cluster = m_clusters[static_cast<std::size_t>(stack.back())];
    stack.pop_back();
    const double d = distance(cluster.centre, p);
    const double clear = d - cluster.radius;
    if (clear > 0.0 && cluster.radius <= share * clear) {
      const double y[3] = {cluster.centre[0] - p[0], cluster.centre[1] - p[1], cluster.centre[2] - p[2]};
      double towards = 0.0, trace = 0.0, along = 0.0;
      for (int j = 0; j < 3; ++j) {
        towards += y[j] * cluster.normal[j];
        trace += cluster.spread[j][j];
        for (int k = 0; k < 3; ++k) along += y[j] * cluster.spread[j][k] * y[k];
      }
      const double d3 = d * d * d;
      solid += (towards + trace) / d3 - 3.0 * along / (d3 * d * d);
      error += 3.0 * cluster.area * cluster.radius * cluster.radius / (clear * clear * clear * clear);
    } else if (cluster.first >= 0) {
      for (int f = cluster.first; f != -1; f = m_next[f]) solid += solid_angle(point, f);
    } else {
      for (const int child : {cluster.left, cluster.right})
        if (child >= 0) stack.push_back(child);
    }
  }
  // The exact sum lies within the error and the rounding of its far faces' terms of this one.
  const double slack = error + kRoundingPerFace * static_cast<double>(m_triangles.size());
  if (std::fabs(solid) > kHalfTurn + slack) return true;
  if (std::fabs(solid) < kHalfTurn - slack) return false;
  return std::nullopt;
}

bool WindingSum::inside(const Vector3& point) const {
  if (m_root < 0) return false;
  for (const double share : kFarShares)
    if (const std::optional<bool> decided = inside_within(point, share)) return *decided;
  return inside_exactly(point);
}

}  // namespace LibCSG
