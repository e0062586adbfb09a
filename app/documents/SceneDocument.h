#pragma once
// The scene as a document sees it, on the main thread: which meshes a save writes and the records it writes of them.

#include <vector>

#include "app/documents/IDocumentPalette.h"
#include "app/documents/MeshEditorStateSerializer.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Tavrin::SceneDocument {

// Package meshes with at least one triangle on objects exposed to the editor (inactive ones too, so a hidden object
// is kept) and not soft-deleted, in ascending instance number of their objects.
std::vector<Plykit::PolyMeshComponent*> EditableMeshes();
// Package meshes with at least one triangle, whatever their object: what a load replaces.
std::vector<Plykit::PolyMeshComponent*> MeshesWithTriangles();

// The object's mesh record; an object without a PKMeshModifier gets one, visible. Slots whose material no palette set
// holds (or with no palette) are stored as 0.
MeshStateSerializer ToMeshRecord(Plykit::PolyMeshComponent& mesh, IDocumentPalette* palette);

// The root record of these meshes under "<name>~<instance number>" keys, the palette's materials (their textures
// encoded now) and a copy of the render settings.
MeshEditorStateSerializer Collect(const std::vector<Plykit::PolyMeshComponent*>& meshes, IDocumentPalette* palette,
                                  const PostProcessingSettings& settings);

}  // namespace Tavrin::SceneDocument
