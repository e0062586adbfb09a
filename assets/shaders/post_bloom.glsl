// The steps of bloom over half-float targets: the bright-pass at half size (threshold with a quadratic soft knee,
// clamped), a downsampling step and an upsampling step that adds the level above. Fast mode takes fewer taps a
// step (four down, one up) than the normal five down and four up.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BloomBase;     // the upsampling step's larger level
uniform vec4 _BloomThreshold;     // x threshold, y threshold - knee, z 2 knee, w 0.25 / knee
uniform float _BloomClamp;

vec3 Tap(vec2 uv) { return min(texture(_MainTex, uv).rgb, vec3(_BloomClamp)); }

// Filtered taps between texels, so each averages four: a step reads 16 texels (fast) or 20 for a handful of taps.
vec3 Down(vec2 uv) {
  vec2 t = 1.0 / vec2(textureSize(_MainTex, 0));
  vec3 box = Tap(uv + t * vec2(-1.0, -1.0)) + Tap(uv + t * vec2(1.0, -1.0)) + Tap(uv + t * vec2(-1.0, 1.0)) +
             Tap(uv + t * vec2(1.0, 1.0));
#ifdef _BLOOM_FAST
  return box * 0.25;
#else
  return box * 0.1875 + Tap(uv) * 0.25;
#endif
}

// A tent over the smaller level: four filtered taps, or one in fast mode.
vec3 Up(vec2 uv) {
#ifdef _BLOOM_FAST
  return Tap(uv);
#else
  vec2 t = 1.0 / vec2(textureSize(_MainTex, 0));
  return (Tap(uv + t * vec2(-0.5, -0.5)) + Tap(uv + t * vec2(0.5, -0.5)) + Tap(uv + t * vec2(-0.5, 0.5)) +
          Tap(uv + t * vec2(0.5, 0.5))) * 0.25;
#endif
}

vec3 BrightPass(vec3 colour) {
  float brightness = max(colour.r, max(colour.g, colour.b));
  float soft = clamp(brightness - _BloomThreshold.y, 0.0, _BloomThreshold.z);
  soft = soft * soft * _BloomThreshold.w;
  float share = max(soft, brightness - _BloomThreshold.x) / max(brightness, 1e-4);
  return colour * share;
}

// The step is chosen by keyword (bright-pass without one), so each compiles to its own taps alone.
void main() {
#if defined(_BLOOM_UP)
  vec3 colour = Up(v_UV) + texture(_BloomBase, v_UV).rgb;
#elif defined(_BLOOM_DOWN)
  vec3 colour = Down(v_UV);
#else
  vec3 colour = BrightPass(Down(v_UV));
#endif
  tv_FragColor = vec4(colour, 1.0);
}
#endif
