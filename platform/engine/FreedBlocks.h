#pragma once
// Freeing the many small blocks of a large mesh a batch at a time is not enough to keep each frame short: the
// allocator keeps freed small blocks aside and gathers them all at its next large request, which then pays for every
// batch at once, in whatever step makes it. GatherFreedBlocks makes such a request and gives the block back at once,
// so that a caller freeing in batches has each batch gathered in its own step.

namespace VornEngine {

void GatherFreedBlocks();

}  // namespace VornEngine
