#pragma once
// Registers the event system's components and the UI event types with the engine and the type registry.
// Called by RegisterUITypes after the layout types (it derives from UIBehaviour).

namespace VornEngine::UI {

void RegisterEventSystemTypes();

}  // namespace VornEngine::UI
