// A brush shape projected straight down its box onto whatever the camera's depth shows inside the box: the box's
// local z is the projection axis, local x and y span the shape. Without a depth texture every pixel reads as far
// away, outside the box, and nothing is drawn.
uniform vec4 _Color;

#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;

void main() {
  vec2 uv = gl_FragCoord.xy * tv_ScreenSize.zw;
  float depth = texture(_CameraDepthTexture, uv).r;
  vec4 world = tv_ClipToWorld * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
  vec3 local = (inverse(tv_ObjectToWorld) * vec4(world.xyz / world.w, 1.0)).xyz;
  if (any(greaterThan(abs(local), vec3(0.5)))) discard;
  float strength = texture(_MainTex, local.xy + 0.5).a;
  tv_FragColor = vec4(_Color.rgb, _Color.a * strength);
}
#endif
