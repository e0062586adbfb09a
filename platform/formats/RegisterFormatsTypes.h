#pragma once

namespace Formats {

// Enters the format value types (Guid, Decimal, DateTime) into the type registry, after RegisterEngineMembers().
// Safe to call more than once.
void RegisterFormatsTypes();

}  // namespace Formats
