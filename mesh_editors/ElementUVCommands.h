#pragma once
// The UV commands of the element editors, apart from any editor: each takes a mesh with the vertex indexes or the
// faces its editor's selection designates, so the vertex, edge and face modes move, project, reset and unwrap
// texture coordinates alike. All of them work on UV channel 0. Projections and resets neither rebuild the mesh nor
// notify anyone (the caller refreshes); TransformUVs rebuilds.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mesh/model/UVHandleSizeChange.h"
#include "mesh_editors/base/UnwrapProgress.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration::ElementUVCommands {

// A command on a mesh's faces.
using FaceCommand = void (*)(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces);
// One mesh of a smart unwrap with the faces it unwraps.
using MeshFaces = std::pair<VornEngine::Ref<Plykit::PolyMeshComponent>, Plykit::FaceList>;

// The faces every distinct vertex of which is among the vertices (a face without vertices counts), in face order.
Plykit::FaceList CoveredFaces(const Plykit::PolyMesh& mesh, std::span<const int> vertices);

// Planar projection of each face along its own normal.
void ProjectNormal(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces);
void ProjectBox(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces);
// Back to automatic UVs, recomputed from each face's settings.
void ResetUVs(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces);
void ProjectSphere(Plykit::PolyMeshComponent& mesh, const std::vector<int>& vertices);

// Moves each listed vertex's UV once (repeats are passed over) by the UV handle's change, writes the UVs and rebuilds
// the mesh; ArgumentOutOfRangeException, nothing changed, for an index beyond the mesh (a stale selection). True when a moved vertex lies on a face with automatic UVs: the refresh
// recomputes those from the face's settings, so the caller warns with ShowAutoUVsWarning once all meshes are done.
bool TransformUVs(Plykit::PolyMeshComponent& mesh, std::span<const int> vertices, const UVHandleSizeChange& change);
// "Auto UVs detected, manually unwrap first", on the next frame.
void ShowAutoUVsWarning();

// The smart unwrap of each mesh's faces in turn, one mesh after the other (meshes destroyed meanwhile are passed
// over). The progress answering false, or a grouping that hands over no groups, ends the whole routine. When it
// reaches its end without projecting a group, it shows `nothingProjected` as a toast (nothing when empty). With no
// mesh it ends at once, silently.
VornEngine::Routine SmartUnwrap(std::vector<MeshFaces> meshes, float angle, float padding, UnwrapProgress progress,
                                std::string nothingProjected);

}  // namespace Arbelt::PlykitIntegration::ElementUVCommands
