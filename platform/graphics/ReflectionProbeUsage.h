#pragma once
// How a renderer takes reflections from reflection probes. Stored only: nothing reflects probes.

namespace VornEngine {

enum class ReflectionProbeUsage {
  Off = 0,
  BlendProbes = 1,
  BlendProbesAndSkybox = 2,
  Simple = 3,
};

}  // namespace VornEngine
