// UI text: vertex colour x "_Color", with the glyph atlas's single channel (Alpha8) as alpha, clipped to
// "_ClipRect" when "_UseClipRect" is set.
#include "shared/ui_canvas.glsl"

#ifdef FRAGMENT
void main() {
  if (UiClippedAway()) discard;
  tv_FragColor = v_Color * _Color * vec4(1.0, 1.0, 1.0, texture(_MainTex, v_UV).a);
}
#endif
