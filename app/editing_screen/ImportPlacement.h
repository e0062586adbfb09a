#pragma once
// Where imported objects go and how they are announced. Every import would otherwise land where its file put it
// (an OBJ at the origin), on top of what is there and of the import before it: the new objects move together
// beside what the scene shows, along x, so each import can be seen and picked apart from the others.

#include <cstddef>
#include <string>
#include <vector>

namespace VornEngine {
class SceneObject;
}

namespace Tavrin::ImportPlacement {

// The document's objects the scene holds now: editable, not soft-deleted, with faces.
std::vector<VornEngine::SceneObject*> DocumentObjects();
// Those of DocumentObjects() that were not in before.
std::vector<VornEngine::SceneObject*> AddedSince(const std::vector<VornEngine::SceneObject*>& before);
// Moves the added objects, keeping their places among themselves, to just past the others' +x side when their
// boxes meet; the gap is a tenth of the larger of the two sizes along x.
void PlaceBeside(const std::vector<VornEngine::SceneObject*>& added,
                 const std::vector<VornEngine::SceneObject*>& others);
// "Imported Table.obj: 3 objects" (with ", 2 materials" when the file brought any).
std::string Announcement(const std::string& fileName, std::size_t objects, std::size_t materials);

}  // namespace Tavrin::ImportPlacement
