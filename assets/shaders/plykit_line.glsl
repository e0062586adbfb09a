// Mesh edges as strips from (position, tangent = the other end, w = side), "_Scale" x the global
// "_PKScaleMultiplicator" pixels wide, "_Color" x vertex colour. An edge lies on the faces it bounds, whose depth a
// thin strip would tie pixel by pixel, showing as dashes: it is drawn pulled a little toward the camera.
// With "_FadeLength" above 0, an edge shorter on screen than that many strip widths fades, to nothing at a fifth of
// it: where a dense mesh's edges are a pixel or two long their strips would cover every pixel of its faces, and
// fading them keeps the wire's share of a face's pixels small at every size while an edge long enough to see stays
// whole.
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
uniform float _FadeLength;
out vec4 v_Color;

float ShortEdgeFade(vec4 here, vec4 other, float width) {
  vec2 along = (here.xy / here.w - other.xy / other.w) * tv_ScreenSize.xy * 0.5;
  float whole = _FadeLength * width;
  // An end at or behind the eye has no length on screen: such a strip is left whole.
  bool measurable = whole > 0.0 && here.w > 1e-6 && other.w > 1e-6;
  return measurable ? clamp((length(along) - 0.2 * whole) / max(0.8 * whole, 1e-6), 0.0, 1.0) : 1.0;
}

void main() {
  float width = _Scale * _PKScaleMultiplicator;
  vec4 here = TvObjectToClip(tv_Position);
  vec4 other = TvObjectToClip(tv_Tangent.xyz);
  v_Color = vec4(tv_Color.rgb, tv_Color.a * ShortEdgeFade(here, other, width));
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
