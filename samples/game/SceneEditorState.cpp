/*
 * Ties the fallback IQvEState registration to the component's life and asks the container afresh
 * at each IsCreated call.
 */
#include "samples/game/SceneEditorState.h"

#include "core/IOC.h"
#include "core/IQvE.h"

namespace Arbelt::Pawnling {

using QvCommon::IOC;
using QvCommon::IQvEState;

bool SceneEditorState::IsCreated() const { return IOC::Resolve<QvCommon::IQvE>() != nullptr; }

// Registering and removing both cast to the interface base, whose address can differ from the
// component's, so both name the same pointer.
void SceneEditorState::OnCreate() { IOC::RegisterFallback<IQvEState>(static_cast<IQvEState*>(this)); }

void SceneEditorState::OnDestroy() { IOC::UnregisterFallback<IQvEState>(static_cast<const IQvEState*>(this)); }

}  // namespace Arbelt::Pawnling
