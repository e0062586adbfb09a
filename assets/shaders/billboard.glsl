// A textured quad turned to the camera around the object's origin, tinted by "_Color". The editor's textured quad
// runs its texture coordinates from its top right corner, so the picture is taken turned half a turn: it reads upright
// on the camera.
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_UV;

void main() {
  v_UV = (vec2(1.0) - tv_UV0.xy) * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = TvFacingClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { tv_FragColor = texture(_MainTex, v_UV) * _Color; }
#endif
