#pragma once
// File names made from material, document and object names, which come from other apps too: nothing in them may
// reach outside the export folder or name a file another system cannot hold.

#include <cstddef>
#include <string>
#include <string_view>

namespace Arbelt::PlykitIntegration::ExportNames {

// Every blank and every character no common file system accepts becomes "_"; an empty name becomes the fallback.
std::string Safe(std::string_view name, std::string_view fallback);
// At most `codePoints` code points, never splitting one.
std::string CutToCodePoints(std::string_view name, std::size_t codePoints);
// Shortened on a code point boundary so that the name with the longest extension written fits a file name.
std::string FitFileName(std::string_view name);

}  // namespace Arbelt::PlykitIntegration::ExportNames
