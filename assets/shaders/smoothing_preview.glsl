// Smoothing groups shown by vertex colour x "_Color", faded by "_Opacity". "_Dither" 0 means no dithering.
#ifdef VERTEX
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;
uniform float _Opacity;

void main() {
  vec4 colour = v_Color * _Color;
  tv_FragColor = vec4(colour.rgb, colour.a * _Opacity);
}
#endif
