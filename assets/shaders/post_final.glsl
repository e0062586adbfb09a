// The last image pass of post-processing, over the camera's linear picture: lens distortion and chromatic
// aberration decide where it samples, bloom is added, then colour grading, the vignette and grain, written to the camera's own
// target. Every strength at 0 returns the picture as it is.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _DistortionAmount;     // x strength (positive barrel), yz per-axis multipliers, w 1 / scale
uniform vec4 _DistortionCenter;     // xy, offset from the middle in screen fractions
uniform float _AberrationIntensity;
uniform float _AberrationFast;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform vec4 _BloomColor;
uniform vec4 _GradingWhiteBalance;  // x temperature, y tint, in -1..1
uniform float _GradingExposure;      // 2^EV
uniform vec4 _GradingFilter;
uniform vec4 _GradingHueRotation;    // xy the cosine and sine of the hue shift
uniform float _GradingSaturation;    // 0 grey, 1 unchanged
uniform float _GradingContrast;      // 1 unchanged
uniform float _GradingTonemapper;    // 0 clamp, 1 neutral, 2 filmic
uniform vec4 _VignetteColor;
uniform vec4 _VignetteCenter;  // xy, in screen fractions
uniform float _VignetteIntensity;
uniform float _VignetteSmoothness;
uniform float _VignetteRoundness;
uniform float _VignetteRounded;
uniform float _GrainIntensity;
uniform float _GrainSize;          // pixels a cell
uniform float _GrainColored;
uniform float _GrainLuminance;     // how much bright pixels fade it
uniform float _GrainFrame;

// Where the lens sends the output position: positive strength samples further out towards the edge (barrel),
// negative nearer in (pincushion).
vec2 Distort(vec2 uv) {
  vec2 centre = vec2(0.5) + _DistortionCenter.xy;
  vec2 p = (uv - centre) * _DistortionAmount.w;
  float r2 = dot(p, p);
  // Strong pincushion stops at the centre instead of folding over.
  p *= max(vec2(1.0) + r2 * _DistortionAmount.x * _DistortionAmount.yz, vec2(0.0));
  return p + centre;
}

// Red and blue sampled apart along the radius from the middle; the fast form takes three taps, the full one a
// short spectrum of eight.
vec3 SampleWithAberration(vec2 uv) {
  vec2 spread = (uv - vec2(0.5)) * _AberrationIntensity * 0.05;
  if (_AberrationIntensity <= 0.0) return texture(_MainTex, uv).rgb;
  if (_AberrationFast > 0.5) {
    return vec3(texture(_MainTex, uv - spread).r, texture(_MainTex, uv).g, texture(_MainTex, uv + spread).b);
  }
  const int kTaps = 8;
  vec3 sum = vec3(0.0);
  vec3 weights = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) {
    float t = (float(i) + 0.5) / float(kTaps);
    vec3 weight = vec3(1.0 - t, 1.0 - abs(2.0 * t - 1.0), t);
    sum += texture(_MainTex, uv + spread * (2.0 * t - 1.0)).rgb * weight;
    weights += weight;
  }
  return sum / weights;
}

const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);
const float kMidGrey = 0.18;
// The neutral curve's input that reaches 1: below it the curve rolls off gently, above it clamps.
const float kNeutralWhite = 4.0;

// Warm raises red and lowers blue, tint raises magenta (red and blue) against green; the gains keep the luminance
// of grey.
vec3 WhiteBalance(vec3 colour, vec2 balance) {
  vec3 gain = vec3(1.0 + 0.3 * balance.x + 0.15 * balance.y, 1.0 - 0.3 * balance.y,
                   1.0 - 0.3 * balance.x + 0.15 * balance.y);
  gain = max(gain, vec3(0.0));
  return colour * gain / max(dot(gain, kLuminance), 1e-4);
}

// A rotation about the grey axis, so grey stays grey and luminance nearly holds.
vec3 HueShift(vec3 colour, vec2 rotation) {
  const vec3 axis = vec3(0.57735027);
  float c = rotation.x;
  float s = rotation.y;
  return colour * c + cross(axis, colour) * s + axis * dot(axis, colour) * (1.0 - c);
}

vec3 Tonemap(vec3 x, float mapper) {
  if (mapper > 1.5) return clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
  if (mapper > 0.5) {
    vec3 curve = x * (1.0 + x / (kNeutralWhite * kNeutralWhite)) / (1.0 + x);
    return clamp(curve, 0.0, 1.0);
  }
  return clamp(x, 0.0, 1.0);
}

vec3 Grade(vec3 colour) {
  colour = WhiteBalance(colour, _GradingWhiteBalance.xy);
  colour *= _GradingExposure;
  colour *= _GradingFilter.rgb;
  colour = max(HueShift(colour, _GradingHueRotation.xy), vec3(0.0));
  colour = mix(vec3(dot(colour, kLuminance)), colour, _GradingSaturation);
  colour = max((colour - kMidGrey) * _GradingContrast + kMidGrey, vec3(0.0));
  return Tonemap(colour, _GradingTonemapper);
}

// 1 at the centre, falling towards 0 at the edge. Roundness 1 measures a round (elliptical, in screen fractions)
// distance; towards 0 the measure turns into the screen's own rectangle. Rounded measures x in pixels of the
// height, so the shape is a circle whatever the aspect.
float VignetteFactor(vec2 uv) {
  vec2 d = abs(uv - _VignetteCenter.xy) * 2.0 * _VignetteIntensity;
  if (_VignetteRounded > 0.5) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    d.x *= size.x / size.y;
  }
  // Between the rectangle's measure and the round one without powers, which cost a software rasteriser dearly.
  float distance = mix(max(d.x, d.y), length(d), clamp(_VignetteRoundness, 0.0, 1.0));
  float smoothness = max(_VignetteSmoothness, 0.001);
  return 1.0 - smoothstep(1.0 - smoothness, 1.0 + smoothness, distance);
}

float Hash(vec3 p) {
  p = fract(p * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}

// Noise per cell of the grain's size, new each frame and the same for the same frame.
vec3 AddGrain(vec3 colour) {
  vec2 cell = floor(gl_FragCoord.xy / max(_GrainSize, 0.3));
  float mono = Hash(vec3(cell, _GrainFrame)) - 0.5;
  vec3 noise = _GrainColored > 0.5
                   ? vec3(mono, Hash(vec3(cell, _GrainFrame + 0.37)) - 0.5, Hash(vec3(cell, _GrainFrame + 0.71)) - 0.5)
                   : vec3(mono);
  float fade = 1.0 - clamp(_GrainLuminance * dot(clamp(colour, 0.0, 1.0), kLuminance), 0.0, 1.0);
  return max(colour + noise * _GrainIntensity * fade, vec3(0.0));
}

// Each step is compiled in only when the profile holds its effect.
void main() {
  vec2 uv = v_UV;
#ifdef _LENS_DISTORTION
  uv = Distort(uv);
#endif
#if defined(_LENS_DISTORTION) || defined(_CHROMATIC_ABERRATION)
  vec4 colour = texture(_MainTex, uv);
#else
  // Unmoved, each pixel reads its own texel: no filtering, which is much of a software rasteriser's cost.
  vec4 colour = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#endif
#ifdef _CHROMATIC_ABERRATION
  colour.rgb = SampleWithAberration(uv);
#endif
#ifdef _BLOOM
  colour.rgb += texture(_BloomTex, uv).rgb * _BloomIntensity * _BloomColor.rgb;
#endif
#ifdef _COLOR_GRADING
  colour.rgb = Grade(colour.rgb);
#else
  colour.rgb = clamp(colour.rgb, 0.0, 1.0);
#endif
#ifdef _VIGNETTE
  colour.rgb = mix(_VignetteColor.rgb, colour.rgb, VignetteFactor(v_UV));
#endif
#ifdef _GRAIN
  colour.rgb = AddGrain(colour.rgb);
#endif
  tv_FragColor = colour;
}
#endif
