// Handle lines as screen strips "_Scale" pixels wide (points as squares), "_Color" x vertex colour.
#ifdef VERTEX
uniform float _Scale;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvBillboardPosition(_Scale);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
