#include "platform/graphics/BuiltinShaders.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/graphics/BuiltinUIShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/TextureDimension.h"

namespace VornEngine {
namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

// ---- Queues ----
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;

// ---- Property entries ----

ShaderProperty ColorProperty(std::string name, std::string description, Color value = Color::white) {
  ShaderProperty property{.name = std::move(name), .description = std::move(description)};
  property.type = ShaderPropertyType::Color;
  property.defaultVector = static_cast<Vector4>(value);
  return property;
}

ShaderProperty VectorProperty(std::string name, std::string description, Vector4 value = Vector4::zero) {
  ShaderProperty property{.name = std::move(name), .description = std::move(description)};
  property.type = ShaderPropertyType::Vector;
  property.defaultVector = value;
  return property;
}

ShaderProperty FloatProperty(std::string name, std::string description, float value) {
  ShaderProperty property{.name = std::move(name), .description = std::move(description)};
  property.type = ShaderPropertyType::Float;
  property.rangeDefault = value;
  return property;
}

ShaderProperty RangeProperty(std::string name, std::string description, float value, float min, float max) {
  ShaderProperty property = FloatProperty(std::move(name), std::move(description), value);
  property.type = ShaderPropertyType::Range;
  property.rangeMin = min;
  property.rangeMax = max;
  return property;
}

ShaderProperty TextureProperty(std::string name, std::string description, std::string defaultTexture = "white") {
  ShaderProperty property{.name = std::move(name), .description = std::move(description)};
  property.type = ShaderPropertyType::TexEnv;
  property.textureDimension = static_cast<int>(TextureDimension::Tex2D);
  property.defaultTexture = std::move(defaultTexture);
  return property;
}

ShaderProperty Hidden(ShaderProperty property) {
  property.hidden = true;
  return property;
}

// ---- Passes ----

RenderStateValue From(std::string property) { return RenderStateValue::FromProperty(std::move(property)); }

// Depth-tested, depth-writing, back faces culled, no blending: the state ids and lit surfaces need exactly.
ShaderPass Opaque(std::string program) { return ShaderPass{.program = std::move(program)}; }

ShaderPass TwoSided(ShaderPass pass) {
  pass.cull = RenderStateValue::Fixed(CullMode::Off);
  return pass;
}

// Alpha blended over what is there, still writing depth: for surfaces drawn opaque as often as translucent.
ShaderPass AlphaBlendedWritingDepth(std::string program) {
  ShaderPass pass = Opaque(std::move(program));
  pass.srcBlend = RenderStateValue::Fixed(BlendFactor::SrcAlpha);
  pass.dstBlend = RenderStateValue::Fixed(BlendFactor::OneMinusSrcAlpha);
  return pass;
}

// Alpha blended over what is there, without writing depth.
ShaderPass Blended(std::string program) {
  ShaderPass pass = AlphaBlendedWritingDepth(std::move(program));
  pass.depthWrite = RenderStateValue::Fixed(0);
  return pass;
}

ShaderPass DepthTestFrom(ShaderPass pass, std::string property) {
  pass.depthCompare = From(std::move(property));
  return pass;
}

ShaderPass Billboard(ShaderPass pass) {
  pass.billboard = true;
  return pass;
}

// Over everything: no depth test or write, both faces.
ShaderPass OnTop(ShaderPass pass) {
  pass.depthCompare = RenderStateValue::Fixed(CompareFunction::Always);
  pass.depthWrite = RenderStateValue::Fixed(0);
  return TwoSided(std::move(pass));
}

// ---- Declarations ----

void Declare(std::string name, int queue, Tags tags, std::vector<ShaderPass> passes,
             std::vector<ShaderProperty> properties, std::vector<std::string> keywords = {}, bool lit = false) {
  Shader::Definition definition;
  definition.lit = lit;
  definition.name = std::move(name);
  definition.renderQueue = queue;
  definition.subShaders.push_back({std::move(tags), std::move(passes)});
  definition.properties = std::move(properties);
  definition.keywords = std::move(keywords);
  Shader::Register(std::move(definition));
}

const Tags kOpaqueTags{{"RenderType", "Opaque"}};
const Tags kTransparentTags{{"RenderType", "Transparent"}, {"IgnoreProjector", "True"}};
const Tags kOverlayTags{{"RenderType", "Overlay"}, {"IgnoreProjector", "True"}};
const Tags kSkyTags{{"RenderType", "Background"}, {"PreviewType", "Skybox"}};

// ---- General shaders ----

// Blend state, depth write and the alpha mode come from properties that the rendering-mode setting writes.
std::vector<ShaderProperty> StandardProperties() {
  return {
      ColorProperty("_Color", "Color"),
      TextureProperty("_MainTex", "Albedo"),
      RangeProperty("_Cutoff", "Alpha Cutoff", 0.5f, 0, 1),
      RangeProperty("_Glossiness", "Smoothness", 0.5f, 0, 1),
      RangeProperty("_GlossMapScale", "Smoothness Scale", 1, 0, 1),
      FloatProperty("_SmoothnessTextureChannel", "Smoothness texture channel", 0),
      RangeProperty("_Smoothness", "Smoothness", 0.5f, 0, 1),
      RangeProperty("_Metallic", "Metallic", 0, 0, 1),
      TextureProperty("_MetallicGlossMap", "Metallic"),
      FloatProperty("_BumpScale", "Scale", 1),
      TextureProperty("_BumpMap", "Normal Map", "bump"),
      RangeProperty("_Parallax", "Height Scale", 0.02f, 0.005f, 0.08f),
      TextureProperty("_ParallaxMap", "Height Map", "black"),
      RangeProperty("_OcclusionStrength", "Strength", 1, 0, 1),
      TextureProperty("_OcclusionMap", "Occlusion"),
      ColorProperty("_EmissionColor", "Color", Color::black),
      TextureProperty("_EmissionMap", "Emission"),
      TextureProperty("_DetailMask", "Detail Mask"),
      TextureProperty("_DetailAlbedoMap", "Detail Albedo x2", "gray"),
      FloatProperty("_DetailNormalMapScale", "Scale", 1),
      TextureProperty("_DetailNormalMap", "Normal Map", "bump"),
      FloatProperty("_UVSec", "UV Set for secondary textures", 0),
      Hidden(FloatProperty("_Mode", "__mode", 0)),
      Hidden(FloatProperty("_SrcBlend", "__src", 1)),
      Hidden(FloatProperty("_DstBlend", "__dst", 0)),
      Hidden(FloatProperty("_ZWrite", "__zw", 1)),
  };
}

ShaderPass StandardPass() {
  ShaderPass pass = Opaque("standard");
  pass.name = "FORWARD";
  pass.srcBlend = From("_SrcBlend");
  pass.dstBlend = From("_DstBlend");
  pass.depthWrite = From("_ZWrite");
  return pass;
}

// "_METALLICGLOSSMAP", "_SPECGLOSSMAP", "_PARALLAXMAP", "_DETAIL_MULX2" and
// "_SMOOTHNESS_TEXTURE_ALBEDO_CHANNEL_A" are set by the same code but change nothing drawn.
const std::vector<std::string> kStandardKeywords{"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON",
                                                 "_NORMALMAP", "_EMISSION"};

void DeclareGeneralShaders() {
  Declare("Standard", kGeometry, kOpaqueTags, {StandardPass()}, StandardProperties(), kStandardKeywords, true);
  // The same program lights back faces by the flipped normal; only culling differs.
  Declare("Standard (Double Sided)", kGeometry, kOpaqueTags, {TwoSided(StandardPass())}, StandardProperties(),
          kStandardKeywords, true);
  Declare("DoubleSided/Mobile/Diffuse RGB", kGeometry, kOpaqueTags, {TwoSided(Opaque("diffuse"))},
          {ColorProperty("_Color", "Main Color"), TextureProperty("_MainTex", "Base (RGB)")}, {}, true);
  Declare("Unlit/Texture", kGeometry, kOpaqueTags, {Opaque("unlit_texture")},
          {TextureProperty("_MainTex", "Base (RGB)")});
  // A terrain's surface: "_Control" holds the weights of the four layers, one a channel.
  Declare("Tavrin/Terrain/Splat", kGeometry, kOpaqueTags, {Opaque("terrain_splat")},
          {TextureProperty("_Control", "Control (RGBA)", "black"), TextureProperty("_Splat0", "Layer 0"),
           TextureProperty("_Splat1", "Layer 1"), TextureProperty("_Splat2", "Layer 2"),
           TextureProperty("_Splat3", "Layer 3")},
          {}, true);
  Declare("UI/Default2020", kTransparent,
          {{"Queue", "Transparent"}, {"IgnoreProjector", "True"}, {"RenderType", "Transparent"},
           {"PreviewType", "Plane"}, {"CanUseSpriteAtlas", "True"}},
          {TwoSided(Blended("ui_default"))},
          {TextureProperty("_MainTex", "Sprite Texture"), ColorProperty("_Color", "Tint")});
  // Editor overlays (handle plane fills, wireframes) are seen from both sides and may be translucent; an opaque
  // colour still draws and writes depth exactly as an opaque pass would.
  Declare("Hidden/QvCommon/UnlitColor", kGeometry, kOpaqueTags, {TwoSided(AlphaBlendedWritingDepth("unlit_color"))},
          {ColorProperty("_Color", "Color")});
}

// ---- Handles and gizmos ----

// The shared table of the screen-strip line and point shaders: "_Scale" is in target pixels.
std::vector<ShaderProperty> HandleLineProperties() {
  return {ColorProperty("_Color", "Color"), FloatProperty("_Scale", "Scale", 1),
          FloatProperty("_HandleZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual))};
}

ShaderPass HandleLinePass(std::string program) {
  return Billboard(DepthTestFrom(TwoSided(Blended(std::move(program))), "_HandleZTest"));
}

ShaderPass OutlineBlitPass(std::string name, std::string program) {
  ShaderPass pass = OnTop(Opaque(std::move(program)));
  pass.name = std::move(name);
  return pass;
}

// The object mask: front faces, then back faces so open meshes still fill their silhouette.
ShaderPass OutlineMaskPass(std::string name, CullMode cull) {
  ShaderPass pass = Opaque("outline_mask");
  pass.name = std::move(name);
  pass.depthWrite = RenderStateValue::Fixed(0);
  pass.cull = RenderStateValue::Fixed(cull);
  return pass;
}

void DeclareHandleShaders() {
  Declare("Arbelt/QvCommon/LineBillboard", kTransparent, kTransparentTags, {HandleLinePass("line_billboard")},
          HandleLineProperties());
  Declare("Arbelt/QvHandles/LineBillboard", kTransparent, kTransparentTags,
          {HandleLinePass("line_billboard_facing")}, HandleLineProperties());
  Declare("Arbelt/QvHandles/LineBillboardClip", kTransparent, kTransparentTags,
          {HandleLinePass("line_billboard_clip")}, HandleLineProperties());
  Declare("Arbelt/QvHandles/VertexColorClipUsingClipPlane", kTransparent, kTransparentTags,
          {DepthTestFrom(TwoSided(Blended("vertex_color_clip")), "_HandleZTest")},
          {ColorProperty("_Color", "Color"),
           FloatProperty("_HandleZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual))});

  ShaderPass shape = DepthTestFrom(Blended("shape"), "_ZTest");
  shape.depthWrite = From("_ZWrite");
  shape.offsetFactor = From("_OFactors");
  shape.offsetUnits = From("_OUnits");
  Declare("Arbelt/QvHandles/Shape", kTransparent, kTransparentTags, {shape},
          {ColorProperty("_Color", "Color"),
           FloatProperty("_ZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual)),
           FloatProperty("_ZWrite", "ZWrite", 1), FloatProperty("_OFactors", "Offset Factors", 0),
           FloatProperty("_OUnits", "Offset Units", 0)});

  Declare("Arbelt/QvCommon/Billboard", kTransparent, kTransparentTags, {TwoSided(Blended("billboard"))},
          {TextureProperty("_MainTex", "Texture"), ColorProperty("_Color", "Color")});
  Declare("Hidden/QvHandles/PointBillboard", kTransparent, kTransparentTags, {HandleLinePass("point_billboard")},
          HandleLineProperties());
  Declare("Arbelt/QvCommon/RenderTextureOverlay", kOverlay, kOverlayTags,
          {OnTop(Blended("render_texture_overlay"))}, {TextureProperty("_MainTex", "Texture")});

  // "_ObjectId", "_BlurDirection" and "_OutlineColor" are globals, so the table must not declare them.
  ShaderPass composite = OutlineBlitPass("COMPOSITE", "outline_composite");
  composite.srcBlend = RenderStateValue::Fixed(BlendFactor::SrcAlpha);
  composite.dstBlend = RenderStateValue::Fixed(BlendFactor::OneMinusSrcAlpha);
  Declare("Hidden/VornOutline", kGeometry, {},
          {OutlineMaskPass("MASK", CullMode::Back), OutlineMaskPass("MASK_BACK", CullMode::Front),
           OutlineBlitPass("BLUR", "outline_blur"), OutlineBlitPass("ID", "outline_id"), composite},
          {Hidden(TextureProperty("_MainTex", "Texture"))});

  Declare("Arbelt/QvHandles/BoxSelectionShader", kGeometry, kOpaqueTags, {Opaque("selection_color")},
          {ColorProperty("_SelectionColor", "Selection Color", Color::clear)});
  Declare("Arbelt/QvGizmos/Handles", kTransparent, kTransparentTags, {TwoSided(Blended("gizmo_handles"))},
          {ColorProperty("_Color", "Color"), FloatProperty("_Offset", "Offset", 0),
           FloatProperty("_MinAlpha", "Min Alpha", 0)});
  Declare("Arbelt/QvHandles/RawImage", kOverlay, kOverlayTags, {OnTop(Blended("raw_image"))},
          {TextureProperty("_MainTex", "Texture"), FloatProperty("_Width", "Width", 0),
           FloatProperty("_Height", "Height", 0), VectorProperty("_PivotAndAnchor", "Pivot And Anchor")});
}

// ---- Modelling tool ----

// Lines from (position, tangent = the other end, w = side) and quads spread by uv1, sized in pixels times the
// global "_PKScaleMultiplicator" (a global, so not declared).
std::vector<ShaderProperty> PlykitLineProperties() {
  return {ColorProperty("_Color", "Color"),
          FloatProperty("_HandleZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual)),
          FloatProperty("_HandleZWrite", "ZWrite", 0), FloatProperty("_Scale", "Scale", 1)};
}

std::vector<ShaderProperty> PlykitPointProperties() {
  std::vector<ShaderProperty> properties = PlykitLineProperties();
  properties.push_back(FloatProperty("_WiggleX", "Wiggle X", 0));
  properties.push_back(FloatProperty("_WiggleY", "Wiggle Y", 0));
  properties.push_back(FloatProperty("_FadeLength", "Fade Length", 0));
  return properties;
}

ShaderPass PlykitPass(std::string program) {
  ShaderPass pass = DepthTestFrom(TwoSided(Blended(std::move(program))), "_HandleZTest");
  pass.depthWrite = From("_HandleZWrite");
  return pass;
}

void DeclareModellingShaders() {
  ShaderPass smoothing = DepthTestFrom(Blended("smoothing_preview"), "_HandleZTest");
  Declare("Arbelt/DeDudaziv/SmoothingPreview", kTransparent, kTransparentTags, {smoothing},
          {ColorProperty("_Color", "Color"), RangeProperty("_Opacity", "Opacity", 1, 0, 1),
           FloatProperty("_Dither", "Dither", 0),
           FloatProperty("_HandleZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual))});
  Declare("Arbelt/DeDudaziv/NormalPreview", kTransparent, kTransparentTags,
          {DepthTestFrom(TwoSided(Blended("normal_preview")), "_HandleZTest")}, HandleLineProperties());
  std::vector<ShaderProperty> lines = PlykitLineProperties();
  lines.push_back(FloatProperty("_FadeLength", "Fade Length", 0));
  Declare("Custom/Plykit/LineBillboardMetal", kTransparent, kTransparentTags, {PlykitPass("plykit_line")},
          std::move(lines));
  Declare("Custom/Plykit/VertexShader", kTransparent, kTransparentTags, {PlykitPass("plykit_point")},
          PlykitPointProperties());
  // Never chosen (there are no geometry shaders), but looked up by name: it draws as the one above.
  Declare("Custom/Plykit/PointBillboard", kTransparent, kTransparentTags, {PlykitPass("plykit_point")},
          PlykitPointProperties());
}

// ---- Colour-id shaders: exact colours, nothing blended or lit ----

constexpr const char* kPickerTag = "PlykitPicker";

struct PickerKind {
  const char* shader;
  const char* tagValue;
  const char* program;
  bool twoSided;  // quads and lines face either way
};

constexpr PickerKind kPickerKinds[] = {
    {"Arbelt/DeDudaziv/FacePicker", "Face", "face_picker", false},
    {"Arbelt/DeDudaziv/VertexPicker", "Vertex", "vertex_picker", true},
    {"Arbelt/DeDudaziv/EdgePicker", "Edge", "edge_picker", true},
};

// Faces take a polygon offset from their material: a depth mask is pushed back behind the points and lines that lie
// on its own surface, which it must hide only where another face is in front.
ShaderPass PickerPass(const PickerKind& kind) {
  ShaderPass pass = Opaque(kind.program);
  if (kind.twoSided) return TwoSided(std::move(pass));
  pass.offsetFactor = From("_OFactors");
  pass.offsetUnits = From("_OUnits");
  return pass;
}

void DeclarePickerShaders() {
  // The face picker multiplies the vertex id colour by "_Tint" (white for ids, black for depth masks).
  const std::vector<ShaderProperty> faceProperties{ColorProperty("_Tint", "Tint"),
                                                   FloatProperty("_OFactors", "Offset Factors", 0),
                                                   FloatProperty("_OUnits", "Offset Units", 0)};
  for (const PickerKind& kind : kPickerKinds) {
    Declare(kind.shader, kGeometry, {{"RenderType", "Opaque"}, {kPickerTag, kind.tagValue}}, {PickerPass(kind)},
            kind.twoSided ? std::vector<ShaderProperty>{} : faceProperties);
  }

  // The replacement: one sub-shader per picker kind, chosen by the drawn material's "PlykitPicker" tag.
  Shader::Definition replacement;
  replacement.name = "Arbelt/DeDudaziv/SelectionPicker";
  replacement.renderQueue = kGeometry;
  for (const PickerKind& kind : kPickerKinds) {
    replacement.subShaders.push_back({{{kPickerTag, kind.tagValue}}, {PickerPass(kind)}});
  }
  replacement.properties = faceProperties;
  Shader::Register(std::move(replacement));
}

// ---- Others ----

void DeclareOtherShaders() {
  Declare("Arbelt/DeDudaziv/FaceHighlight", kTransparent, kTransparentTags,
          {DepthTestFrom(Blended("face_highlight"), "_HandleZTest")},
          {ColorProperty("_Color", "Color", {1, 0.921568632f, 0.0156862754f, 0.5f}),
           FloatProperty("_Dither", "Dither", 0),
           FloatProperty("_HandleZTest", "ZTest", static_cast<float>(CompareFunction::LessEqual))});
  Declare("Arbelt/DaRevadi/TimelineGrid", kTransparent, kTransparentTags, {OnTop(Blended("timeline_grid"))},
          {ColorProperty("_Color", "Color")});
}

// ---- Our own names, for shaders known only by their role ----

void DeclareOwnShaders() {
  // Immediate-mode lines and triangles; the caller sets blending, culling and depth write.
  ShaderPass vertexColor = Opaque("vertex_color");
  vertexColor.srcBlend = From("_SrcBlend");
  vertexColor.dstBlend = From("_DstBlend");
  vertexColor.cull = From("_Cull");
  vertexColor.depthWrite = From("_ZWrite");
  Declare("Hidden/Tavrin/VertexColor", kGeometry, kOpaqueTags, {vertexColor},
          {FloatProperty("_SrcBlend", "Source Blend", static_cast<float>(BlendFactor::One)),
           FloatProperty("_DstBlend", "Destination Blend", static_cast<float>(BlendFactor::Zero)),
           FloatProperty("_Cull", "Cull", static_cast<float>(CullMode::Back)), FloatProperty("_ZWrite", "ZWrite", 1)});

  // The ground grid is drawn before the solid models and writes no depth, so a model always covers it: shapes are
  // made around the pivot on the ground, half below it, and drawn after them the ground's lines would cross every
  // new shape's lower half.
  Declare("Tavrin/Grid", kBackground, kTransparentTags, {TwoSided(Blended("grid"))},
          {ColorProperty("_Color", "Color"), FloatProperty("_GridScale", "Grid Scale", 1)});
  Declare("Tavrin/Sprite", kTransparent, kTransparentTags, {TwoSided(Blended("sprite"))},
          {TextureProperty("_MainTex", "Sprite Texture"), ColorProperty("_Color", "Tint")});

  // Depth only: the colour factors (zero, one) leave the target's colour exactly as it was.
  ShaderPass depthMask = TwoSided(Opaque("depth_mask"));
  depthMask.srcBlend = RenderStateValue::Fixed(BlendFactor::Zero);
  depthMask.dstBlend = RenderStateValue::Fixed(BlendFactor::One);
  Declare("Tavrin/DepthMask", kGeometry, kOpaqueTags, {depthMask}, {});

  // The terrain brush cursor. Back faces over everything: with the camera inside the box the front faces are gone,
  // and the surface it lands on lies inside the box, in front of the back faces.
  ShaderPass brushDecal = OnTop(Blended("brush_decal"));
  brushDecal.cull = RenderStateValue::Fixed(CullMode::Front);
  // Its depth is left undeclared, so the camera's depth texture, a global, reaches it.
  Declare("Hidden/QvTerrain/BrushDecal", kTransparent, kTransparentTags, {brushDecal},
          {TextureProperty("_MainTex", "Brush Shape"), ColorProperty("_Color", "Color", Color(0.25f, 0.6f, 1, 0.6f))});

  // A camera's depth texture, copied from the depth its opaque draws left.
  ShaderPass copyDepth = OnTop(Opaque("copy_depth"));
  copyDepth.depthWrite = RenderStateValue::Fixed(1);
  Declare("Hidden/Tavrin/CopyDepth", kGeometry, {}, {copyDepth},
          {Hidden(TextureProperty("_CameraDepthTexture", "Depth"))});

  ShaderPass sky = TwoSided(Opaque(""));
  sky.depthWrite = RenderStateValue::Fixed(0);
  auto skyPass = [&sky](std::string program) {
    ShaderPass pass = sky;
    pass.program = std::move(program);
    return pass;
  };
  ShaderProperty exposure = RangeProperty("_Exposure", "Exposure", 1, 0, 8);
  ShaderProperty exponent = RangeProperty("_Exp", "Exponent", 1, 0, 16);
  Declare("Tavrin/Skybox/Plain", kBackground, kSkyTags, {skyPass("sky_plain")}, {});
  Declare("Tavrin/Skybox/SingleColor", kBackground, kSkyTags, {skyPass("sky_single_color")},
          {exposure, ColorProperty("_Tint", "Tint Color")});
  Declare("Tavrin/Skybox/TwoColorGradient", kBackground, kSkyTags, {skyPass("sky_gradient2")},
          {exponent, ColorProperty("_TopColor", "Top Color"),
           ColorProperty("_BottomColor", "Bottom Color", Color::black)});
  Declare("Tavrin/Skybox/ThreeColorGradient", kBackground, kSkyTags, {skyPass("sky_gradient3")},
          {exponent, ColorProperty("_TopColor", "Top Color"),
           ColorProperty("_MiddleColor", "Middle Color", Color::gray),
           ColorProperty("_BottomColor", "Bottom Color", Color::black)});
  Declare("Tavrin/Skybox/Picture", kBackground, kSkyTags, {skyPass("sky_picture")},
          {exposure, ColorProperty("_Tint", "Tint Color"), TextureProperty("_MainTex", "Picture", "gray")});

  // Post-processing's image passes; PostProcessPasses sets every value from the profile before each blit.
  const std::vector<ShaderProperty> viewDepth{
      Hidden(TextureProperty("_MainTex", "Texture")), Hidden(TextureProperty("_CameraDepthTexture", "Depth")),
      VectorProperty("_InverseProjection0", "Inverse Projection 0"),
      VectorProperty("_InverseProjection1", "Inverse Projection 1"),
      VectorProperty("_InverseProjection2", "Inverse Projection 2"),
      VectorProperty("_InverseProjection3", "Inverse Projection 3")};
  auto withViewDepth = [&viewDepth](std::vector<ShaderProperty> properties) {
    properties.insert(properties.begin(), viewDepth.begin(), viewDepth.end());
    return properties;
  };
  Declare("Hidden/Tavrin/PostProcess/AmbientOcclusion", kGeometry, {}, {OnTop(Opaque("post_occlusion"))},
          withViewDepth({FloatProperty("_OcclusionRadius", "Radius", 0.25f),
                         VectorProperty("_ProjectionScale", "Projection Scale", {1, 1, 0, 0}),
                         Hidden(TextureProperty("_OcclusionTex", "Occlusion", "black")),
                         Hidden(TextureProperty("_AmbientTex", "Ambient", "black")),
                         ColorProperty("_OcclusionColor", "Color", Color::black),
                         FloatProperty("_OcclusionIntensity", "Intensity", 0),
                         FloatProperty("_OcclusionAmbientOnly", "Ambient Only", 1)}),
          {"_OCCLUSION_COMPOSITE"});
  Declare("Hidden/Tavrin/PostProcess/DepthOfField", kGeometry, {}, {OnTop(Opaque("post_depth_of_field"))},
          withViewDepth({VectorProperty("_DepthOfFieldLens", "Lens"), Hidden(TextureProperty("_BlurTex", "Blur"))}),
          {"_DEPTH_OF_FIELD_GATHER", "_DEPTH_OF_FIELD_COMPOSITE"});
  Declare("Hidden/Tavrin/PostProcess/Bloom", kGeometry, {}, {OnTop(Opaque("post_bloom"))},
          {Hidden(TextureProperty("_MainTex", "Texture")), Hidden(TextureProperty("_BloomBase", "Base", "black")),
           VectorProperty("_BloomThreshold", "Threshold"), FloatProperty("_BloomClamp", "Clamp", 65472),
},
          {"_BLOOM_DOWN", "_BLOOM_UP", "_BLOOM_FAST"});
  Declare("Hidden/Tavrin/PostProcess/Final", kGeometry, {}, {OnTop(Opaque("post_final"))},
          {Hidden(TextureProperty("_MainTex", "Texture")),
           VectorProperty("_DistortionAmount", "Distortion", {0, 1, 1, 1}),
           VectorProperty("_DistortionCenter", "Distortion Center"), FloatProperty("_AberrationIntensity", "Aberration", 0),
           FloatProperty("_AberrationFast", "Fast Aberration", 0), Hidden(TextureProperty("_BloomTex", "Bloom", "black")),
           FloatProperty("_BloomIntensity", "Bloom Intensity", 0), ColorProperty("_BloomColor", "Bloom Color"),
           VectorProperty("_GradingWhiteBalance", "White Balance"),
           FloatProperty("_GradingExposure", "Exposure", 1), ColorProperty("_GradingFilter", "Filter"),
           VectorProperty("_GradingHueRotation", "Hue Rotation", {1, 0, 0, 0}),
           FloatProperty("_GradingSaturation", "Saturation", 1),
           FloatProperty("_GradingContrast", "Contrast", 1), FloatProperty("_GradingTonemapper", "Tonemapper", 0),
           ColorProperty("_VignetteColor", "Color", Color::black),
           VectorProperty("_VignetteCenter", "Center", {0.5f, 0.5f, 0, 0}),
           FloatProperty("_VignetteIntensity", "Intensity", 0), FloatProperty("_VignetteSmoothness", "Smoothness", 0.2f),
           FloatProperty("_VignetteRoundness", "Roundness", 1), FloatProperty("_VignetteRounded", "Rounded", 0),
           FloatProperty("_GrainIntensity", "Grain", 0), FloatProperty("_GrainSize", "Grain Size", 1),
           FloatProperty("_GrainColored", "Colored Grain", 1), FloatProperty("_GrainLuminance", "Luminance", 0.8f),
           FloatProperty("_GrainFrame", "Frame", 0)},
          {"_BLOOM", "_LENS_DISTORTION", "_CHROMATIC_ABERRATION", "_COLOR_GRADING", "_VIGNETTE", "_GRAIN"});
}

}  // namespace

void RegisterBuiltinShaders() {
  DeclareGeneralShaders();
  DeclareHandleShaders();
  DeclareModellingShaders();
  DeclarePickerShaders();
  DeclareOtherShaders();
  DeclareOwnShaders();
  RegisterBuiltinUIShaders();
}

}  // namespace VornEngine
