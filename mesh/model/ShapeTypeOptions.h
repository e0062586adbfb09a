#pragma once
// Every measure, count and switch a shape dialog can set, with the dialogs' defaults. Sizes in scene units, angles
// in degrees. The creation routines read only the chosen kind's values and the pivot; the text, sprite, transform
// and UV values are carried for the main screen.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/Axis.h"
#include "platform/plykit/PivotLocation.h"

namespace Arbelt::PlykitIntegration {

class ShapeTypeOptions {
 public:
  // The 3D text generator's fonts, in its order.
  enum class FontType { Arial = 0, Bodoni = 1, Impact = 2 };

  Plykit::PivotLocation PivotType = Plykit::PivotLocation::Center;
  float Cube_Size_Width = 1, Cube_Size_Height = 1, Cube_Size_Depth = 1;
  float Stair_Size_Width = 2, Stair_Size_Height = 2.5f, Stair_Size_Depth = 4;
  int Stair_Steps = 6;
  bool Stair_BuildSides = true;
  float CurvedStair_StairWidth = 2;
  float CurvedStair_Height = 2.5f;
  float CurvedStair_InnerRadius = 2;
  float CurvedStair_Circumference = 180;
  int CurvedStair_Steps = 8;
  bool CurvedStair_BuildSides = true;
  float Prism_Size_Width = 1, Prism_Size_Height = 1, Prism_Size_Depth = 1;
  int Prism_Num_Sides = 3;
  int Cylinder_AxisDivisions = 8;
  float Cylinder_Radius = 1;
  float Cylinder_Height = 2;
  int Cylinder_HeightCuts = 2;
  float Plane_Width = 1, Plane_Height = 1;
  int Plane_WidthCuts = 0, Plane_HeightCuts = 0;
  Plykit::Axis Plane_Axis = Plykit::Axis::Up;
  float Door_TotalWidth = 3;
  float Door_TotalHeight = 2.5f;
  float Door_LedgeHeight = 0.5f;
  float Door_LegWidth = 0.75f;
  float Door_Depth = 1;
  float Pipe_Radius = 1;
  float Pipe_Height = 2;
  // Zero: the main screen turns such a pipe into a cylinder.
  float Pipe_Thickness = 0;
  int Pipe_SubdivAxis = 8;
  int Pipe_SubdivHeight = 2;
  float Cone_Radius = 0.5f;
  float Cone_Height = 1;
  int Cone_SubdivAxis = 8;
  float Arch_Angle = 180;
  float Arch_Radius = 2;
  float Arch_Width = 1;
  float Arch_Depth = 1;
  int Arch_RadialCuts = 9;
  bool Arch_InsideFaces = true, Arch_OutsideFaces = true, Arch_FrontFaces = true, Arch_BackFaces = true,
       Arch_EndCaps = true;
  float Sphere_Radius = 0.5f;
  int Sphere_Subdivisions = 2;
  bool Sphere_WeldVertices = true;
  bool Sphere_ManualUVs = false;
  FontType Text_Font_Type = FontType::Arial;
  std::string Text_String = "Hello world!";
  float Text_Thickness = 0.25f;
  float Text_SpacingBetween = 0.02f;
  float Text_Rotation = 180;
  float Text_Shear = 1;
  float Text_Scale = 1;
  int Torus_Rows = 12;
  int Torus_Columns = 16;
  float Torus_InnerRadius = 1;
  float Torus_OuterRadius = 0.3f;
  bool Torus_Smooth = true;
  float Torus_HorizontalCircumference = 360;
  float Torus_VerticalCircumference = 360;
  bool Torus_ManualUVs = true;
  float PositionX = 0, PositionY = 0, PositionZ = 0;
  float ScaleX = 0, ScaleY = 0, ScaleZ = 0;
  float RotateX = 0, RotateY = 0, RotateZ = 0;
  float UvPositionX = 0, UvPositionY = 0;
  float UvScaleX = 0, UvScaleY = 0;
  float UvRotateX = 0;
  VornEngine::Ref<VornEngine::Texture2D> SpriteTexture;
};

}  // namespace Arbelt::PlykitIntegration
