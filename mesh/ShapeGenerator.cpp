/*
 * Turns a shape kind and a set of dialog options into a mesh object. Generate picks the package
 * generator for the kind and passes it that kind's own group of options, with the shared pivot
 * first. It answers with an empty optional when the kind has no case, and CreateShape then builds
 * a cube instead. Either way the finished mesh is moved into a new object, so no copy of it is
 * kept here.
 */
#include "mesh/ShapeGenerator.h"

#include <optional>

#include "mesh/model/PKShapeType.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "platform/plykit/UvProjections.h"

namespace Arbelt::PlykitIntegration {

namespace {

using Generators = Plykit::ShapeGenerator;

// The kind arrives as a plain int and is cast without a range check; a number that matches no case
// reaches the default and gives nullopt. A new shape needs its own case here, or it silently
// becomes a box.
std::optional<Plykit::PolyMesh> Generate(int kind, const ShapeTypeOptions& o) {
  const Plykit::PivotLocation pivot = o.PivotType;
  switch (static_cast<PKShapeType>(kind)) {
    case PKShapeType::Cube:
      return Generators::Cube(pivot, {o.Cube_Size_Width, o.Cube_Size_Height, o.Cube_Size_Depth});
    case PKShapeType::Stair:
      return Generators::Stair(pivot, {o.Stair_Size_Width, o.Stair_Size_Height, o.Stair_Size_Depth}, o.Stair_Steps,
                               o.Stair_BuildSides);
    case PKShapeType::CurvedStair:
      return Generators::CurvedStair(pivot, o.CurvedStair_StairWidth, o.CurvedStair_Height,
                                     o.CurvedStair_InnerRadius, o.CurvedStair_Circumference, o.CurvedStair_Steps,
                                     o.CurvedStair_BuildSides);
    case PKShapeType::Prism:
      return Generators::Prism(pivot, {o.Prism_Size_Width, o.Prism_Size_Height, o.Prism_Size_Depth},
                               o.Prism_Num_Sides);
    case PKShapeType::Cylinder:
      // -1: the sides in one smoothing group, as the package's own default.
      return Generators::Cylinder(pivot, o.Cylinder_AxisDivisions, o.Cylinder_Radius, o.Cylinder_Height,
                                  o.Cylinder_HeightCuts, -1);
    case PKShapeType::Plane:
      return Generators::Plane(pivot, o.Plane_Width, o.Plane_Height, o.Plane_WidthCuts, o.Plane_HeightCuts,
                               o.Plane_Axis);
    case PKShapeType::Door:
      return Generators::Door(pivot, o.Door_TotalWidth, o.Door_TotalHeight, o.Door_LedgeHeight, o.Door_LegWidth,
                              o.Door_Depth);
    case PKShapeType::Pipe:
      return Generators::Pipe(pivot, o.Pipe_Radius, o.Pipe_Height, o.Pipe_Thickness, o.Pipe_SubdivAxis,
                              o.Pipe_SubdivHeight);
    case PKShapeType::Cone:
      return Generators::Cone(pivot, o.Cone_Radius, o.Cone_Height, o.Cone_SubdivAxis);
    case PKShapeType::Arch:
      return Generators::Arch(pivot, o.Arch_Angle, o.Arch_Radius, o.Arch_Width, o.Arch_Depth, o.Arch_RadialCuts,
                              o.Arch_InsideFaces, o.Arch_OutsideFaces, o.Arch_FrontFaces, o.Arch_BackFaces,
                              o.Arch_EndCaps);
    case PKShapeType::Sphere:
      return Generators::Sphere(pivot, o.Sphere_Radius, o.Sphere_Subdivisions, o.Sphere_WeldVertices,
                                o.Sphere_ManualUVs);
    case PKShapeType::Torus: {
      Plykit::PolyMesh torus = Generators::Torus(pivot, o.Torus_Rows, o.Torus_Columns, o.Torus_InnerRadius,
                                                 o.Torus_OuterRadius, o.Torus_Smooth, o.Torus_HorizontalCircumference,
                                                 o.Torus_VerticalCircumference, o.Torus_ManualUVs);
      // The torus alone gets a second step: its UVs are projected from a box over all its faces
      // after generation, whatever Torus_ManualUVs says. The faces are taken from the finished
      // mesh, so this has to follow the generator call.
      const Plykit::FaceList faces = torus.Faces();
      Plykit::ProjectBox(torus, faces, 0);
      return torus;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

Plykit::PolyMeshComponent* ShapeGenerator::CreateShape(int kind, const ShapeTypeOptions& options) {
  std::optional<Plykit::PolyMesh> mesh = Generate(kind, options);
  // For example, Sprite with cube sizes 2, 1 and 3 yields nullopt and then a box 2 wide, 1 high
  // and 3 deep. The object is still named from the kind asked for, not as a cube. After this step
  // the optional holds a mesh, which the dereference below relies on.
  if (!mesh)
    mesh = Generators::Cube(options.PivotType,
                            {options.Cube_Size_Width, options.Cube_Size_Height, options.Cube_Size_Depth});
  // The new object's renderer holds the package's default material as its one material.
  return Plykit::CreateMeshObject(std::move(*mesh), Plykit::ShapeTypeName(kind));
}

}  // namespace Arbelt::PlykitIntegration
