// Drawing without the far half: what lies behind the plane through the object's origin facing the camera is not
// drawn. The vertex stage calls FarHalfOutputs() and places the vertex itself; the fragment stage is whole here,
// vertex colour x "_Color".
#ifdef VERTEX
out vec4 v_Color;
out vec3 v_World;
out vec3 v_Centre;

void FarHalfOutputs() {
  v_Color = tv_Color;
  v_World = TvObjectToWorldPoint(tv_Position);
  v_Centre = TvObjectToWorld()[3].xyz;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
in vec3 v_World;
in vec3 v_Centre;
uniform vec4 _Color;

void main() {
  vec3 toCamera = tv_Orthographic != 0 ? -tv_CameraForward : tv_CameraPosition - v_Centre;
  if (dot(v_World - v_Centre, toCamera) < 0.0) discard;
  tv_FragColor = _Color * v_Color;
}
#endif
