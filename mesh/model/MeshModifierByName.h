#pragma once
// The editing screen's per-object modifier and the element editors' wire overlays sit above this library; they are
// reached only by their registered names.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration::MeshModifierByName {

// The object's "Tavrin.PKMeshModifier", or null (also while that type is not registered).
VornEngine::Component* Find(const VornEngine::SceneObject& object);
// False only for an object whose modifier says it is hidden.
bool IsVisible(const VornEngine::SceneObject& object);
// The modifier's boolean field of that name ("MirrorX", …); false when it has none.
bool Flag(VornEngine::Component& modifier, std::string_view field);
void SetFlag(VornEngine::Component& modifier, std::string_view field, bool value);
// The modifiers' static StateChanged: true makes every modifier rebuild its mirror copies on its next step.
void SetStateChanged(bool value);
// Refreshes every edge wire overlay; nothing when the element editors are not registered.
void SynchronizeEdgeShowers();

}  // namespace Arbelt::PlykitIntegration::MeshModifierByName
