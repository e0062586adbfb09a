/*
 * Turns a primitive into a named, placed shape and adds the component that exposes it to the
 * editor.
 */
#include "samples/editor_examples/ToolExampleObjects.h"

#include "core/ExposeToEditor.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Samples {

VornEngine::SceneObject* MakeEditableShape(PrimitiveShape shape, const char* name, VornEngine::Vector3 position,
                                           VornEngine::SceneObject* parent) {
  VornEngine::SceneObject* object = CreatePrimitive(shape);
  object->SetName(name);
  object->Transform()->SetPosition(position);
  // The position was assigned before this parent is attached, so the parent's transform played no
  // part in it.
  if (parent) object->Transform()->SetParent(parent->Transform(), true);
  object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return object;
}

}  // namespace Tavrin::Samples
