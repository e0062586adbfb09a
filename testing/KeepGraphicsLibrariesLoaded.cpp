#include "testing/KeepGraphicsLibrariesLoaded.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace Tavrin::Testing {

void KeepGraphicsLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        // The program itself has no name here.
        if (info->dlpi_name && *info->dlpi_name) {
          static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
        }
        return 0;
      },
      &libraries);
  // RTLD_NOLOAD only takes another reference to a loaded library, and RTLD_NODELETE keeps it loaded after every
  // dlclose; the references are never given back.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace Tavrin::Testing
