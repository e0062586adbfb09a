#pragma once

namespace LibCSG {

// Subtraction computes A minus B.
enum class Operation : int { OPERATION_UNION = 0, OPERATION_INTERSECTION = 1, OPERATION_SUBTRACTION = 2 };

}  // namespace LibCSG
