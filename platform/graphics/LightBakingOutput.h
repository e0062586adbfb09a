#pragma once
// How a light's contribution was baked. The stand-in bakes nothing, so the value holds nothing; it exists because
// saved lights carry it, as an empty record.

namespace VornEngine {

struct LightBakingOutput {
  constexpr bool operator==(const LightBakingOutput&) const = default;
};

}  // namespace VornEngine
