// A three-colour sky: "_MiddleColor" at the horizon toward "_TopColor" above and "_BottomColor" below, shaped
// by "_Exp".
#include "shared/sky.glsl"

#ifdef FRAGMENT
uniform vec4 _TopColor;
uniform vec4 _MiddleColor;
uniform vec4 _BottomColor;
uniform float _Exp;

void main() {
  float up = normalize(v_Direction).y;
  float amount = pow(clamp(abs(up), 0.0, 1.0), _Exp);
  vec3 toward = up >= 0.0 ? _TopColor.rgb : _BottomColor.rgb;
  tv_FragColor = vec4(mix(_MiddleColor.rgb, toward, amount), 1.0);
}
#endif
