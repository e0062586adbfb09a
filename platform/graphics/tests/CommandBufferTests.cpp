// Recording command buffers: commands kept as values, the instanced count checks and the depth-only clear colour.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

using CommandBufferTest = Tavrin::Testing::EngineTest;

// std::get throws when the stored command has another type, so each lookup below checks type and
// position together.
TEST_F(CommandBufferTest, CommandsAreKeptAsValuesInOrderUntilCleared) {
  Mesh* mesh = Mesh::Create();
  Material* material = Material::GetDefaultMaterial();
  MaterialPropertyBlock block;
  block.SetFloat("_Scale", 2);
  CommandBuffer buffer;
  buffer.SetName("outline");
  buffer.ClearRenderTarget(true, false, {1, 0, 0, 1});
  buffer.DrawMesh(mesh, Matrix4x4::Translate({1, 0, 0}), material, 0, 2, &block);
  buffer.SetGlobalColor("_OutlineColor", {0, 1, 0, 1});
  block.SetFloat("_Scale", 5);  // the recorded copy stays

  const auto& commands = buffer.Commands();
  // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(commands.size(), 3u);
  const auto& clear = std::get<CommandBuffer::ClearRenderTargetCommand>(commands[0]);
  EXPECT_TRUE(clear.clearDepth);
  EXPECT_FALSE(clear.clearColor);
  EXPECT_EQ(clear.backgroundColor, Color::black);  // depth only: opaque black whatever was passed
  const auto& draw = std::get<CommandBuffer::DrawMeshCommand>(commands[1]);
  EXPECT_EQ(draw.mesh.Get(), mesh);
  EXPECT_EQ(draw.pass, 2);
  ASSERT_TRUE(draw.block);
  // The caller's block holds 5 by now, so reading 2 shows that recording copied the values and did
  // not keep the pointer.
  EXPECT_EQ(draw.block->GetFloat("_Scale"), 2);
  const auto& global = std::get<CommandBuffer::SetGlobalVectorCommand>(commands[2]);
  // A colour set by name is recorded as a vector under the name's ID, with r, g, b, a going to x,
  // y, z, w.
  EXPECT_EQ(global.nameID, Shader::PropertyToID("_OutlineColor"));
  EXPECT_EQ(global.value, (Vector4{0, 1, 0, 1}));

  buffer.Clear();
  EXPECT_TRUE(buffer.Commands().empty());
  // Clear drops the commands but not the name.
  EXPECT_EQ(buffer.Name(), "outline");
}

TEST_F(CommandBufferTest, InstancedDrawsKeepTheirCountAndRefuseBadOnes) {
  Mesh* mesh = Mesh::Create();
  Material* material = Material::GetDefaultMaterial();
  std::vector<Matrix4x4> matrices(600, Matrix4x4::identity);
  CommandBuffer buffer;
  // With 600 matrices and a count of 512, just 512 are recorded.
  buffer.DrawMeshInstanced(mesh, 0, material, 0, matrices, 512);
  EXPECT_EQ(std::get<CommandBuffer::DrawMeshInstancedCommand>(buffer.Commands()[0]).matrices.size(), 512u);
  // 601 is one more than the vector holds.
  EXPECT_THROW(buffer.DrawMeshInstanced(mesh, 0, material, 0, matrices, 601), ArgumentException);
  EXPECT_THROW(buffer.DrawMeshInstanced(mesh, 0, material, 0, matrices, -1), ArgumentException);
  // Still the one command from the valid call: a refused draw leaves nothing behind.
  EXPECT_EQ(buffer.Commands().size(), 1u);
}

}  // namespace
