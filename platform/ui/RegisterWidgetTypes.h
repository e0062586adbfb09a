#pragma once
// Registers the controls of the toolkit (selectables, scroll views) and their event kinds. Part of RegisterUITypes.

namespace VornEngine::UI {

void RegisterWidgetTypes();

}  // namespace VornEngine::UI
