// The texture as it is, unlit.
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_UV;

void main() {
  v_UV = tv_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;

void main() { tv_FragColor = texture(_MainTex, v_UV); }
#endif
