// The camera's depth as view-space points, for image passes over a post-processed picture. The camera sits at the
// origin looking along -z; an empty pixel (depth 1) gives a point on the far plane.
#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
uniform vec4 _InverseProjection0;  // the rows of the inverse of the camera's projection
uniform vec4 _InverseProjection1;
uniform vec4 _InverseProjection2;
uniform vec4 _InverseProjection3;

float SceneDepth(vec2 uv) { return texture(_CameraDepthTexture, uv).r; }

vec3 ViewPoint(vec2 uv, float depth) {
  vec4 ndc = vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
  vec4 view = vec4(dot(_InverseProjection0, ndc), dot(_InverseProjection1, ndc), dot(_InverseProjection2, ndc),
                   dot(_InverseProjection3, ndc));
  return view.xyz / view.w;
}

// At the centre of the depth texel that uv falls in, so a pass of another size sees flat surfaces flat.
vec3 ViewPoint(vec2 uv) {
  vec2 size = vec2(textureSize(_CameraDepthTexture, 0));
  vec2 centre = (floor(uv * size) + 0.5) / size;
  return ViewPoint(centre, SceneDepth(centre));
}
#endif
