#pragma once
// The kind of shadows a light would cast. Stored only: no shadows are drawn.

namespace VornEngine {

enum class LightShadows {
  None = 0,
  Hard = 1,
  Soft = 2,
};

}  // namespace VornEngine
