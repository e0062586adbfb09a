// UI graphics: vertex colour x "_MainTex" x "_Color", clipped to "_ClipRect" when "_UseClipRect" is set.
#include "shared/ui_canvas.glsl"

#ifdef FRAGMENT
void main() {
  if (UiClippedAway()) discard;
  tv_FragColor = v_Color * texture(_MainTex, v_UV) * _Color;
}
#endif
