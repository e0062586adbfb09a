#pragma once
// What the user has selected: an ordered list of engine objects and one active object among them. An empty list
// means nothing is selected.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class SceneObject;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

using ObjectArray = std::vector<VornEngine::Ref<VornEngine::Object>>;
// Raised with the whole previous list, also the objects that stay selected.
using RuntimeSelectionChanged = VornEngine::Event<const ObjectArray&>;

class IRuntimeSelection {
 public:
  virtual ~IRuntimeSelection() = default;

  // ---- Events ----
  virtual RuntimeSelectionChanged& SelectionChanged() = 0;

  // ---- Switches ----
  // While off, the public setters are ignored; the content stays.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // While on (and the editor's undo is on), the setters record an undo step.
  virtual bool EnableUndo() const = 0;
  virtual void SetEnableUndo(bool enableUndo) = 0;

  // ---- Content ----
  // Setting the active object replaces the whole selection with that object (or clears it for null).
  virtual VornEngine::SceneObject* ActiveGameObject() const = 0;
  virtual void SetActiveGameObject(VornEngine::SceneObject* value) = 0;
  virtual VornEngine::Object* ActiveObject() const = 0;
  virtual void SetActiveObject(VornEngine::Object* value) = 0;
  virtual const ObjectArray& Objects() const = 0;
  // The recording setter.
  virtual void SetObjects(const ObjectArray& value) = 0;
  virtual std::vector<VornEngine::Ref<VornEngine::SceneObject>> GameObjects() const = 0;
  virtual VornEngine::Transform* ActiveTransform() const = 0;
  virtual int Length() const = 0;
  virtual bool IsSelected(const VornEngine::Object* object) const = 0;
  // The non-recording change that undo and redo use: nothing at all happens when the list is the current one.
  virtual void Select(VornEngine::Object* activeObject, const ObjectArray& objects) = 0;
};

}  // namespace Arbelt::QvCommon
