// Depth of field: a thin lens's circle of confusion from the camera's depth, gathered over a disc. A pixel in focus
// keeps its colour; a sample counts only where its own blur reaches the pixel, so sharp surfaces do not smear into
// the blur around them.
#include "shared/full_target_quad.glsl"
#include "shared/view_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _DepthOfFieldLens;  // x focus distance, y the blur radius in pixels per unit of |z - focus| / z, z largest radius

float BlurRadius(vec2 uv) {
  float distance = max(-ViewPoint(uv).z, 1e-4);
  return min(_DepthOfFieldLens.y * abs(distance - _DepthOfFieldLens.x) / distance, _DepthOfFieldLens.z);
}

const int kTaps = 24;

void main() {
  vec4 centre = texture(_MainTex, v_UV);
  float radius = BlurRadius(v_UV);
  if (radius < 0.5) {
    tv_FragColor = centre;
    return;
  }
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  vec3 sum = centre.rgb;
  float weight = 1.0;
  for (int i = 0; i < kTaps; ++i) {
    float angle = float(i) * 2.3999632;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(kTaps)) * radius;
    vec2 uv = v_UV + offset * texel;
    float reach = clamp(BlurRadius(uv) - length(offset) + 1.0, 0.0, 1.0);
    sum += texture(_MainTex, uv).rgb * reach;
    weight += reach;
  }
  tv_FragColor = vec4(sum / weight, centre.a);
}
#endif
