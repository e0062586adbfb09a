// What every UI graphic shares: the vertex stage, which hands on the vertex colour, the uv0 of "_MainTex" and the
// position in the canvas's own space, and for the fragment stage the material values and the test against
// "_ClipRect" (xMin, yMin, xMax, yMax in that same space), which applies when "_UseClipRect" is set. A canvas's
// batches hold their vertices in its space already; the object-to-world matrix carries them on to the screen (with
// the projection, for an overlay), so the clip test reads the vertex position as it comes.
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec4 v_Color;
out vec2 v_UV;
out vec2 v_Canvas;

void main() {
  v_Color = tv_Color;
  v_UV = tv_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Canvas = tv_Position.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
in vec2 v_UV;
in vec2 v_Canvas;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _UseClipRect;

bool UiClippedAway() {
  return _UseClipRect != 0.0 && (v_Canvas.x < _ClipRect.x || v_Canvas.y < _ClipRect.y || v_Canvas.x >= _ClipRect.z ||
                                 v_Canvas.y >= _ClipRect.w);
}
#endif
