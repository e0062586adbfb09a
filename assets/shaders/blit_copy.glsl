// The device's plain copy: the source over the whole destination, stretched, nothing converted.
#ifdef VERTEX
out vec2 v_UV;

void main() {
  v_UV = tv_UV0.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;

void main() { tv_FragColor = texture(_MainTex, v_UV); }
#endif
