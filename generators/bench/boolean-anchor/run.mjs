// The boolean benchmark's cases (generators/bench/BooleanBench.cpp) run through the outside robust boolean library:
// the same UV spheres and cube, the second operand turned 20 degrees about (1, 1, 1) / sqrt(3) and moved by
// (0.6, 0.2, 0.1). Timed as ours is: both operands made from their triangles, the operation and the result's
// triangles. Prints the median of 5 runs per case in ms; divide ours by it for the ratio.
//
//   npm ci && node run.mjs

import Module from 'manifold-3d';

const wasm = await Module();
wasm.setup();
const { Manifold, Mesh } = wasm;

const f = Math.fround;

function sphere(segments, radius = 1) {
  const bands = segments;
  const pi = f(3.14159265358979);
  const vertices = [[0, radius, 0]];
  for (let b = 1; b < bands; ++b) {
    const theta = f(pi * b / bands);
    for (let s = 0; s < segments; ++s) {
      const phi = f(2 * pi * s / segments);
      vertices.push([f(radius * Math.sin(theta) * Math.cos(phi)), f(radius * Math.cos(theta)),
                     f(radius * Math.sin(theta) * Math.sin(phi))]);
    }
  }
  vertices.push([0, -radius, 0]);
  const bottom = vertices.length - 1;
  const ring = (b, s) => 1 + (b - 1) * segments + (s % segments);
  const triangles = [];
  for (let s = 0; s < segments; ++s) triangles.push(0, ring(1, s + 1), ring(1, s));
  for (let b = 1; b < bands - 1; ++b) {
    for (let s = 0; s < segments; ++s) {
      triangles.push(ring(b, s), ring(b, s + 1), ring(b + 1, s + 1));
      triangles.push(ring(b, s), ring(b + 1, s + 1), ring(b + 1, s));
    }
  }
  for (let s = 0; s < segments; ++s) triangles.push(bottom, ring(bands - 1, s), ring(bands - 1, s + 1));
  return { vertices, triangles };
}

// Four corners per side, as ours has them; they are welded by position before the library takes them.
function cube(side) {
  const axes = [[[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[-1, 0, 0], [0, 0, 1], [0, 1, 0]],
                [[0, 1, 0], [0, 0, 1], [1, 0, 0]], [[0, -1, 0], [1, 0, 0], [0, 0, 1]],
                [[0, 0, 1], [1, 0, 0], [0, 1, 0]], [[0, 0, -1], [0, 1, 0], [1, 0, 0]]];
  const h = side / 2;
  const vertices = [];
  const triangles = [];
  const at = (a, u, v) => a[0].map((c, i) => c * h + a[1][i] * u * h + a[2][i] * v * h);
  for (const a of axes) {
    const base = vertices.length;
    vertices.push(at(a, -1, -1), at(a, 1, -1), at(a, 1, 1), at(a, -1, 1));
    triangles.push(base, base + 1, base + 2, base, base + 2, base + 3);
  }
  return { vertices, triangles };
}

function moved({ vertices, triangles }) {
  const angle = 20 * Math.PI / 180;
  const k = 1 / Math.sqrt(3);
  const c = Math.cos(angle);
  const s = Math.sin(angle);
  const turned = vertices.map(([x, y, z]) => {
    // Rodrigues' rotation about the unit axis (k, k, k).
    const dot = k * (x + y + z);
    const cross = [k * (z - y), k * (x - z), k * (y - x)];
    return [x * c + cross[0] * s + k * dot * (1 - c) + 0.6, y * c + cross[1] * s + k * dot * (1 - c) + 0.2,
            z * c + cross[2] * s + k * dot * (1 - c) + 0.1];
  });
  return { vertices: turned, triangles };
}

function toManifold({ vertices, triangles }) {
  const mesh = new Mesh({ numProp: 3, vertProperties: new Float32Array(vertices.flat()),
                          triVerts: new Uint32Array(triangles) });
  mesh.merge();
  return Manifold.ofMesh(mesh);
}

function run(name, a, b, operation) {
  const times = [];
  let out = 0;
  for (let r = 0; r < 5; ++r) {
    const start = process.hrtime.bigint();
    const result = toManifold(a)[operation](toManifold(b));
    out = result.getMesh().triVerts.length / 3;
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  times.sort((x, y) => x - y);
  console.log(`${name.padEnd(36)} ${times[2].toFixed(2).padStart(9)} ms   triangles_in=${a.triangles.length / 3} ` +
              `triangles_out=${out}`);
}

for (const segments of [32, 64, 128]) {
  const a = sphere(segments);
  run(`SphereMinusSphere/${segments}`, a, moved(a), 'subtract');
}
const big = sphere(128);
run('SphereUnionAndIntersection/intersection:0', big, moved(big), 'add');
run('SphereUnionAndIntersection/intersection:1', big, moved(big), 'intersect');
for (const segments of [32, 64, 128]) run(`CubeMinusSphere/${segments}`, cube(1.5), moved(sphere(segments)), 'subtract');
