#pragma once
// The materials callers load by name (Resources::Load<Material>): each engine makes its own on first load.
//   "MeshEditor.FaceHighlight"  the face highlight of the simple mesh face editor
//   "ObjectWireframe"           a line material with "_Color"
//   "ArbeltLightGizmo", "ArbeltCameraGizmo", "ArbeltAudioSourceGizmo"
//                               instanced camera-facing icons, each with a placeholder picture
// The modelling layer's "Materials/PK…Picker" names are left unserved on purpose: it falls back to the shaders.

namespace VornEngine {

// Called by RegisterShadingTypes, after the shaders.
void RegisterNamedMaterials();

}  // namespace VornEngine
