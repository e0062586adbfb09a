// Depth of field in two steps: the first keeps the picture with each pixel's blur radius in alpha (a thin lens's
// circle of confusion from the camera's depth), the gather averages a disc of those. A pixel in focus keeps its
// colour; a sample counts only where its own blur reaches the pixel, so sharp surfaces do not smear into the blur
// around them.
#include "shared/full_target_quad.glsl"
#include "shared/view_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _DepthOfFieldLens;  // x focus distance, y the blur radius in pixels per unit of |z - focus| / z, z largest radius
uniform sampler2D _BlurTex;      // the first step's output

#ifndef _DEPTH_OF_FIELD_GATHER
void main() {
  float distance = max(-ViewPoint(v_UV).z, 1e-4);
  float radius = min(_DepthOfFieldLens.y * abs(distance - _DepthOfFieldLens.x) / distance, _DepthOfFieldLens.z);
  tv_FragColor = vec4(texture(_MainTex, v_UV).rgb, radius);
}
#else
const int kTaps = 16;

void main() {
  float radius = texture(_BlurTex, v_UV).a;
  vec4 centre = texture(_MainTex, v_UV);
  if (radius < 0.5) {
    tv_FragColor = centre;
    return;
  }
  vec2 texel = 1.0 / vec2(textureSize(_BlurTex, 0));
  vec3 sum = centre.rgb;
  float weight = 1.0;
  for (int i = 0; i < kTaps; ++i) {
    float angle = float(i) * 2.3999632;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(kTaps)) * radius;
    vec4 tap = texture(_BlurTex, v_UV + offset * texel);
    float reach = clamp(tap.a - length(offset) + 1.0, 0.0, 1.0);
    sum += tap.rgb * reach;
    weight += reach;
  }
  tv_FragColor = vec4(sum / weight, centre.a);
}
#endif
#endif
