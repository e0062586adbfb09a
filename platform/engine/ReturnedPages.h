#pragma once
// Giving a large block back to the system costs in proportion to the pages it holds, paid in full by the free that
// unmaps it. ReturnPages lets a caller pay it over several steps first: the whole pages inside the block are given
// back (they read as zeros after, as fresh pages), so the block's free is then cheap. Its bookkeeping outside the
// block's bytes is left alone.

#include <cstddef>

namespace VornEngine {

// The whole pages within [data, data + bytes), of a block the caller still owns and no longer reads.
void ReturnPages(void* data, std::size_t bytes);

}  // namespace VornEngine
