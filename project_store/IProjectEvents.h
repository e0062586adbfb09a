#pragma once
// The project store's events, in slot order. Each is raised by the service (the sender) with arguments whose Payload
// is given beside it; the operations say at which step they raise.

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "project_store/ProjectEventArgs.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProjectAsync;

// One object handed to a save: an engine object, or a scene (a value handle, not an engine object).
using SavedObject = std::variant<VornEngine::Ref<VornEngine::Object>, VornEngine::Scene>;
using BeginSaveArgs = ProjectEventArgs<std::vector<SavedObject>>;

// An event of the store whose arguments carry a P (void: no payload).
template <class P = void>
using ProjectEvent = VornEngine::Event<IProjectAsync*, const ProjectEventArgs<P>&>;

using TwoNames = std::pair<std::string, std::string>;

class IProjectEvents {
 public:
  virtual ~IProjectEvents() = default;

  // The store that raises these events.
  virtual IProjectAsync* Project() = 0;
  // The project lock was taken; was released.
  virtual ProjectEvent<>& Locked() = 0;
  virtual ProjectEvent<>& Released() = 0;
  virtual ProjectEvent<std::vector<std::shared_ptr<ProjectInfo>>>& GetProjectsCompleted() = 0;
  virtual ProjectEvent<std::shared_ptr<ProjectInfo>>& CreateProjectCompleted() = 0;
  // (project name, target project name).
  virtual ProjectEvent<TwoNames>& CopyProjectCompleted() = 0;
  virtual ProjectEvent<std::string>& DeleteProjectCompleted() = 0;
  // (project name, target path).
  virtual ProjectEvent<TwoNames>& ExportProjectCompleted() = 0;
  // (project name, source path).
  virtual ProjectEvent<TwoNames>& ImportProjectCompleted() = 0;
  virtual ProjectEvent<std::shared_ptr<ProjectInfo>>& OpenProjectCompleted() = 0;
  // The name of the closed project.
  virtual ProjectEvent<std::string>& CloseProjectCompleted() = 0;
  // Before a save starts, with the objects about to be saved; a scene save hands the scene first.
  virtual ProjectEvent<std::vector<SavedObject>>& BeginSave() = 0;
  // (saved asset items, whether the user asked for the save).
  virtual ProjectEvent<std::pair<ProjectItems, bool>>& SaveCompleted() = 0;
  // The items about to be loaded.
  virtual ProjectEvent<ProjectItems>& BeginLoad() = 0;
  // (items, the engine objects loaded from them).
  virtual ProjectEvent<std::pair<ProjectItems, VornObjects>>& LoadCompleted() = 0;
  virtual ProjectEvent<ProjectItems>& UnloadCompleted() = 0;
  virtual ProjectEvent<>& UnloadAllCompleted() = 0;
  // (the items given, their duplicates).
  virtual ProjectEvent<std::pair<ProjectItems, ProjectItems>>& DuplicateCompleted() = 0;
  virtual ProjectEvent<ProjectItems>& CreatePrefabsCompleted() = 0;
  virtual ProjectEvent<ProjectItems>& CreateFoldersCompleted() = 0;
  // (the items' parent folders before the move, the moved items).
  virtual ProjectEvent<std::pair<ProjectItems, ProjectItems>>& MoveCompleted() = 0;
  // The items whose names changed.
  virtual ProjectEvent<ProjectItems>& RenameCompleted() = 0;
  virtual ProjectEvent<ProjectItems>& DeleteCompleted() = 0;
  virtual ProjectEvent<ProjectItems>& ImportCompleted() = 0;
};

}  // namespace Arbelt::QvSL
