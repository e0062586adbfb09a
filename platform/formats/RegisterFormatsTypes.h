#pragma once

namespace Formats {

// Enters the format value types (Guid, Decimal, DateTime) into the type registry. Starts the libraries it links
// first; calling it again does nothing.
void RegisterFormatsTypes();

}  // namespace Formats
