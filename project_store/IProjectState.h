#pragma once
// The open project's state, in slot order.

#include <memory>

#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

class IProjectAsync;

class IProjectState {
 public:
  virtual ~IProjectState() = default;

  virtual IProjectAsync* Project() = 0;
  virtual bool IsOpened() = 0;
  // The open project's record and the root of its tree; null when none is open.
  virtual std::shared_ptr<QvSL::ProjectInfo> ProjectInfo() = 0;
  virtual std::shared_ptr<ProjectItem> RootFolder() = 0;
  // The item of the scene loaded in the editor; null when none.
  virtual std::shared_ptr<ProjectItem> LoadedScene() = 0;
  virtual void SetLoadedScene(std::shared_ptr<ProjectItem> item) = 0;
};

}  // namespace Arbelt::QvSL
