// A two-colour sky: "_BottomColor" at the nadir to "_TopColor" at the zenith, shaped by "_Exp".
#include "shared/sky.glsl"

#ifdef FRAGMENT
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
uniform float _Exp;

void main() {
  float height = normalize(v_Direction).y * 0.5 + 0.5;
  tv_FragColor = vec4(mix(_BottomColor.rgb, _TopColor.rgb, pow(clamp(height, 0.0, 1.0), _Exp)), 1.0);
}
#endif
