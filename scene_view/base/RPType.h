#pragma once
// The kinds of render pipeline the editor tells apart.

namespace Arbelt::QvCommon {

enum class RPType {
  Unknown = 0,
  Standard = 1,
  Cinematic = 2,  // the engine's high-fidelity scriptable pipeline
  Scalable = 3,   // the engine's scalable scriptable pipeline
};

}  // namespace Arbelt::QvCommon
