#pragma once
// The store with the names of its built-in and scene-dependency asset libraries.

#include <string>

#include "project_store/IProjectAsync.h"

namespace Arbelt::QvSL {

// The service is shared with the store that implements both: it is a virtual base.
class IProjectAsyncWithAssetLibraries : public virtual IProjectAsync {
 public:
  virtual std::string BuiltInLibraryName() = 0;
  virtual void SetBuiltInLibraryName(std::string name) = 0;
  virtual std::string SceneDepsAssetLibraryName() = 0;
  virtual void SetSceneDepsAssetLibraryName(std::string name) = 0;
};

}  // namespace Arbelt::QvSL
