#pragma once
// Every attribute of one mesh vertex, with arithmetic over all of them at once (used to mix and slide vertices).

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

struct Vertex {
  VornEngine::Vector3 position;
  VornEngine::Color color = VornEngine::Color::white;
  VornEngine::Vector3 normal;
  VornEngine::Vector4 tangent;
  VornEngine::Vector2 uv0;
  VornEngine::Vector4 uv1, uv2, uv3;

  // ---- Arithmetic over every attribute ----
  Vertex operator+(const Vertex& b) const;
  Vertex operator-(const Vertex& b) const;
  Vertex operator*(float d) const;
  Vertex operator/(float d) const;
  // a + (b - a) w.
  static Vertex Mix(const Vertex& a, const Vertex& b, float weight);
  // Every attribute divided by |position|; zero when that length is 1e-5 or less.
  static Vertex Normalize(const Vertex& v);
};

}  // namespace Plykit
