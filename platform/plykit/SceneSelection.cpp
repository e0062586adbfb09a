/*
 * Empties a selection or narrows it to one vertex, replacing earlier vertices.
 */
#include "platform/plykit/SceneSelection.h"

namespace Plykit {

void SceneSelection::Clear() {
  gameObject = nullptr;
  mesh = nullptr;
  vertices.clear();
}

void SceneSelection::SetSingleVertex(int vertex) { vertices.assign(1, vertex); }

}  // namespace Plykit
