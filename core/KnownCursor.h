/*
 * Cursor kinds with fixed numbers; zero is VResize, not None.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class KnownCursor { VResize = 0, HResize = 1, DropNotAllowed = 2, DropAllowed = 3, None = 4 };

}  // namespace Arbelt::QvCommon
