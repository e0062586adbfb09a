// The last image pass of post-processing, over the camera's linear picture: the vignette, written to the camera's
// own target. Every strength at 0 returns the picture as it is.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _VignetteColor;
uniform vec4 _VignetteCenter;  // xy, in screen fractions
uniform float _VignetteIntensity;
uniform float _VignetteSmoothness;
uniform float _VignetteRoundness;
uniform float _VignetteRounded;

// 1 at the centre, falling towards 0 at the edge. Roundness 1 measures a round (elliptical, in screen fractions)
// distance; towards 0 the measure turns into the screen's own rectangle. Rounded measures x in pixels of the
// height, so the shape is a circle whatever the aspect.
float VignetteFactor(vec2 uv) {
  vec2 d = abs(uv - _VignetteCenter.xy) * 2.0 * _VignetteIntensity;
  if (_VignetteRounded > 0.5) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    d.x *= size.x / size.y;
  }
  float power = mix(12.0, 2.0, clamp(_VignetteRoundness, 0.0, 1.0));
  float distance = pow(pow(d.x, power) + pow(d.y, power), 1.0 / power);
  float smoothness = max(_VignetteSmoothness, 0.001);
  return 1.0 - smoothstep(1.0 - smoothness, 1.0 + smoothness, distance);
}

void main() {
  vec4 colour = texture(_MainTex, v_UV);
  colour.rgb = mix(_VignetteColor.rgb, colour.rgb, VignetteFactor(v_UV));
  tv_FragColor = colour;
}
#endif
