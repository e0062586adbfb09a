#pragma once
// The width of a mesh's indices. It changes only when set: callers pick their own thresholds.

namespace VornEngine {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

}  // namespace VornEngine
