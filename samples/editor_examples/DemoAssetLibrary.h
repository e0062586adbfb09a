#pragma once
// The samples' built-in asset library "DemoAssetLibrary": a checker texture, a material drawn with it and a cube
// mesh, listed in the application's static library list so the store finds it by name.

namespace Tavrin::Samples {

inline constexpr const char* kDemoAssetLibrary = "DemoAssetLibrary";
// Its ordinal among the static libraries.
inline constexpr int kDemoAssetLibraryOrdinal = 1;

// Registers the library and the static library list as resources; called by RegisterEditorExamples().
void RegisterDemoAssetLibrary();

}  // namespace Tavrin::Samples
