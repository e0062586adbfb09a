// The scene grid: lines every 1 / "_GridScale" world units across the plane's local x and z, one pixel wide
// whatever the distance, in "_Color".
#ifdef VERTEX
out vec2 v_Cell;

void main() {
  v_Cell = TvObjectToWorldPoint(tv_Position).xz;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_Cell;
uniform vec4 _Color;
uniform float _GridScale;

void main() {
  vec2 cell = v_Cell * _GridScale;
  vec2 width = max(fwidth(cell), vec2(1e-6));
  vec2 distance = abs(fract(cell - 0.5) - 0.5) / width;
  float line = 1.0 - min(min(distance.x, distance.y), 1.0);
  tv_FragColor = vec4(_Color.rgb, _Color.a * line);
}
#endif
