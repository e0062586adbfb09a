#pragma once
// The persistence demos' scenes and the registration of their types. Each demo scene holds a 64-bit dependency holder
// and its demo on an object the store never saves or clears ("QvSL Demo").

namespace Arbelt::QvSL::Demo {

// Registers the demos' types once a process and the two asset libraries the save demo names on every call.
void RegisterPersistenceSamples();

// A camera, two shapes and the store keyed by CustomID on "QvSL".
void BuildCustomIDScene();
void BuildLockProjectScene();
void BuildSetGetValueScene();
// Save, Load and Destroy buttons, the fading overlay with its caption, and a camera, a light and three shapes to
// save.
void BuildQvSLDemoScene();

inline constexpr const char* kBuiltInLibraryName = "QvSLDemo/BuiltInAssetLibrary";
inline constexpr const char* kSceneLibraryName = "QvSLDemo/SceneAssetLibrary";

}  // namespace Arbelt::QvSL::Demo
