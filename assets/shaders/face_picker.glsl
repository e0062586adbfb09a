// Face ids: the vertex colour x "_Tint", exact (white tint for ids, black for depth masks). Flat, so a pixel never
// holds a blend of two ids.
#ifdef VERTEX
flat out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
flat in vec4 v_Color;
uniform vec4 _Tint;

void main() { tv_FragColor = v_Color * _Tint; }
#endif
