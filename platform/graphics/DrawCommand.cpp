/*
 * Gathers a mesh, material and block into one command at call time, leaving renderer, canvas,
 * instances, layer and sub-shader at their defaults for the caller to set.
 */
#include "platform/graphics/DrawCommand.h"

#include "platform/graphics/ImmediateDraw.h"

namespace VornEngine {

DrawCommand MakeDrawCommand(DrawSource source, Mesh* mesh, int submesh, const Matrix4x4& matrix, Material& material,
                            const MaterialPropertyBlock* block, int pass) {
  DrawCommand command;
  command.source = source;
  command.mesh = mesh;
  // A null mesh, as in a blit, keeps version 0 and triangle topology.
  if (mesh) {
    command.meshVersion = mesh->Version();
    command.topology = mesh->GetTopology(submesh);
  }
  command.submesh = submesh;
  command.matrix = matrix;
  command.material = &material;
  command.shader = material.Shader();
  command.pass = pass;
  command.values = MaterialSnapshot::Take(material, block);
  if (block) command.block = *block;
  command.flipCulling = (matrix.Determinant() < 0) != ImmediateDraw::InvertCulling();
  return command;
}

}  // namespace VornEngine
