// Mesh edges as strips from (position, tangent = the other end, w = side), "_Scale" x the global
// "_PKScaleMultiplicator" pixels wide, "_Color" x vertex colour. An edge lies on the faces it bounds, whose depth a
// thin strip would tie pixel by pixel, showing as dashes: it is drawn pulled a little toward the camera.
// With "_FadeLength" above 0, an edge shorter on screen than that many strip widths fades (TvShortFade).
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
uniform float _FadeLength;
out vec4 v_Color;

void main() {
  float width = _Scale * _PKScaleMultiplicator;
  vec4 here = TvObjectToClip(tv_Position);
  vec4 other = TvObjectToClip(tv_Tangent.xyz);
  v_Color = vec4(tv_Color.rgb, tv_Color.a * TvShortFade(here, other, width, _FadeLength));
  vec4 clip = TvStripCorner(here, other, tv_Tangent.w, width);
  clip.z -= 5e-5 * clip.w;
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
