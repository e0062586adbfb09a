// From the mask to the image that is blurred: opaque white where a pixel's id differs from a neighbour's, so
// touching objects keep their own outlines; clear elsewhere.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec4 here = texture(_MainTex, v_UV);
  vec4 left = texture(_MainTex, v_UV - vec2(texel.x, 0.0));
  vec4 right = texture(_MainTex, v_UV + vec2(texel.x, 0.0));
  vec4 down = texture(_MainTex, v_UV - vec2(0.0, texel.y));
  vec4 up = texture(_MainTex, v_UV + vec2(0.0, texel.y));
  float differs = 0.0;
  differs = max(differs, float(any(greaterThan(abs(here.ra - left.ra), vec2(0.001)))));
  differs = max(differs, float(any(greaterThan(abs(here.ra - right.ra), vec2(0.001)))));
  differs = max(differs, float(any(greaterThan(abs(here.ra - down.ra), vec2(0.001)))));
  differs = max(differs, float(any(greaterThan(abs(here.ra - up.ra), vec2(0.001)))));
  tv_FragColor = vec4(differs);
}
#endif
