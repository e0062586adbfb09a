#pragma once
// A list of rendering commands recorded once and replayed every frame, for every camera it is attached to, until
// cleared. Recording only stores values (objects by Ref, blocks copied); nothing runs until the render loop replays
// the buffer at its camera event. Commands() hands the list out as values, the same for every back end.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RenderTextureFormat.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/FilterMode.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderTargetIdentifier.h"
#include "platform/graphics/RenderTextureReadWrite.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

class CommandBuffer {
 public:
  // ---- Commands, as values ----
  struct ClearRenderTargetCommand {
    bool clearDepth = true;
    bool clearColor = true;
    Color backgroundColor;
  };
  struct DrawMeshCommand {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<VornEngine::Material> material;
    int submesh = 0;
    int pass = -1;  // every pass
    std::optional<MaterialPropertyBlock> block;
  };
  struct DrawMeshInstancedCommand {
    Ref<Mesh> mesh;
    int submesh = 0;
    Ref<VornEngine::Material> material;
    int pass = -1;
    std::vector<Matrix4x4> matrices;  // exactly the count drawn
    std::optional<MaterialPropertyBlock> block;
  };
  struct DrawRendererCommand {
    Ref<VornEngine::Renderer> renderer;
    Ref<VornEngine::Material> material;
    int submesh = 0;
    int pass = -1;
  };
  struct GetTemporaryRTCommand {
    int nameID = -1;
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    VornEngine::FilterMode filter = VornEngine::FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::Default;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
    int antiAliasing = 1;
  };
  struct ReleaseTemporaryRTCommand {
    int nameID = -1;
  };
  struct SetRenderTargetCommand {
    RenderTargetIdentifier color;
    std::optional<RenderTargetIdentifier> depth;  // none: the colour target's own depth
  };
  struct SetViewportCommand {
    Rect pixels;
  };
  struct BlitCommand {
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;
    Ref<VornEngine::Material> material;  // none: a plain copy
    int pass = -1;
  };
  struct SetGlobalFloatCommand {
    int nameID = -1;
    float value = 0;
  };
  struct SetGlobalVectorCommand {  // colours too
    int nameID = -1;
    Vector4 value;
  };
  using Command = std::variant<ClearRenderTargetCommand, DrawMeshCommand, DrawMeshInstancedCommand,
                               DrawRendererCommand, GetTemporaryRTCommand, ReleaseTemporaryRTCommand,
                               SetRenderTargetCommand, SetViewportCommand, BlitCommand, SetGlobalFloatCommand,
                               SetGlobalVectorCommand>;

  // ---- Identity and contents ----
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::vector<Command>& Commands() const { return m_commands; }
  void Clear() { m_commands.clear(); }

  // ---- Recording ----
  // A depth-only clear leaves colour untouched; its colour is then opaque black whatever was passed.
  void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
  void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, VornEngine::Material* material, int submeshIndex = 0,
                int shaderPass = -1, const MaterialPropertyBlock* properties = nullptr);
  // One instanced call of the first count matrices. A count below 0 or above matrices.size() throws
  // ArgumentException; count 0 draws nothing.
  void DrawMeshInstanced(Mesh* mesh, int submeshIndex, VornEngine::Material* material, int shaderPass,
                         const std::vector<Matrix4x4>& matrices, int count,
                         const MaterialPropertyBlock* properties = nullptr);
  void DrawMeshInstanced(Mesh* mesh, int submeshIndex, VornEngine::Material* material, int shaderPass,
                         const std::vector<Matrix4x4>& matrices);
  // Draws the renderer whatever its own switch, its object's active state and the camera's culling mask say (editor
  // cameras draw their caches this way); never with forceRenderingOff.
  void DrawRenderer(VornEngine::Renderer* renderer, VornEngine::Material* material, int submeshIndex = 0,
                    int shaderPass = -1);
  // The temporary is also the global texture of that id until released; whatever is still held when the camera's
  // frame ends is released then.
  void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0,
                      VornEngine::FilterMode filter = VornEngine::FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default,
                      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default, int antiAliasing = 1);
  void ReleaseTemporaryRT(int nameID);
  void SetRenderTarget(const RenderTargetIdentifier& color);
  void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
  void SetViewport(const Rect& pixels);
  // Sets "_MainTex" to the source for the material; the destination stays bound afterwards.
  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
            VornEngine::Material* material = nullptr, int pass = -1);
  void SetGlobalFloat(std::string_view name, float value);
  void SetGlobalFloat(int nameID, float value);
  void SetGlobalVector(std::string_view name, const Vector4& value);
  void SetGlobalVector(int nameID, const Vector4& value);
  void SetGlobalColor(std::string_view name, const Color& value);
  void SetGlobalColor(int nameID, const Color& value);

 private:
  std::string m_name;
  std::vector<Command> m_commands;
};

}  // namespace VornEngine
