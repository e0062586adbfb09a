// Ambient occlusion in two steps over the camera's depth: the estimate at half size (how much of the hemisphere
// above each point nearby surfaces cover, from depth and the normals it gives), then the composite that smooths
// the estimate and moves occluded pixels towards the occlusion colour, or only their ambient share.
#include "shared/full_target_quad.glsl"
#include "shared/view_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _OcclusionRadius;    // in view units
uniform vec4 _ProjectionScale;     // xy the projection's x and y scale, z 1 when orthographic
uniform sampler2D _OcclusionTex;   // the estimate, in r
uniform sampler2D _AmbientTex;     // the lit surfaces' ambient term
uniform vec4 _OcclusionColor;
uniform float _OcclusionIntensity;
uniform float _OcclusionAmbientOnly;

#ifndef _OCCLUSION_COMPOSITE
// Of the neighbours on either side the nearer in depth, so an edge does not bend the normal.
vec3 ViewNormal(vec2 uv, vec3 p) {
  vec2 texel = 1.0 / vec2(textureSize(_CameraDepthTexture, 0));
  vec3 right = ViewPoint(uv + vec2(texel.x, 0.0)) - p;
  vec3 left = p - ViewPoint(uv - vec2(texel.x, 0.0));
  vec3 up = ViewPoint(uv + vec2(0.0, texel.y)) - p;
  vec3 down = p - ViewPoint(uv - vec2(0.0, texel.y));
  vec3 n = normalize(cross(abs(right.z) < abs(left.z) ? right : left, abs(up.z) < abs(down.z) ? up : down));
  return dot(n, p) > 0.0 ? -n : n;
}

const int kSamples = 8;
// A spiral over the unit disc (golden-angle steps, even area), worked out here rather than per pixel.
const vec2 kSpiral[kSamples] = vec2[](vec2(0.2500, 0.0000), vec2(-0.3193, 0.2925), vec2(0.0489, -0.5569),
                                      vec2(0.4024, 0.5249), vec2(-0.7385, -0.1306), vec2(0.6996, -0.4450),
                                      vec2(-0.2340, 0.8705), vec2(-0.4463, -0.8593));

float Estimate(vec2 uv) {
  if (SceneDepth(uv) >= 1.0) return 0.0;
  vec3 p = ViewPoint(uv);
  vec3 n = ViewNormal(uv, p);
  float radius = max(_OcclusionRadius, 1e-4);
  vec2 reach = radius * _ProjectionScale.xy * 0.5 / (_ProjectionScale.z > 0.5 ? 1.0 : max(-p.z, 1e-4));
  // A per-pixel turn of the sample spiral trades banding for fine noise, which the composite smooths.
  float turn = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  mat2 rotation = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
  float covered = 0.0;
  for (int i = 0; i < kSamples; ++i) {
    vec2 offset = rotation * kSpiral[i] * reach;
    vec3 v = ViewPoint(uv + offset) - p;
    float distance = length(v);
    if (distance < 1e-5) continue;
    // Surfaces beyond the radius (the background behind an edge) cover nothing.
    float reachFade = 1.0 - smoothstep(0.5 * radius, radius, distance);
    covered += max(dot(n, v) / distance - 0.1, 0.0) * reachFade;
  }
  return clamp(2.0 * covered / float(kSamples), 0.0, 1.0);
}

void main() { tv_FragColor = vec4(Estimate(v_UV), 0.0, 0.0, 1.0); }
#else
void main() {
  vec4 colour = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  // Four filtered taps around the pixel smooth the half-size estimate and its noise.
  vec2 texel = 0.5 / vec2(textureSize(_OcclusionTex, 0));
  float occlusion = texture(_OcclusionTex, v_UV + texel * vec2(-1.0, -1.0)).r +
                    texture(_OcclusionTex, v_UV + texel * vec2(1.0, -1.0)).r +
                    texture(_OcclusionTex, v_UV + texel * vec2(-1.0, 1.0)).r +
                    texture(_OcclusionTex, v_UV + texel * vec2(1.0, 1.0)).r;
  float amount = clamp(occlusion * 0.25 * _OcclusionIntensity, 0.0, 1.0);
  if (_OcclusionAmbientOnly > 0.5) {
    // Direct light is spared: only the ambient share is tinted towards the colour.
    colour.rgb -= texelFetch(_AmbientTex, ivec2(gl_FragCoord.xy), 0).rgb * (vec3(1.0) - _OcclusionColor.rgb) * amount;
    colour.rgb = max(colour.rgb, vec3(0.0));
  } else {
    colour.rgb = mix(colour.rgb, _OcclusionColor.rgb, amount);
  }
  tv_FragColor = colour;
}
#endif
#endif
