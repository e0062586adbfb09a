#pragma once
// Faces into the order std::less gives their addresses, the order of a std::set<Face*>, without comparisons: a set
// filled in that order is built by appending at its end, and a comparison sort of the tens of thousands of faces a
// rectangle pick finds cost more than finding them.

#include <vector>

#include "platform/plykit/Face.h"

namespace Plykit {

// Sorts `faces` by address. `scratch` can be anything; it is left holding what the caller need not read.
void SortByAddress(std::vector<Face*>& faces, std::vector<Face*>& scratch);

}  // namespace Plykit
