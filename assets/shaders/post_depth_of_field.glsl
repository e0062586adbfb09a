// Depth of field in three steps. At half size: the picture with each pixel's blur radius in alpha (a thin lens's
// circle of confusion from the camera's depth, in full-size pixels), then the gather over a disc of those, where a
// sample counts only if its own blur reaches the pixel, so sharp surfaces do not smear into the blur around them.
// At full size the composite keeps every pixel in focus as it was and fades into the gathered blur as the radius
// grows.
#include "shared/full_target_quad.glsl"
#include "shared/view_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
// x focus distance, y the blur radius in pixels per unit of |z - focus| / z, z the largest radius
uniform vec4 _DepthOfFieldLens;
uniform sampler2D _BlurTex;      // the step before's output

float BlurRadius(vec2 uv) {
  float distance = max(-ViewPoint(uv).z, 1e-4);
  return min(_DepthOfFieldLens.y * abs(distance - _DepthOfFieldLens.x) / distance, _DepthOfFieldLens.z);
}

#if defined(_DEPTH_OF_FIELD_COMPOSITE)
void main() {
  vec4 sharp = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  float radius = BlurRadius(v_UV);
  if (radius < 0.5) {
    tv_FragColor = sharp;
    return;
  }
  // The half-size texel this pixel lies in; one that sampled a sharp surface lends it no blur, so nothing in
  // focus spreads into the blur beside it.
  vec4 gathered = texelFetch(_BlurTex, ivec2(v_UV * vec2(textureSize(_BlurTex, 0))), 0);
  vec3 blurred = gathered.a < 0.5 ? sharp.rgb : gathered.rgb;
  tv_FragColor = vec4(mix(sharp.rgb, blurred, smoothstep(0.5, 1.5, radius)), sharp.a);
}
#elif defined(_DEPTH_OF_FIELD_GATHER)
const int kTaps = 16;
// A spiral over the unit disc (golden-angle steps, even area).
const vec2 kDisc[kTaps] = vec2[](
    vec2(0.1768, 0.0000), vec2(-0.2258, 0.2068), vec2(0.0346, -0.3938), vec2(0.2846, 0.3712), vec2(-0.5222, -0.0924),
    vec2(0.4947, -0.3147), vec2(-0.1655, 0.6155), vec2(-0.3156, -0.6076), vec2(0.6846, 0.2500), vec2(-0.7123, 0.2940),
    vec2(0.3434, -0.7337), vec2(0.2537, 0.8089), vec2(-0.7647, -0.4432), vec2(0.8971, -0.1972), vec2(-0.5475, 0.7788),
    vec2(-0.1265, -0.9761));

void main() {
  vec4 centre = texture(_BlurTex, v_UV);
  // Offsets are in full-size pixels, the texture at half size.
  vec2 texel = 0.5 / vec2(textureSize(_BlurTex, 0));
  vec3 sum = centre.rgb;
  float weight = 1.0;
  for (int i = 0; i < kTaps; ++i) {
    vec2 offset = kDisc[i] * centre.a;
    vec4 tap = texture(_BlurTex, v_UV + offset * texel);
    float reach = clamp(tap.a - length(offset) + 1.0, 0.0, 1.0);
    sum += tap.rgb * reach;
    weight += reach;
  }
  tv_FragColor = vec4(sum / weight, centre.a);
}
#else
// One full-size pixel per texel, the one whose depth gives the radius, so colour and radius belong together.
void main() {
  ivec2 pixel = ivec2(v_UV * vec2(textureSize(_MainTex, 0)));
  tv_FragColor = vec4(texelFetch(_MainTex, pixel, 0).rgb, BlurRadius(v_UV));
}
#endif
#endif
