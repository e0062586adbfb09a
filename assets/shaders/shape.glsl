// Handle shapes: vertex colour x "_Color".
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

void main() { tv_FragColor = v_Color * _Color; }
#endif
