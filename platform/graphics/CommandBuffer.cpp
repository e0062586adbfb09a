/*
 * Turns each recording call into one command value appended to a single list, so the order of
 * calls is the order of replay. Targets, sizes, pass numbers and null objects are stored as given,
 * without a check here; the instance count is the exception. The overloads that take a name or a
 * colour, or leave out the count, convert their arguments and hand over to a fuller one, so each
 * call still adds exactly one command.
 */
#include "platform/graphics/CommandBuffer.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {

namespace {

// A null block becomes an empty optional. Otherwise the values are copied, so the caller may
// change, reuse or destroy its block once the recording call returns.
std::optional<MaterialPropertyBlock> Copied(const MaterialPropertyBlock* block) {
  return block ? std::optional<MaterialPropertyBlock>(*block) : std::nullopt;
}

}  // namespace

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor) {
  m_commands.emplace_back(
      ClearRenderTargetCommand{clearDepth, clearColor, clearColor ? backgroundColor : Color::black});
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, VornEngine::Material* material, int submeshIndex,
                             int shaderPass, const MaterialPropertyBlock* properties) {
  m_commands.emplace_back(
      DrawMeshCommand{mesh, matrix, material, submeshIndex, shaderPass, Copied(properties)});
}

void CommandBuffer::DrawMeshInstanced(Mesh* mesh, int submeshIndex, VornEngine::Material* material, int shaderPass,
                                      const std::vector<Matrix4x4>& matrices, int count,
                                      const MaterialPropertyBlock* properties) {
  // Runs before anything is appended, so a throw leaves the list as it was. The sign is tested on
  // the int, before the cast to an unsigned type. With 3 matrices, counts 0 to 3 pass and -1 or 4
  // throws; 0 still records a command, with an empty matrix list.
  if (count < 0 || static_cast<std::size_t>(count) > matrices.size()) {
    throw ArgumentException("DrawMeshInstanced draws " + std::to_string(count) + " instances, but " +
                                std::to_string(matrices.size()) + " matrices were given.",
                            "count");
  }
  // Keeps only the matrices drawn: 5 given with a count of 2 stores the first two, so a replay
  // reads the count from the stored vector's size.
  m_commands.emplace_back(DrawMeshInstancedCommand{
      mesh, submeshIndex, material, shaderPass,
      std::vector<Matrix4x4>(matrices.begin(), matrices.begin() + count), Copied(properties)});
}

void CommandBuffer::DrawMeshInstanced(Mesh* mesh, int submeshIndex, VornEngine::Material* material, int shaderPass,
                                      const std::vector<Matrix4x4>& matrices) {
  // The count is the vector's own size and the property block stays null.
  DrawMeshInstanced(mesh, submeshIndex, material, shaderPass, matrices, static_cast<int>(matrices.size()));
}

void CommandBuffer::DrawRenderer(VornEngine::Renderer* renderer, VornEngine::Material* material, int submeshIndex,
                                 int shaderPass) {
  m_commands.emplace_back(DrawRendererCommand{renderer, material, submeshIndex, shaderPass});
}

void CommandBuffer::GetTemporaryRT(int nameID, int width, int height, int depthBuffer,
                                   VornEngine::FilterMode filter, RenderTextureFormat format,
                                   RenderTextureReadWrite readWrite, int antiAliasing) {
  m_commands.emplace_back(
      GetTemporaryRTCommand{nameID, width, height, depthBuffer, filter, format, readWrite, antiAliasing});
}

void CommandBuffer::ReleaseTemporaryRT(int nameID) { m_commands.emplace_back(ReleaseTemporaryRTCommand{nameID}); }

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color) {
  // The empty depth is what sets this apart from the overload below, which always stores one.
  m_commands.emplace_back(SetRenderTargetCommand{color, std::nullopt});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
  m_commands.emplace_back(SetRenderTargetCommand{color, depth});
}

void CommandBuffer::SetViewport(const Rect& pixels) { m_commands.emplace_back(SetViewportCommand{pixels}); }

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         VornEngine::Material* material, int pass) {
  m_commands.emplace_back(BlitCommand{source, destination, material, pass});
}

void CommandBuffer::SetGlobalFloat(std::string_view name, float value) {
  // The name becomes an id while recording, so the stored command holds no string and replay needs
  // no lookup.
  SetGlobalFloat(Shader::PropertyToID(name), value);
}

void CommandBuffer::SetGlobalFloat(int nameID, float value) {
  m_commands.emplace_back(SetGlobalFloatCommand{nameID, value});
}

void CommandBuffer::SetGlobalVector(std::string_view name, const Vector4& value) {
  SetGlobalVector(Shader::PropertyToID(name), value);
}

void CommandBuffer::SetGlobalVector(int nameID, const Vector4& value) {
  m_commands.emplace_back(SetGlobalVectorCommand{nameID, value});
}

void CommandBuffer::SetGlobalColor(std::string_view name, const Color& value) {
  // Colours share the vector command, so a replay can't tell them from plain vectors.
  SetGlobalVector(Shader::PropertyToID(name), static_cast<Vector4>(value));
}

void CommandBuffer::SetGlobalColor(int nameID, const Color& value) {
  SetGlobalVector(nameID, static_cast<Vector4>(value));
}

}  // namespace VornEngine
