#pragma once
// The OpenGL 3.3 core back end: draws every device call for real, offscreen (EGL, for pixel tests and tools) or on
// the app's SDL2 window. Cameras draw into the device's own colour and depth textures of each render texture; the
// screen is RenderTexture::ScreenTarget(), copied to the window by Present. Front faces are clockwise (flipped by
// the draw's flipCulling), targets are RGBA8 without sRGB, dithering is off, and read-back is exact: a flat id
// colour reads back bit for bit through Texture2D::ReadPixels, which this device serves through the render
// textures' pixel seam while it is installed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/GlMeshCache.h"
#include "platform/graphics/GlProgramCache.h"
#include "platform/graphics/GlShadowMap.h"
#include "platform/graphics/GlTargets.h"
#include "platform/graphics/GlTextureCache.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/ShaderPass.h"

namespace VornEngine {

class SdlWindow;

class GlDevice final : public IGraphicsDevice {
 public:
  // ---- Making ----
  // On the process's offscreen context. InvalidOperationException naming the missing packages (libegl-mesa0,
  // libgl1-mesa-dri) when no context can be made.
  static std::shared_ptr<GlDevice> Offscreen();
  // On the engine's window, which it takes over (see SdlGlContext). InvalidOperationException with SDL's reason.
  static std::shared_ptr<GlDevice> OnWindow(SdlWindow& window);
  explicit GlDevice(std::shared_ptr<GlContext> context);
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // ---- Checks ----
  // Builds the program of every pass of every registered shader, alone and with all its keywords. Empty when all
  // build; else one line per failure with the shader's name and GL's log.
  std::vector<std::string> CheckEveryShader(const std::vector<std::string>& shaderNames);

  // ---- IGraphicsDevice ----
  std::string Name() const override;
  void BeginFrame() override;
  void Present() override;
  void EndFrame() override;
  void BeginCamera(const CameraRenderInfo& info) override;
  void RenderShadows(const ShadowPass& shadows) override;
  void BeginStage(RenderStage) override {}
  void EndCamera() override;
  void SetRenderTarget(RenderTexture& colour, RenderTexture& depth) override;
  void SetViewport(const Rect& pixels) override;
  void Clear(bool clearDepth, bool clearColour, const Color& colour) override;
  void Draw(const DrawCommand& command) override;
  void Blit(Texture& source, RenderTexture& destination, const DrawCommand* material) override;

 private:
  // How the camera render's receivers read its shadow map.
  struct ShadowReading {
    Ref<Light> light;
    Matrix4x4 worldToShadow;  // world to map coordinates in 0..1, depth in z
    float strength = 1;
    float depthBias = 0;      // in map depth
    float normalBias = 0;     // in world units
    bool soft = false;
  };

  // What one pass draws: the mesh's buffers and submesh, or the device's quad over the whole target.
  struct Geometry {
    const GlMeshCache::Buffers* buffers = nullptr;
    GlMeshCache::Range range;
    bool quad = false;
  };

  // ---- Drawing ----
  // Draws the casters' depths into the shadow map; false when the map cannot be made.
  bool DrawShadowMap(const GlProgramCache::Program& program, const ShadowPass& shadows);
  void DrawPasses(const DrawCommand& command, bool quad);
  void DrawPass(const DrawCommand& command, Shader& shader, const ShaderPass& pass, bool quad);
  void Submit(const Geometry& geometry, const std::vector<Matrix4x4>& instances);
  // Scissors to the pixels, within the camera's scissor rectangle when it has one.
  void Scissor(const Rect& pixels) const;
  void SetBuiltins(const GlProgramCache::Program& program, const Matrix4x4& matrix, int layer, bool instanced,
                   bool quad, int billboard, bool receiveShadows);
  void SetShadowReading(const GlProgramCache::Builtins& builtins, int lightIndex);
  void SetMaterialValues(const GlProgramCache::Program& program, const DrawCommand& command, const Shader& shader);
  unsigned TextureFor(Texture* texture, const std::string& name, const Shader& shader);
  void CopyQuad(Texture& source);
  // Binds the current target and viewport again after a texture upload or a resolve moved the bindings.
  bool Rebind();

  std::shared_ptr<GlContext> m_context;  // first: the caches below free their GL objects before it goes
  GlProgramCache m_programs;
  GlMeshCache m_meshes;
  GlTextureCache m_textures;
  GlTargets m_targets;
  GlShadowMap m_shadowMap;
  unsigned m_instanceBuffer = 0;

  // ---- The camera render in progress ----
  Matrix4x4 m_view = Matrix4x4::identity;
  Matrix4x4 m_projection = Matrix4x4::identity;
  std::vector<Ref<Light>> m_lights;
  std::optional<ShadowReading> m_shadows;
  Ref<RenderTexture> m_colour;
  Ref<RenderTexture> m_depth;
  Rect m_viewport;
  std::optional<Rect> m_scissor;  // the camera's scissor rectangle, in target pixels
  Ref<RenderTexture> m_picture;  // post-processing's picture, whose lit draws also write their ambient term
  Ref<RenderTexture> m_ambient;  // into this target
  bool m_ambientBound = false;   // the bound framebuffer writes output 1 into m_ambient
};

}  // namespace VornEngine
