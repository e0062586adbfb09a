#pragma once
// How a renderer is lit by light probes. Stored only: nothing is lit by probes.

namespace VornEngine {

enum class LightProbeUsage {
  Off = 0,
  BlendProbes = 1,
  UseProxyVolume = 2,
  CustomProvided = 4,
};

}  // namespace VornEngine
