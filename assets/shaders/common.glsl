// Put in front of every program: the vertex slots the meshes fill and the values the device sets for each draw.
// Positions are object space; tv_WorldToView is the camera's world-to-camera matrix (Z already flipped for GL).

uniform mat4 tv_ObjectToWorld;
uniform mat3 tv_NormalMatrix;
uniform mat4 tv_WorldToView;
uniform mat4 tv_Projection;
uniform mat4 tv_ClipToWorld;     // the inverse of projection x view, for skies
uniform vec4 tv_ScreenSize;      // target width and height in pixels, then their inverses
uniform vec4 tv_ViewportSize;    // the same of the viewport clip space spans (a camera may draw into part of a target)
uniform vec3 tv_CameraPosition;
uniform vec3 tv_CameraForward;
uniform int tv_Orthographic;
uniform int tv_Instanced;        // the object matrix comes from the instance attribute
uniform int tv_Blit;             // positions are already clip space: a quad over the whole target
uniform int tv_Billboard;        // 0 as stored, 1 strips made from lines, 2 squares made from points

#ifdef VERTEX
layout(location = 0) in vec3 tv_Position;
layout(location = 1) in vec3 tv_Normal;
layout(location = 2) in vec4 tv_Tangent;
layout(location = 3) in vec4 tv_Color;
layout(location = 4) in vec4 tv_UV0;
layout(location = 5) in vec4 tv_UV1;
layout(location = 6) in mat4 tv_InstanceMatrix;

mat4 TvObjectToWorld() { return tv_Instanced != 0 ? tv_InstanceMatrix : tv_ObjectToWorld; }

mat3 TvNormalMatrix() { return tv_Instanced != 0 ? transpose(inverse(mat3(tv_InstanceMatrix))) : tv_NormalMatrix; }

vec3 TvObjectToWorldPoint(vec3 position) { return (TvObjectToWorld() * vec4(position, 1.0)).xyz; }

vec4 TvWorldToClip(vec3 world) { return tv_Projection * (tv_WorldToView * vec4(world, 1.0)); }

// A choice of two values, not an early return: the software rasteriser runs its vertices in lanes, and a return
// inside a branch makes every step after it masked, a fifth of the vertex stage's time over a large mesh.
vec4 TvObjectToClip(vec3 position) {
  vec4 clip = TvWorldToClip(TvObjectToWorldPoint(position));
  return tv_Blit != 0 ? vec4(position.xy, 0.0, 1.0) : clip;
}

// Moves a clip-space point by a distance in pixels, whatever its depth.
vec4 TvOffsetPixels(vec4 clip, vec2 pixels) {
  clip.xy += pixels * 2.0 * tv_ViewportSize.zw * clip.w;
  return clip;
}

// One corner of a strip `width` pixels wide along the screen line from `here` to `other` (both clip space).
// The sides of the two ends are opposite numbers, so (side, -side) at one end pairs with (-side, side) at the other.
vec4 TvStripCorner(vec4 here, vec4 other, float side, float width) {
  vec2 a = here.xy / here.w * tv_ViewportSize.xy;
  vec2 b = other.xy / other.w * tv_ViewportSize.xy;
  vec2 along = b - a;
  if (dot(along, along) < 1e-12) along = vec2(1.0, 0.0);
  vec2 across = normalize(vec2(-along.y, along.x));
  return TvOffsetPixels(here, across * side * width * 0.5);
}

// How much of an overlay element between `here` and `other` (both clip space) is drawn: whole when they lie at least
// `fadeLength` x `width` pixels apart on screen, fading to nothing at a fifth of that. Where a dense mesh's
// edges and vertices are a pixel or two apart their strips and squares would cover every pixel of its faces; fading
// them keeps the overlay's share of a face's pixels small at every size while elements far enough apart stay whole.
// A fade length of 0, or an end at or behind the eye (no length on screen), leaves it whole.
float TvShortFade(vec4 here, vec4 other, float width, float fadeLength) {
  vec2 along = (here.xy / here.w - other.xy / other.w) * tv_ViewportSize.xy * 0.5;
  float whole = fadeLength * width;
  bool measurable = whole > 0.0 && here.w > 1e-6 && other.w > 1e-6;
  return measurable ? clamp((length(along) - 0.2 * whole) / max(0.8 * whole, 1e-6), 0.0, 1.0) : 1.0;
}

// The position of a line or point shader's vertex: strips and squares `width` pixels wide from an expanded buffer,
// squares from quad meshes whose coincident corners carry their offsets (±1, ±1) in uv0, else as stored.
vec4 TvBillboardPosition(float width) {
  vec4 clip = TvObjectToClip(tv_Position);
  if (tv_Billboard == 1) return TvStripCorner(clip, TvObjectToClip(tv_Tangent.xyz), tv_Tangent.w, width);
  if (tv_Billboard == 2) return TvOffsetPixels(clip, tv_UV0.xy * width * 0.5);
  return clip;
}

// The object's origin turned to face the camera: local x and y run along the screen, scaled as the object is.
vec4 TvFacingClip(vec3 position) {
  mat4 model = TvObjectToWorld();
  vec4 centre = tv_WorldToView * vec4(model[3].xyz, 1.0);
  vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
  return tv_Projection * (centre + vec4(position * scale * vec3(1.0, 1.0, -1.0), 0.0));
}

// A world direction from the camera through this corner of a full-target quad.
vec3 TvSkyDirection(vec2 ndc) {
  vec4 nearPoint = tv_ClipToWorld * vec4(ndc, -1.0, 1.0);
  vec4 farPoint = tv_ClipToWorld * vec4(ndc, 1.0, 1.0);
  return farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
}
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 tv_FragColor;
// The ambient term of lit surfaces, for ambient occlusion of the ambient light alone; written only where a second
// target is bound, and (0, 0, 0, 0) from programs that do not set it.
layout(location = 1) out vec4 tv_AmbientColor;

#define TV_MAX_LIGHTS 8
uniform int tv_LightCount;
uniform vec4 tv_LightPosition[TV_MAX_LIGHTS];  // w = 0: xyz points toward a directional light; w = 1: a position
uniform vec4 tv_LightColor[TV_MAX_LIGHTS];     // colour times intensity
uniform vec4 tv_LightSpot[TV_MAX_LIGHTS];      // xyz the spot's axis, w the cosine of half its cone; w < -1 no spot
uniform float tv_LightRange[TV_MAX_LIGHTS];
uniform vec4 tv_Ambient;                       // ambient colour times intensity
uniform int tv_ShadowLight;                    // the light whose shadow map this draw reads; -1 none
uniform mat4 tv_WorldToShadow;                 // world to map coordinates in 0..1, depth in z
uniform vec4 tv_Shadow;                        // strength, depth bias (map depth), normal bias (world), 1 filtered
uniform sampler2DShadow tv_ShadowMap;

// How much of the shadowing light reaches a surface point: 1 outside the map, else 1 - strength x occlusion, the
// occlusion from one map texel or the mean of 3 x 3 filtered ones.
float TvShadow(vec3 world, vec3 normal) {
  vec4 coord = tv_WorldToShadow * vec4(world + normal * tv_Shadow.z, 1.0);
  coord.z -= tv_Shadow.y;
  if (any(lessThan(coord.xyz, vec3(0.0))) || any(greaterThan(coord.xyz, vec3(1.0)))) return 1.0;
  float lit = 0.0;
  if (tv_Shadow.w > 0.5) {
    vec2 texel = 1.0 / vec2(textureSize(tv_ShadowMap, 0));
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) lit += texture(tv_ShadowMap, vec3(coord.xy + vec2(x, y) * texel, coord.z));
    }
    lit /= 9.0;
  } else {
    lit = texture(tv_ShadowMap, coord.xyz);
  }
  return mix(1.0, lit, tv_Shadow.x);
}

// How much of light i reaches a surface point, and the direction toward it.
float TvLightReach(int i, vec3 world, out vec3 toLight) {
  vec4 light = tv_LightPosition[i];
  if (light.w == 0.0) {
    toLight = normalize(light.xyz);
    return 1.0;
  }
  vec3 offset = light.xyz - world;
  float distance = length(offset);
  toLight = distance > 0.0 ? offset / distance : vec3(0.0, 1.0, 0.0);
  float range = max(tv_LightRange[i], 1e-4);
  float fade = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
  float reach = fade * fade;
  vec4 spot = tv_LightSpot[i];
  if (spot.w >= -1.0) {
    float along = dot(-toLight, normalize(spot.xyz));
    reach *= smoothstep(spot.w, mix(spot.w, 1.0, 0.2), along);
  }
  return reach;
}

// The share of TvLight that the ambient light gives.
vec3 TvAmbient(vec3 albedo) { return tv_Ambient.rgb * albedo; }

// Lambert diffuse plus a Blinn-Phong highlight: enough to read a shape, not physically based.
vec3 TvLight(vec3 world, vec3 normal, vec3 albedo, float metallic, float smoothness) {
  vec3 n = normalize(normal);
  vec3 toEye = tv_Orthographic != 0 ? -normalize(tv_CameraForward) : normalize(tv_CameraPosition - world);
  vec3 diffuseColour = albedo * (1.0 - metallic);
  vec3 specularColour = mix(vec3(0.04), albedo, metallic);
  float power = exp2(10.0 * smoothness + 1.0);
  vec3 lit = TvAmbient(albedo);
  for (int i = 0; i < tv_LightCount && i < TV_MAX_LIGHTS; ++i) {
    vec3 toLight;
    float reach = TvLightReach(i, world, toLight);
    float facing = max(dot(n, toLight), 0.0);
    if (reach <= 0.0 || facing <= 0.0) continue;
    if (i == tv_ShadowLight) reach *= TvShadow(world, n);
    vec3 halfway = normalize(toLight + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), power) * smoothness;
    lit += tv_LightColor[i].rgb * reach * (diffuseColour * facing + specularColour * highlight);
  }
  return lit;
}
#endif
