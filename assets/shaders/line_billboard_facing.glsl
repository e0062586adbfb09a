// Handle circles turned to the camera: the mesh's local x and y run along the screen around the object's origin,
// drawn as strips "_Scale" pixels wide, "_Color" x vertex colour.
#ifdef VERTEX
uniform float _Scale;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec4 clip = TvFacingClip(tv_Position);
  if (tv_Billboard == 1) {
    clip = TvStripCorner(clip, TvFacingClip(tv_Tangent.xyz), tv_Tangent.w, _Scale);
  } else if (tv_Billboard == 2) {
    clip = TvOffsetPixels(clip, tv_UV0.xy * _Scale * 0.5);
  }
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
