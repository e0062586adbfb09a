#pragma once

namespace Arbelt::QvSL {

// How an entry of an import tree relates to the open project.
enum class ImportStatus { None = 0, New = 1, Conflict = 2, Overwrite = 3 };

}  // namespace Arbelt::QvSL
