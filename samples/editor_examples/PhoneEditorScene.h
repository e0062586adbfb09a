#pragma once
// The phone editor: the editor example base with the phone layout's extensions beside the editor.

namespace Tavrin::Samples {

// The shell's built-in windows over the sample store, laid out by the phone layout: the Scene window beside or
// above one tab group, the phone's header and footer bars, the phone's UI scale.
void BuildPhoneEditorScene();

}  // namespace Tavrin::Samples
