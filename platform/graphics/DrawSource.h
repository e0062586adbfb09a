#pragma once
// Where a draw handed to a device came from.

namespace VornEngine {

enum class DrawSource {
  Renderer,   // a renderer the loop culled and sorted
  Buffer,     // a command buffer's DrawMesh, DrawMeshInstanced or DrawRenderer
  DrawMesh,   // Graphics::DrawMesh, queued for one loop render
  Collected,  // added for one camera render by a RenderLoop::CollectingDraws handler (terrains)
  Immediate,  // ImmediateDraw inside OnPostRender
  Blit,       // a blit through a material
  Sky,        // the sky material of a Skybox clear
  Canvas,     // a batch of a UI canvas; the command names the canvas
};

}  // namespace VornEngine
