#pragma once
// The marker base of the framework's main module: the one type that module's start-up registration hangs on. The
// generic form of the marker is left out: nothing derives from it, and a class and a template cannot share the
// name.

#include "core/KnownAssemblies.h"

namespace Arbelt::DaRevadi {

class ABRoot {
 public:
  virtual ~ABRoot() = default;

  // Puts the framework's main module among the modules the scanners search.
  static void RegisterAssembly() { QvCommon::KnownAssemblies::Add("Arbelt.DaRevadi"); }
};

}  // namespace Arbelt::DaRevadi
