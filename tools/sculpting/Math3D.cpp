#include "tools/sculpting/Math3D.h"

#include <mutex>
#include <random>

namespace Carvix::Math3D {

namespace {
std::mutex s_mutex;
std::mt19937_64 s_interRand;  // default-seeded
}  // namespace

void Seed(std::uint64_t seed) {
  std::lock_guard lock(s_mutex);
  s_interRand.seed(seed);
}

double GetRandomNumber(double minimum, double maximum) {
  double next;
  {
    std::lock_guard lock(s_mutex);
    next = std::generate_canonical<double, 53>(s_interRand);
  }
  // generate_canonical may round up to 1 on some libraries; keep the maximum exclusive.
  if (next >= 1.0) next = 0.0;
  return (maximum - minimum) * next + minimum;
}

VornEngine::Vector3 CustomLerp(const VornEngine::Vector3& a, const VornEngine::Vector3& b, float t) {
  return a * (1 - t) + b * t;
}

}  // namespace Carvix::Math3D
