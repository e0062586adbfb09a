// The vertex stage of a sky: a full-target quad at the far plane, handing on the world direction through each
// corner as v_Direction.
#ifdef VERTEX
out vec3 v_Direction;

void main() {
  vec4 clip = TvObjectToClip(tv_Position);
  v_Direction = TvSkyDirection(clip.xy / clip.w);
  gl_Position = vec4(clip.xy / clip.w, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Direction;
#endif
