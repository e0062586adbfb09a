#pragma once
// How particles are drawn. Stored only: particles are not drawn.

namespace VornEngine {

enum class ParticleSystemRenderMode {
  Billboard = 0,
  Stretch = 1,
  HorizontalBillboard = 2,
  VerticalBillboard = 3,
  Mesh = 4,
  None = 5,
};

}  // namespace VornEngine
