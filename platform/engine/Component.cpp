/*
 * Passes transform and name through to the scene object, so m_sceneObject must be set before any
 * call here.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"

namespace VornEngine {

Transform* Component::Transform() const { return m_sceneObject->Transform(); }

const std::string& Component::Name() const { return m_sceneObject->Name(); }

void Component::SetName(std::string name) { m_sceneObject->SetName(std::move(name)); }

}  // namespace VornEngine
