// Handle squares: four coincident corners spread by their uv0 offsets (in pixels) into a screen square, pulled
// toward the camera by "_Offset" depth steps; "_Color" x vertex colour with alpha at least "_MinAlpha".
#ifdef VERTEX
uniform float _Offset;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec4 clip = TvOffsetPixels(TvObjectToClip(tv_Position), tv_UV0.xy);
  clip.z -= _Offset * 1e-4 * clip.w;
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;
uniform float _MinAlpha;

void main() {
  vec4 colour = _Color * v_Color;
  tv_FragColor = vec4(colour.rgb, max(colour.a, _MinAlpha));
}
#endif
