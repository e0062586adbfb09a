#pragma once

namespace Tavrin::Testing {

// For the leak checker of the sanitized tests. When a library is unloaded, what it kept in its own globals is
// reported as leaked and the report has lost the library's name, so no suppression by library can match it. Mesa
// unloads its DRI driver (the software rasteriser and the compiler it uses) when an EGL display is terminated. Called
// once the offscreen GL device exists, this marks every library loaded by then as never to be unloaded, so what Mesa
// keeps stays reachable and a leak of it still names its library (testing/leaks.supp). Does nothing without
// AddressSanitizer.
void KeepGraphicsLibrariesLoaded();

}  // namespace Tavrin::Testing
