#pragma once
// How the friction or bounciness of two touching materials combine. Stored numbers; stored only here.

namespace VornEngine {

enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

}  // namespace VornEngine
