// Edge ids: one-pixel lines in the exact vertex colour.
#ifdef VERTEX
flat out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
flat in vec4 v_Color;

void main() { tv_FragColor = v_Color; }
#endif
