// Vertex colours as they are; the material's numbers choose blending, culling and depth write.
#ifdef VERTEX
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;

void main() { tv_FragColor = v_Color; }
#endif
