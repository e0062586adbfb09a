// Sprites: "_MainTex" x "_Color" x vertex colour.
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec4 v_Color;
out vec2 v_UV;

void main() {
  v_Color = tv_Color;
  v_UV = tv_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { tv_FragColor = texture(_MainTex, v_UV) * _Color * v_Color; }
#endif
