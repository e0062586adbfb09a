// A brush shape projected straight down its box onto whatever the camera's depth shows inside the box: the box's
// local z is the projection axis, local x and y span the shape. Without a depth texture every pixel reads as far
// away, outside the box, and nothing is drawn.
uniform vec4 _Color;

#ifdef VERTEX
out vec4 v_Clip;

void main() {
  v_Clip = TvObjectToClip(tv_Position);
  gl_Position = v_Clip;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
in vec4 v_Clip;

void main() {
  // The depth texture spans the whole target and the clip space only the camera's viewport, which may be a part of
  // it (a scene window beside others): each is read in its own terms.
  float depth = texture(_CameraDepthTexture, gl_FragCoord.xy * tv_ScreenSize.zw).r;
  vec4 world = tv_ClipToWorld * vec4(v_Clip.xy / v_Clip.w, depth * 2.0 - 1.0, 1.0);
  vec3 local = (inverse(tv_ObjectToWorld) * vec4(world.xyz / world.w, 1.0)).xyz;
  if (any(greaterThan(abs(local), vec3(0.5)))) discard;
  float strength = texture(_MainTex, local.xy + 0.5).a;
  tv_FragColor = vec4(_Color.rgb, _Color.a * strength);
}
#endif
