#pragma once
// The project store's events; members keep their slot order and arrive with the operations that raise them.

#include <variant>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "project_store/ProjectEventArgs.h"

namespace Arbelt::QvSL {

class IProjectAsync;

// One object handed to a save: an engine object, or a scene (a value handle, not an engine object).
using SavedObject = std::variant<VornEngine::Ref<VornEngine::Object>, VornEngine::Scene>;
using BeginSaveArgs = ProjectEventArgs<std::vector<SavedObject>>;

class IProjectEvents {
 public:
  virtual ~IProjectEvents() = default;

  // The store that raises these events.
  virtual IProjectAsync* Project() = 0;
  // Before a save starts, with the objects about to be saved; a scene save hands the scene first.
  virtual VornEngine::Event<IProjectAsync*, const BeginSaveArgs&>& BeginSave() = 0;
};

}  // namespace Arbelt::QvSL
