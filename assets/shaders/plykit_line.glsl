// Mesh edges as strips from (position, tangent = the other end, w = side), "_Scale" x the global
// "_PKScaleMultiplicator" pixels wide, "_Color" x vertex colour. An edge lies on the faces it bounds, whose depth a
// thin strip would tie pixel by pixel, showing as dashes: it is drawn pulled a little toward the camera.
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec4 clip = TvStripCorner(TvObjectToClip(tv_Position), TvObjectToClip(tv_Tangent.xyz), tv_Tangent.w,
                            _Scale * _PKScaleMultiplicator);
  clip.z -= 5e-5 * clip.w;
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
