/*
 * Carries out the render loop's commands with OpenGL 3.3. BeginCamera stores matrices, scissor,
 * ambient target and lights, RenderShadows fills or reuses the shadow map, and SetRenderTarget and
 * SetViewport choose where work lands. Draw, and Blit when given a material, send a shader's
 * passes through DrawPass, which picks program and geometry, uploads values and ends in Submit.
 * The chosen targets and viewport are kept as members, so Rebind can restore them after a step
 * that binds another framebuffer. Render textures reach the newest device through global hooks for
 * reading pixels and clearing.
 */
#include "platform/graphics/GlDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/Color32.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/EglContext.h"
#include "platform/graphics/GlState.h"
#include "platform/graphics/ShadowPass.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/SdlGlContext.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

namespace {

constexpr int kMaxLights = 8;  // TV_MAX_LIGHTS in common.glsl
// A matrix attribute takes four slots in a row, one per column, so instance matrices fill slots 6
// to 9.
constexpr GLuint kInstanceSlot = 6;

// The device whose targets the render textures' pixel seam reads; the newest one wins, so replacing a device never
// leaves the seam pointing at a dead one.
GlDevice* g_seamOwner = nullptr;
// Both this and the context are borrowed from the owning device, so the three pointers are set and
// cleared together.
GlTargets* g_seamTargets = nullptr;
GlContext* g_seamContext = nullptr;

// A location of -1 means the program does not use the uniform. GL reads 16 floats starting at m00
// without transposing, so the matrix has to keep its fields contiguous and column by column.
void UniformMatrix(int location, const Matrix4x4& matrix) {
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, &matrix.m00);
}

// The inverse transpose of the upper 3 x 3, column by column, for normals.
std::array<float, 9> NormalMatrix(const Matrix4x4& matrix) {
  // Writing the inverse's rows where GL expects columns does the transpose. A scale of (2, 1, 1)
  // turns the normal (1, 1, 0) into (0.5, 1, 0), which stays perpendicular to the stretched
  // surface.
  Matrix4x4 inverse = matrix.Inverse();
  return {inverse.m00, inverse.m01, inverse.m02, inverse.m10, inverse.m11,
          inverse.m12, inverse.m20, inverse.m21, inverse.m22};
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. A plain cast would round
// towards zero instead.
int RoundPixel(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

bool IsQuadSource(DrawSource source) { return source == DrawSource::Blit || source == DrawSource::Sky; }

// Looks up without inserting, unlike operator[]. The fallback's type comes from the map, so the
// caller's argument converts to it.
template <class Map>
auto FindOr(const Map& map, const std::string& name, typename Map::mapped_type fallback) {
  auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

// ---- Making ----

std::shared_ptr<GlDevice> GlDevice::Offscreen() { return std::make_shared<GlDevice>(EglContext::Offscreen()); }

std::shared_ptr<GlDevice> GlDevice::OnWindow(SdlWindow& window) {
  return std::make_shared<GlDevice>(SdlGlContext::OnWindow(window));
}

// The context has to be current before the first GL call, which is the one that applies the fixed
// state.
GlDevice::GlDevice(std::shared_ptr<GlContext> context) : m_context(std::move(context)) {
  m_context->MakeCurrent();
  GlState::ApplyFixed();
  // Larger textures and targets are refused up front (ArgumentException) instead of failing inside GL.
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // The limit can go down here but not up, and a query that left 0 behind changes nothing. Shadow
  // map sizes are capped by the same limit.
  if (largest > 0) SystemInfo::SetMaxTextureSize(std::min(SystemInfo::MaxTextureSize(), static_cast<int>(largest)));
  glGenBuffers(1, &m_instanceBuffer);

  g_seamOwner = this;
  g_seamTargets = &m_targets;
  g_seamContext = m_context.get();
  // The hooks capture nothing and read the globals when called, so they follow whichever device is
  // the owner at that time. They make its context current themselves, since a caller may ask for
  // pixels outside a frame.
  RenderTexture::SetPixelSource([](const RenderTexture& target, PixelBuffer& pixels, const PixelBuffer::Block& block) {
    if (!g_seamTargets) return;
    g_seamContext->MakeCurrent();
    g_seamTargets->ReadBack(target, pixels, block);
  });
  RenderTexture::SetDeviceClear([](RenderTexture& target) {
    if (!g_seamOwner) return false;
    g_seamContext->MakeCurrent();
    bool cleared = g_seamTargets->Clear(target);
    // Clearing may have bound the cleared texture's framebuffer, so the targets in use are put
    // back. The result tells the caller whether the device did the clear.
    if (cleared) g_seamOwner->Rebind();
    return cleared;
  });
}

GlDevice::~GlDevice() {
  // When a newer device has already taken over the hooks, the older one's destruction has to leave
  // them alone.
  if (g_seamOwner == this) {
    g_seamOwner = nullptr;
    g_seamTargets = nullptr;
    g_seamContext = nullptr;
    RenderTexture::SetPixelSource({});
    RenderTexture::SetDeviceClear({});
  }
  // glDeleteBuffers acts on whichever context is current, and that may be another device's by now.
  m_context->MakeCurrent();
  glDeleteBuffers(1, &m_instanceBuffer);
}

// ---- Checks ----

std::vector<std::string> GlDevice::CheckEveryShader(const std::vector<std::string>& shaderNames) {
  m_context->MakeCurrent();
  std::vector<std::string> failures;
  for (const std::string& name : shaderNames) {
    Shader* shader = Shader::Find(name);
    if (!shader) {
      failures.push_back(name + ": not registered");
      continue;
    }
    for (const Shader::SubShader& subShader : shader->SubShaders()) {
      for (const ShaderPass& pass : subShader.passes) {
        // Each pass is built with no keywords and with all of them. For keywords A and B that
        // tries {} and {A, B}, but neither A nor B alone. A failure adds an entry and the loop
        // goes on, so an empty result means that every build tried succeeded.
        for (const std::vector<std::string>& defines : {std::vector<std::string>{}, shader->Keywords()}) {
          std::string log;
          if (!GlProgramCache::TryBuild(pass.program, defines, log)) {
            failures.push_back(name + " (program " + pass.program + "): " + log);
          }
        }
      }
    }
  }
  return failures;
}

// ---- Frames ----

std::string GlDevice::Name() const {
  m_context->MakeCurrent();
  // glGetString returns null on an error, and building a string from null is undefined.
  const GLubyte* renderer = glGetString(GL_RENDERER);
  return std::string("OpenGL 3.3 core (") + (renderer ? reinterpret_cast<const char*>(renderer) : "unknown") + ")";
}

// Applies the fixed state again, so that a change made to the shared context between frames does
// not carry into this one.
void GlDevice::BeginFrame() {
  m_context->MakeCurrent();
  GlState::ApplyFixed();
}

void GlDevice::Present() {
  if (!m_context->HasWindow()) return;
  m_context->MakeCurrent();
  RenderTexture& screen = RenderTexture::ScreenTarget();
  // Fetched before the window's framebuffer is bound, since resolving may bind framebuffers of its
  // own.
  GLuint framebuffer = m_targets.ResolvedFramebuffer(screen);
  int width = 0, height = 0;
  m_context->DrawableSize(width, height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test limits both glClear and glBlitFramebuffer, so a leftover rectangle would
  // leave part of the window stale.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Without a framebuffer for the screen target the window simply stays black.
  if (framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Stretches the whole screen target over the whole drawable: 1280 x 720 shown in 1920 x 1080
    // is enlarged 1.5 times, with nearest sampling. Unequal proportions are not corrected.
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  m_context->SwapBuffers();
  // The window's framebuffer is still bound here, so later draws would land in it without this.
  Rebind();
}

void GlDevice::EndFrame() {
  // Any GL object the caches drop has to be deleted in this device's context.
  m_context->MakeCurrent();
  m_meshes.Prune();
  m_textures.Prune();
  m_targets.Prune();
}

// ---- Camera renders ----

void GlDevice::BeginCamera(const CameraRenderInfo& info) {
  m_context->MakeCurrent();
  m_view = info.view;
  m_projection = info.projection;
  m_scissor = info.scissor;
  m_picture = info.picture;
  m_ambient = info.ambient;
  m_lights.clear();
  // Lights are gathered once per camera, and more than eight may be kept: the layer test and the
  // limit are applied per draw in SetBuiltins, so different objects can use different lights from
  // this list.
  for (Light* light : Light::AllLights()) {
    if (light->IsActiveAndEnabled() && light->Type() != LightType::Area) m_lights.emplace_back(light);
  }
}

// Resets what BeginCamera and RenderShadows stored, so that a later draw cannot read the ended
// camera's lights or shadows. The targets and viewport stay, and so does the shadow map itself,
// which the next camera may reuse.
void GlDevice::EndCamera() {
  m_view = Matrix4x4::identity;
  m_projection = Matrix4x4::identity;
  m_scissor.reset();
  m_picture = nullptr;
  m_ambient = nullptr;
  m_lights.clear();
  m_shadows.reset();
}

void GlDevice::RenderShadows(const ShadowPass& shadows) {
  m_context->MakeCurrent();
  // Reset before anything can fail, so each early return leaves the camera's draws without shadows
  // instead of with an earlier reading.
  m_shadows.reset();
  const GlProgramCache::Program* program = m_programs.Internal("shadow_depth");
  if (!program || !shadows.light) {
    Rebind();
    return;
  }
  // A map that already holds this plan is not drawn again. Remember runs after a successful
  // drawing, so a failed one is not mistaken for a usable map.
  if (!m_shadowMap.Holds(shadows)) {
    if (!DrawShadowMap(*program, shadows)) {
      Rebind();
      return;
    }
    m_shadowMap.Remember(shadows);
  }
  // Clip space to map coordinates; the orthographic depth is linear, so a world distance is a fixed map depth.
  Matrix4x4 toMap = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
  // An orthographic m22 is -2 / (far - near), so this is 1 / (far - near). With 50 units between
  // the planes m22 is -0.04 and the factor 0.02, which turns a depth bias of 0.05 into 0.001. The
  // normal bias stays in world units, as the plan has already converted it from texels.
  float depthPerWorldUnit = -shadows.projection.m22 * 0.5f;
  m_shadows = ShadowReading{.light = shadows.light,
                            .worldToShadow = toMap * shadows.projection * shadows.view,
                            .strength = shadows.strength,
                            .depthBias = shadows.depthBias * depthPerWorldUnit,
                            .normalBias = shadows.normalBias,
                            .soft = shadows.soft};
  // Rebind does nothing while no target is set, so the map's framebuffer is unbound first to keep
  // later work out of it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Rebind();
}

bool GlDevice::DrawShadowMap(const GlProgramCache::Program& program, const ShadowPass& shadows) {
  if (!m_shadowMap.BeginDrawing(shadows.resolution, shadows.soft)) return false;
  glUseProgram(program.id);
  const GlProgramCache::Builtins& b = program.builtins;
  UniformMatrix(b.worldToView, shadows.view);
  UniformMatrix(b.projection, shadows.projection);
  // Uniforms keep their values in the program between uses, so both switches are written even
  // though they are 0.
  if (b.instanced >= 0) glUniform1i(b.instanced, 0);
  if (b.blit >= 0) glUniform1i(b.blit, 0);
  for (const ShadowCaster& caster : shadows.casters) {
    if (!caster.mesh) continue;
    const GlMeshCache::Buffers* buffers = m_meshes.Get(*caster.mesh, false);
    // Guards against a mesh that has no buffers or fewer submeshes than the plan named; such a
    // caster is left out and the rest are still drawn.
    if (!buffers || caster.submesh < 0 || caster.submesh >= static_cast<int>(buffers->submeshes.size())) continue;
    const GlMeshCache::Range& range = buffers->submeshes[static_cast<std::size_t>(caster.submesh)];
    if (range.count == 0) continue;
    // Casters differ in culling alone, so the remaining fields keep GlState's defaults.
    GlState state;
    state.cull = static_cast<int>(caster.cull);
    state.flipFaces = caster.flipCulling;
    state.Apply();
    UniformMatrix(b.objectToWorld, caster.matrix);
    Submit(Geometry{buffers, range, false}, {});
  }
  return true;
}

// ---- State ----

void GlDevice::SetRenderTarget(RenderTexture& colour, RenderTexture& depth) {
  m_context->MakeCurrent();
  m_colour = &colour;
  m_depth = &depth;
  // Choosing a target resets the viewport to all of it, so SetViewport has to be called
  // afterwards.
  m_viewport = Rect{0, 0, static_cast<float>(colour.Width()), static_cast<float>(colour.Height())};
  Rebind();
}

void GlDevice::SetViewport(const Rect& pixels) {
  // Remembered as well as applied, because Rebind sets the viewport again from this copy.
  m_viewport = pixels;
  glViewport(RoundPixel(pixels.x), RoundPixel(pixels.y), RoundPixel(pixels.width), RoundPixel(pixels.height));
}

// Returns false when a target is missing or cannot be bound, and the drawing code then skips its
// work so that nothing lands in the wrong framebuffer.
bool GlDevice::Rebind() {
  if (!m_colour || !m_depth) return false;
  // The ambient target is attached while both colour and depth are the camera's own picture. Draws
  // into any other target, such as a blit's destination, go without it.
  m_ambientBound = m_ambient && m_colour == m_picture && m_depth == m_picture;
  if (!m_targets.Bind(*m_colour, *m_depth, m_ambientBound ? m_ambient.Get() : nullptr)) return false;
  glViewport(RoundPixel(m_viewport.x), RoundPixel(m_viewport.y), RoundPixel(m_viewport.width),
             RoundPixel(m_viewport.height));
  return true;
}

// ---- Work ----

void GlDevice::Clear(bool clearDepth, bool clearColour, const Color& colour) {
  if ((!clearDepth && !clearColour) || !Rebind()) return;
  // glClear ignores the viewport but obeys the scissor, so the scissor confines the clear to the
  // viewport, cut further by the camera's rectangle if there is one.
  Scissor(m_viewport);
  // Through the engine's 8-bit rule first, so the clear lands on exactly the bytes a CPU clear would.
  Color exact = static_cast<Color>(static_cast<Color32>(colour));
  glClearColor(exact.r, exact.g, exact.b, exact.a);
  // glClear obeys the write masks too: after a draw with depth writes off, the depth clear would
  // otherwise do nothing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
  if (clearColour && m_ambientBound) {
    // The ambient target holds light, not the background: what nothing lit covers has none.
    const GLfloat none[] = {0, 0, 0, 0};
    // glClear wrote the background into every bound colour buffer, so buffer 1 is cleared again
    // after it.
    glClearBufferfv(GL_COLOR, 1, none);
  }
  glDisable(GL_SCISSOR_TEST);
  // Colour and depth may be one render texture, which is then marked once.
  m_targets.MarkDrawn(*m_colour);
  if (m_depth != m_colour) m_targets.MarkDrawn(*m_depth);
}

void GlDevice::Draw(const DrawCommand& command) {
  m_context->MakeCurrent();
  if (!m_colour || !m_depth) return;
  // The quad stands in when the command names no mesh at all. A reference with a nonzero id but no
  // live mesh is not taken for a quad, and the next check drops that draw.
  bool quad = IsQuadSource(command.source) && command.mesh.InstanceId() == 0;
  if (!quad && !command.mesh) return;
  DrawPasses(command, quad);
  m_targets.MarkDrawn(*m_colour);
  if (m_depth != m_colour) m_targets.MarkDrawn(*m_depth);
}

// Points the device at the destination for a while, then restores targets, viewport and scissor,
// so a blit in the middle of a camera render does not disturb it. With a material, the source is
// not bound here: the textures come from the command's values.
void GlDevice::Blit(Texture& source, RenderTexture& destination, const DrawCommand* material) {
  m_context->MakeCurrent();
  if (&source == &destination) return;  // GL cannot read and write one texture in a draw
  Ref<RenderTexture> colour = m_colour;
  Ref<RenderTexture> depth = m_depth;
  Rect viewport = m_viewport;
  // The camera's scissor rectangle is in its own target's pixels: a blit fills the whole destination.
  const std::optional<Rect> scissor = std::exchange(m_scissor, std::nullopt);
  m_colour = &destination;
  m_depth = &destination;
  m_viewport = Rect{0, 0, static_cast<float>(destination.Width()), static_cast<float>(destination.Height())};
  if (Rebind()) {
    if (material) {
      DrawPasses(*material, true);
    } else {
      CopyQuad(source);
    }
    m_targets.MarkDrawn(destination);
  }
  // Restored whether or not the destination could be bound, and before the Rebind that applies
  // them.
  m_colour = colour;
  m_depth = depth;
  m_viewport = viewport;
  m_scissor = scissor;
  Rebind();
}

// ---- Drawing ----

void GlDevice::DrawPasses(const DrawCommand& command, bool quad) {
  Shader* shader = command.shader.Get();
  if (!command.material || !shader) return;
  const auto& subShaders = shader->SubShaders();
  if (command.subShader < 0 || command.subShader >= static_cast<int>(subShaders.size())) return;
  const std::vector<ShaderPass>& passes = subShaders[static_cast<std::size_t>(command.subShader)].passes;
  for (int index = 0; index < static_cast<int>(passes.size()); ++index) {
    // A negative pass draws them all in order; an index past the last matches none and draws
    // nothing.
    if (command.pass >= 0 && index != command.pass) continue;
    DrawPass(command, *shader, passes[static_cast<std::size_t>(index)], quad);
  }
}

// Draws one pass, and the order matters: the program is made current before its uniforms are
// written, and the material's textures are readied before the targets are bound. Missing programs,
// geometry or targets end it without drawing.
void GlDevice::DrawPass(const DrawCommand& command, Shader& shader, const ShaderPass& pass, bool quad) {
  const GlProgramCache::Program* program = m_programs.Get(shader, pass.program, command.values.keywords);
  if (!program) return;
  Geometry geometry;
  geometry.quad = quad;
  if (quad) {
    geometry.buffers = &m_meshes.Quad();
  } else {
    geometry.buffers = m_meshes.Get(*command.mesh, pass.billboard);
    if (!geometry.buffers || command.submesh < 0 ||
        command.submesh >= static_cast<int>(geometry.buffers->submeshes.size())) {
      return;
    }
  }
  // The quad has a single range, so the command's submesh is ignored for it.
  geometry.range = geometry.buffers->submeshes[static_cast<std::size_t>(quad ? 0 : command.submesh)];
  if (geometry.range.count == 0) return;

  const Material& material = *command.material;
  const MaterialPropertyBlock* block = command.block.IsEmpty() ? nullptr : &command.block;
  GlState state;
  // The drawing shader is passed along because it may be a replacement rather than the material's
  // own.
  state.depthCompare = ResolveRenderState(pass.depthCompare, material, block, &shader);
  state.depthWrite = ResolveRenderState(pass.depthWrite, material, block, &shader) != 0;
  state.srcBlend = ResolveRenderState(pass.srcBlend, material, block, &shader);
  state.dstBlend = ResolveRenderState(pass.dstBlend, material, block, &shader);
  // The quad is a screen rectangle: it has no back to cull.
  state.cull = quad ? static_cast<int>(CullMode::Off) : ResolveRenderState(pass.cull, material, block, &shader);
  state.offsetFactor = static_cast<float>(ResolveRenderState(pass.offsetFactor, material, block, &shader));
  state.offsetUnits = static_cast<float>(ResolveRenderState(pass.offsetUnits, material, block, &shader));
  state.flipFaces = command.flipCulling;

  glUseProgram(program->id);
  SetMaterialValues(*program, command, shader);
  // Readying textures can sync a render texture and bind its framebuffer, so the targets are bound
  // after that step.
  if (!Rebind()) return;
  state.Apply();
  bool instanced = !quad && !command.instanceMatrices.empty();
  SetBuiltins(*program, command.matrix, command.layer, instanced, quad, geometry.range.billboard,
              command.receiveShadows);
  if (m_scissor) Scissor(*m_scissor);
  Submit(geometry, instanced ? command.instanceMatrices : std::vector<Matrix4x4>{});
  glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Scissor(const Rect& pixels) const {
  // Sizes are rounded apart from positions, as the viewport's are, so both cover the same pixels.
  // A span of 0 to 100 with a camera scissor of 60 to 140 gives 60 to 100.
  int x0 = RoundPixel(pixels.x), y0 = RoundPixel(pixels.y);
  int x1 = x0 + RoundPixel(pixels.width), y1 = y0 + RoundPixel(pixels.height);
  if (m_scissor) {
    x0 = std::max(x0, RoundPixel(m_scissor->x));
    y0 = std::max(y0, RoundPixel(m_scissor->y));
    x1 = std::min(x1, RoundPixel(m_scissor->x) + RoundPixel(m_scissor->width));
    y1 = std::min(y1, RoundPixel(m_scissor->y) + RoundPixel(m_scissor->height));
  }
  glEnable(GL_SCISSOR_TEST);
  // Rectangles that do not meet give a negative size, which GL rejects; 0 makes it draw nothing.
  // The test stays enabled, so the caller has to turn it off after its work.
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlDevice::Submit(const Geometry& geometry, const std::vector<Matrix4x4>& instances) {
  glBindVertexArray(geometry.buffers->vao);
  // With an index buffer bound, GL takes this pointer as a byte offset into that buffer.
  const auto* offset = reinterpret_cast<const void*>(geometry.range.offset);
  if (instances.empty()) {
    glDrawElements(geometry.range.mode, geometry.range.count, GL_UNSIGNED_INT, offset);
  } else {
    // The buffer is shared by all instanced draws and refilled for each. It has to be bound before
    // the attribute pointers are set, since each pointer records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Matrix4x4)), instances.data(),
                 GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(kInstanceSlot + column);
      // Columns are 16 bytes apart, at 0, 16, 32 and 48. The divisor of 1 below moves on to the
      // next matrix once per instance instead of once per vertex.
      glVertexAttribPointer(kInstanceSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                            reinterpret_cast<const void*>(column * 4 * sizeof(float)));
      glVertexAttribDivisor(kInstanceSlot + column, 1);
    }
    glDrawElementsInstanced(geometry.range.mode, geometry.range.count, GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(instances.size()));
    // The mesh's vertex array remembers enabled attributes, and draws without instances use the
    // same one.
    for (GLuint column = 0; column < 4; ++column) glDisableVertexAttribArray(kInstanceSlot + column);
  }
  glBindVertexArray(0);
}

// Uploads what the engine supplies to a program, which must be current. Locations below 0 are
// uniforms the program does not use. The matrix is sent for instanced draws too, with a flag
// beside it.
void GlDevice::SetBuiltins(const GlProgramCache::Program& program, const Matrix4x4& matrix, int layer,
                           bool instanced, bool quad, int billboard, bool receiveShadows) {
  const GlProgramCache::Builtins& b = program.builtins;
  UniformMatrix(b.objectToWorld, matrix);
  if (b.normalMatrix >= 0) glUniformMatrix3fv(b.normalMatrix, 1, GL_FALSE, NormalMatrix(matrix).data());
  UniformMatrix(b.worldToView, m_view);
  UniformMatrix(b.projection, m_projection);
  if (b.clipToWorld >= 0) UniformMatrix(b.clipToWorld, (m_projection * m_view).Inverse());
  float width = m_colour ? static_cast<float>(m_colour->Width()) : 1.0f;
  float height = m_colour ? static_cast<float>(m_colour->Height()) : 1.0f;
  if (b.screenSize >= 0) glUniform4f(b.screenSize, width, height, 1.0f / width, 1.0f / height);
  // At least one pixel, so the reciprocals sent along stay finite for an empty viewport.
  const float viewportWidth = std::max(m_viewport.width, 1.0f);
  const float viewportHeight = std::max(m_viewport.height, 1.0f);
  if (b.viewportSize >= 0)
    glUniform4f(b.viewportSize, viewportWidth, viewportHeight, 1.0f / viewportWidth, 1.0f / viewportHeight);
  Matrix4x4 cameraToWorld = m_view.Inverse();
  Vector3 position = cameraToWorld.MultiplyPoint3x4({0, 0, 0});
  // The view looks down its own -Z, so that direction taken back to world space is the camera's
  // forward.
  Vector3 forward = cameraToWorld.MultiplyVector({0, 0, -1}).Normalized();
  if (b.cameraPosition >= 0) glUniform3f(b.cameraPosition, position.x, position.y, position.z);
  if (b.cameraForward >= 0) glUniform3f(b.cameraForward, forward.x, forward.y, forward.z);
  // An orthographic projection has 1 in its last corner, where a perspective one has 0.
  if (b.orthographic >= 0) glUniform1i(b.orthographic, m_projection.m33 == 1.0f ? 1 : 0);
  if (b.instanced >= 0) glUniform1i(b.instanced, instanced ? 1 : 0);
  if (b.blit >= 0) glUniform1i(b.blit, quad ? 1 : 0);
  if (b.billboard >= 0) glUniform1i(b.billboard, billboard);
  // A program without a light count gets no ambient light or shadow values either.
  if (b.lightCount < 0) return;

  float positions[kMaxLights][4] = {};
  float colours[kMaxLights][4] = {};
  float spots[kMaxLights][4] = {};
  float ranges[kMaxLights] = {};
  int count = 0;
  int shadowed = -1;
  for (const Ref<Light>& ref : m_lights) {
    Light* light = ref.Get();
    // Skips lights that were destroyed since BeginCamera, lights whose mask leaves out this layer,
    // and whatever comes after eight accepted ones.
    if (!light || !light->LightsLayer(layer) || count == kMaxLights) continue;
    // The index counts accepted lights, not entries in m_lights: if the first light skips this
    // layer, the second is number 0. It stays -1 when the shadowing light was not accepted.
    if (receiveShadows && m_shadows && m_shadows->light == light) shadowed = count;
    Transform* transform = light->Transform();
    Vector3 at = transform->Position();
    Vector3 along = transform->Forward();
    Color colour = light->Color() * light->Intensity();
    bool directional = light->Type() == LightType::Directional;
    positions[count][0] = directional ? -along.x : at.x;
    positions[count][1] = directional ? -along.y : at.y;
    positions[count][2] = directional ? -along.z : at.z;
    // w tells the kinds apart: 0 marks xyz as the direction towards a directional light, 1 as a
    // position.
    positions[count][3] = directional ? 0.0f : 1.0f;
    colours[count][0] = colour.r;
    colours[count][1] = colour.g;
    colours[count][2] = colour.b;
    colours[count][3] = 1;
    bool spot = light->Type() == LightType::Spot;
    spots[count][0] = along.x;
    spots[count][1] = along.y;
    spots[count][2] = along.z;
    // The cosine of half the cone angle: a 60 degree spot gives cos 30, about 0.866. No cosine
    // reaches down to -2, so that value sets the other kinds apart.
    spots[count][3] = spot ? std::cos(light->SpotAngle() * 0.5f * std::numbers::pi_v<float> / 180.0f) : -2.0f;
    ranges[count] = light->Range();
    ++count;
  }
  glUniform1i(b.lightCount, count);
  // Sends the full arrays; entries past the count are zero.
  if (b.lightPosition >= 0) glUniform4fv(b.lightPosition, kMaxLights, &positions[0][0]);
  if (b.lightColor >= 0) glUniform4fv(b.lightColor, kMaxLights, &colours[0][0]);
  if (b.lightSpot >= 0) glUniform4fv(b.lightSpot, kMaxLights, &spots[0][0]);
  if (b.lightRange >= 0) glUniform1fv(b.lightRange, kMaxLights, ranges);
  if (b.ambient >= 0) {
    Color ambient = RenderSettings::AmbientLight() * RenderSettings::AmbientIntensity();
    glUniform4f(b.ambient, ambient.r, ambient.g, ambient.b, 1);
  }
  SetShadowReading(b, shadowed);
}

void GlDevice::SetShadowReading(const GlProgramCache::Builtins& b, int lightIndex) {
  // Written for -1 as well, or the program would keep the index of an earlier shadowed draw.
  if (b.shadowLight >= 0) glUniform1i(b.shadowLight, lightIndex);
  if (b.shadowMap >= 0) {
    // Always a depth texture on the unit, so the comparing sampler is never left reading another kind.
    glActiveTexture(GL_TEXTURE0 + GlProgramCache::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap.Texture());
    glActiveTexture(GL_TEXTURE0);
  }
  if (lightIndex < 0 || !m_shadows) return;
  UniformMatrix(b.worldToShadow, m_shadows->worldToShadow);
  if (b.shadow >= 0) {
    glUniform4f(b.shadow, m_shadows->strength, m_shadows->depthBias, m_shadows->normalBias,
                m_shadows->soft ? 1.0f : 0.0f);
  }
}

void GlDevice::SetMaterialValues(const GlProgramCache::Program& program, const DrawCommand& command,
                                 const Shader& shader) {
  const MaterialSnapshot& values = command.values;
  // Goes by the program's uniforms, not the material's values, and writes a fallback where the
  // material has none. Skipping one would leave the value of the last material drawn with this
  // program.
  for (const GlProgramCache::Uniform& uniform : program.uniforms) {
    switch (uniform.type) {
      case GL_FLOAT: glUniform1f(uniform.location, FindOr(values.floats, uniform.name, 0.0f)); break;
      // Whole numbers are kept among the floats and lose their fraction here, so 2.9 becomes 2.
      case GL_INT: glUniform1i(uniform.location, static_cast<int>(FindOr(values.floats, uniform.name, 0.0f))); break;
      case GL_FLOAT_VEC2:
      case GL_FLOAT_VEC3:
      case GL_FLOAT_VEC4: {
        // A scale-and-offset vector nobody declared draws the texture as it is.
        Vector4 fallback = uniform.name.ends_with("_ST") ? Vector4{1, 1, 0, 0} : Vector4::zero;
        Vector4 v = FindOr(values.vectors, uniform.name, fallback);
        if (uniform.type == GL_FLOAT_VEC2) glUniform2f(uniform.location, v.x, v.y);
        if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
        if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        break;
      }
      case GL_SAMPLER_2D: {
        Texture* texture = FindOr(values.textures, uniform.name, Ref<Texture>()).Get();
        // Its own unit first: making a texture or syncing a target binds it, which must not replace the texture
        // an earlier sampler left on the active unit.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
        GLuint id = TextureFor(texture, uniform.name, shader);
        glBindTexture(GL_TEXTURE_2D, id);
        break;
      }
      default: break;
    }
  }
  // Unit 0 is left active, which the code that binds textures afterwards expects.
  glActiveTexture(GL_TEXTURE0);
}

// Yields a usable texture in every case: null, a kind other than these two, or a render texture
// without a GL texture falls through to the default the shader declares for the property, or to
// white when it declares none.
unsigned GlDevice::TextureFor(Texture* texture, const std::string& name, const Shader& shader) {
  if (auto* picture = dynamic_cast<Texture2D*>(texture)) return m_textures.Get(*picture);
  if (auto* target = dynamic_cast<RenderTexture*>(texture)) {
    // The image passes read a picture's depth through this sampler.
    unsigned id = name == "_CameraDepthTexture" ? m_targets.DepthTexture(*target) : m_targets.ColourTexture(*target);
    if (id) return id;
  }
  int index = shader.FindPropertyIndex(name);
  return m_textures.Default(index >= 0 ? shader.Properties()[static_cast<std::size_t>(index)].defaultTexture
                                       : std::string("white"));
}

void GlDevice::CopyQuad(Texture& source) {
  const GlProgramCache::Program* program = m_programs.Internal("blit_copy");
  if (!program) return;
  GLuint id = 0;
  if (auto* picture = dynamic_cast<Texture2D*>(&source)) id = m_textures.Get(*picture);
  if (auto* target = dynamic_cast<RenderTexture*>(&source)) id = m_targets.ColourTexture(*target);
  // Bound again because fetching the source may have synced a render texture and changed the
  // framebuffer. A source without a GL texture copies nothing.
  if (!id || !Rebind()) return;
  glUseProgram(program->id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id);
  for (const GlProgramCache::Uniform& uniform : program->uniforms) {
    if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, 0);
  }
  GlState state;
  // The copy covers the destination whatever its depth holds, and leaves that depth as it was.
  state.depthCompare = static_cast<int>(CompareFunction::Always);
  state.depthWrite = false;
  state.cull = static_cast<int>(CullMode::Off);
  state.Apply();
  SetBuiltins(*program, Matrix4x4::identity, 0, false, true, 0, false);
  const GlMeshCache::Buffers& quad = m_meshes.Quad();
  Geometry geometry{&quad, quad.submeshes[0], true};
  Submit(geometry, {});
}

}  // namespace VornEngine
