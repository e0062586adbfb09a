#pragma once
// Freeing the many small blocks of a large mesh a batch at a time is not enough to keep each frame short: the
// allocator keeps freed small blocks aside and gathers them all at its next large request, which then pays for every
// batch at once, in whatever step makes it. GatherFreedBlocks makes such a request and gives the block back at once,
// so that a caller freeing in batches has each batch gathered in its own step.

namespace VornEngine {

void GatherFreedBlocks();

// Editing a large mesh frees and asks again for blocks of its size over and over (an overlay built on entering a
// mode, the arrays of a refresh): by default the allocator hands freed memory at the top of its heap back to the
// system at once, and each block asked for again then costs a page fault a page, which under a busy machine took
// two thirds of entering vertex mode on a 100,000-face mesh. KeepFreedMemory keeps up to 256 MB of it for reuse, and
// blocks up to 32 MB (the largest the allocator's own rule takes from the heap) in the heap, so that they are reused
// too. Set once, when the engine starts.
void KeepFreedMemory();

}  // namespace VornEngine
