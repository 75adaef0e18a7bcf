// glTF mesh assets: reading geometry, and the checks made when a scene names one.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/engine/builtin.h"
#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

using nlohmann::json;

// Copies the word in the machine's own byte order. glTF is little-endian, so the result is a valid
// file on a little-endian machine.
void appendWord(std::string& out, std::uint32_t word) {
  char bytes[4];
  std::memcpy(bytes, &word, 4);
  out.append(bytes, 4);
}

// A binary glTF: header, JSON chunk and (when given) a binary chunk.
std::string glb(const json& gltf, std::string bin) {
  std::string text = gltf.dump();
  // Chunks must fill whole words of 4 bytes. Spaces are harmless after JSON text, so 45 bytes
  // become 48; the binary chunk is padded with zeros instead.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  bin.resize((bin.size() + 3) / 4 * 4, '\0');
  std::string out;
  appendWord(out, 0x46546C67);
  appendWord(out, 2);
  // The total counts everything: 12 bytes of file header, 8 of header for each chunk, and the
  // padded contents. Padding therefore has to come first, as the chunk lengths below use the same
  // sizes.
  appendWord(out,
             static_cast<std::uint32_t>(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
  appendWord(out, static_cast<std::uint32_t>(text.size()));
  appendWord(out, 0x4E4F534A);
  out += text;
  // Without binary data the chunk is left out altogether, not written with length zero.
  if (!bin.empty()) {
    appendWord(out, static_cast<std::uint32_t>(bin.size()));
    appendWord(out, 0x004E4942);
    out += bin;
  }
  return out;
}

// Callers name T themselves, since it sets the bytes written for each value: a plain 1 takes four
// bytes as a float but two as a std::uint16_t.
template <class T>
void appendValues(std::string& out, std::initializer_list<T> values) {
  for (T v : values)
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// One triangle in the x-y plane (bytes 0-35 positions, 36-41 indices) on a
// child node "Cab" of a moved parent node "Body", with a red material.
struct TriangleModel {
  // The document and its bytes stay open to change, so a test can alter one detail before the file
  // is built.
  json gltf;
  std::string bin;

  TriangleModel() {
    appendValues<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    // Three indices fill 6 bytes; the fourth value is padding that brings the buffer to 44, so
    // that floats added later start on a multiple of 4.
    appendValues<std::uint16_t>(bin, {0, 1, 2, 0});
    gltf = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes",
         {{{"name", "Body"}, {"translation", {0, 1, 0}}, {"children", {1}}},
          {{"name", "Cab"}, {"mesh", 0}, {"scale", {2, 2, 2}}}}},
        {"meshes",
         {{{"primitives",
            {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {1.0, 0.0, 0.0, 1.0}}}}}}},
        {"buffers", {{{"byteLength", 44}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 1, 0}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}}};
  }
  // Built afresh on each call, so it includes whatever was changed up to then.
  std::string file() const { return glb(gltf, bin); }

  // Adds normals facing +z to the file.
  void addNormals() {
    // The new view and accessor are both number 2 and start at byte 44, so this must run once and
    // before addPicture. It leaves the buffer at 80 bytes.
    appendValues<float>(bin, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    gltf["buffers"][0]["byteLength"] = bin.size();
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 44}, {"byteLength", 36}});
    gltf["accessors"].push_back(
        {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}});
    gltf["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = 2;
  }

  // Adds texture coordinates and a 2×1 picture (opaque red, half-clear blue)
  // as the material's base colour.
  void addPicture() {
    // Offset and index numbers are taken from the current sizes, so this works with or without
    // addNormals before it.
    std::size_t offset = bin.size();
    appendValues<float>(bin, {0, 0, 1, 0, 0, 1});
    gltf["buffers"][0]["byteLength"] = bin.size();
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", 24}});
    gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size() - 1},
                                 {"componentType", 5126},
                                 {"count", 3},
                                 {"type", "VEC2"}});
    gltf["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] = gltf["accessors"].size() - 1;
    gltf["images"] = {{{"uri",
                        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+"
                        "KAAAADklEQVR4nGP4z8AAQg0AD3oDfnfpf5cAAAAASUVORK5CYII="}}};
    // The lookup takes two steps: the material names texture 0, which names image 0. The image is
    // embedded in the document, so no picture file is needed.
    gltf["textures"] = {{{"source", 0}}};
    gltf["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  }
};

class MeshTest : public EngineTest {
 protected:
  // Runs for each test, after the base fixture has made the engine. The types are needed before a
  // scene can name a MeshRenderer.
  MeshTest() { registerPlatformTypes(TypeRegistry::global()); }

  // Goes through the asset store by relative path, as a scene would. The cast throws if the path
  // yields another kind of asset. Callers get a bare reference, so the mesh has to outlive the
  // value load returns.
  Mesh& open(const std::string& name, const std::string& bytes) {
    writeFile("models/" + name, bytes);
    return dynamic_cast<Mesh&>(*engine_->assets().load("models/" + name));
  }
  // The error reading the geometry gives, "" when it reads.
  std::string geometryError(const std::string& name, const std::string& bytes) {
    // Opening is inside the try as well, so an error from either stage is returned. Exceptions
    // other than DataError pass through and fail the test.
    try {
      open(name, bytes).geometry();
      return "";
    } catch (const DataError& e) {
      return e.what();
    }
  }
};

TEST_F(MeshTest, ReadsPartsWithNodeTransformsMaterialsAndBounds) {
  const MeshGeometry& geometry = open("truck.glb", TriangleModel().file()).geometry();
  ASSERT_EQ(geometry.parts.size(), 1u);
  const MeshPart& part = geometry.parts[0];
  EXPECT_EQ(part.node, "Cab");
  ASSERT_EQ(part.vertices.size(), 3u);
  // The child's scale applies before the parent's move: (1,0,0) doubles to (2,0,0), then rises by
  // 1 to (2,1,0).
  EXPECT_EQ(part.vertices[1].position, (Vec3{2, 1, 0}));
  EXPECT_EQ(part.vertices[2].position, (Vec3{0, 3, 0}));
  EXPECT_EQ(part.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // No normals in the file: the face's own, from its winding.
  EXPECT_EQ(part.vertices[0].normal, (Vec3{0, 0, 1}));
  EXPECT_EQ(part.baseColor, Color::red());
  // An index into the geometry's pictures; -1 means that the part has none.
  EXPECT_EQ(part.picture, -1);
  EXPECT_EQ(geometry.triangleCount(), 1u);
  // Bounds are measured after the node transforms, so the lowest y is 1, not 0.
  EXPECT_EQ(geometry.boundsMin, (Vec3{0, 1, 0}));
  EXPECT_EQ(geometry.boundsMax, (Vec3{2, 3, 0}));
}

TEST_F(MeshTest, AMirroringNodeKeepsTheTrianglesFacingOutwards) {
  TriangleModel model;
  model.addNormals();
  // Replaces the doubling scale. One negative factor mirrors the triangle and would turn its
  // winding inwards, so the reader is expected to swap the last two indices. The normals point
  // along z and are unaffected.
  model.gltf["nodes"][1]["scale"] = {-1, 1, 1};
  const MeshPart& part = open("mirrored.glb", model.file()).geometry().parts[0];
  EXPECT_EQ(part.indices, (std::vector<std::uint32_t>{0, 2, 1}));
  EXPECT_EQ(part.vertices[0].normal, (Vec3{0, 0, 1}));
  // Corners are taken in the new index order 0, 2, 1. They lie at (0,1,0), (0,2,0) and (-1,1,0),
  // whose cross product points to +z like the normal.
  const Vec3 &a = part.vertices[0].position, &b = part.vertices[2].position,
             &c = part.vertices[1].position;
  EXPECT_GT(dot(cross(b - a, c - a), part.vertices[0].normal), 0);
}

TEST_F(MeshTest, RootNodesNamedLodHoldCoarserStandInsOutsideTheFullDetail) {
  TriangleModel model;
  // The same triangle twice more: under "LOD2" moved far away, under "LOD1" as it is.
  model.gltf["nodes"].push_back({{"name", "LOD2"}, {"translation", {0, 50, 0}}, {"children", {3}}});
  model.gltf["nodes"].push_back({{"name", "Far"}, {"mesh", 0}});
  model.gltf["nodes"].push_back({{"name", "LOD1"}, {"children", {5}}});
  model.gltf["nodes"].push_back({{"name", "Near"}, {"mesh", 0}});
  // Nodes are numbered in the order they were added, so 2 is "LOD2" and 4 is "LOD1". Listing the
  // coarser one first shows that the levels are ordered by name, not by place in the scene.
  model.gltf["scenes"][0]["nodes"] = {0, 2, 4};
  const MeshGeometry& geometry = open("lod.glb", model.file()).geometry();
  ASSERT_EQ(geometry.parts.size(), 1u);
  EXPECT_EQ(geometry.parts[0].node, "Cab");
  EXPECT_EQ(geometry.triangleCount(), 1u);
  EXPECT_EQ(geometry.boundsMax, (Vec3{2, 3, 0}));
  ASSERT_EQ(geometry.coarser.size(), 2u);
  ASSERT_EQ(geometry.coarser[0].size(), 1u);
  EXPECT_EQ(geometry.coarser[0][0].node, "Near");
  ASSERT_EQ(geometry.coarser[1].size(), 1u);
  // Entry 1 is "LOD2": the corner (0,1,0) is moved up by 50, and no doubling applies because "Cab"
  // is not its parent.
  EXPECT_EQ(geometry.coarser[1][0].vertices[2].position, (Vec3{0, 51, 0}));
}

TEST_F(MeshTest, ATextGltfReadsItsBufferFromBesideItAndItsPicture) {
  TriangleModel model;
  model.addPicture();
  // The path is relative to the model's own folder, which is why the bytes are written under
  // models/ next to cab.gltf.
  model.gltf["buffers"][0]["uri"] = "cab.bin";
  writeFile("models/cab.bin", model.bin);
  const MeshGeometry& geometry = open("cab.gltf", model.gltf.dump()).geometry();
  ASSERT_EQ(geometry.pictures.size(), 1u);
  const MeshPicture& picture = geometry.pictures[0];
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.height, 1);
  // Four bytes per pixel in the order red, green, blue, alpha, from left to right.
  EXPECT_EQ(picture.rgba, (std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 128}));
  const MeshPart& part = geometry.parts[0];
  EXPECT_EQ(part.picture, 0);
  EXPECT_EQ(part.vertices[1].uv, (Vec2{1, 0}));
}

TEST_F(MeshTest, BadGeometryNamesTheFileOnFirstUse) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each gets its own
    // fresh model, so the damage does not add up.
    void (*spoil)(TriangleModel&);
    const char* expected;
  };
  // Each case breaks one rule. Byte 36 is the low byte of the first index, and 9 is beyond the
  // three vertices. A count of 30 positions needs 360 bytes where the view has 36. Node 7 is
  // beyond the two that exist.
  const Case cases[] = {
      {"index.glb", [](TriangleModel& m) { m.bin[36] = 9; }, "index 9 names a missing vertex"},
      {"count.glb", [](TriangleModel& m) { m.gltf["accessors"][0]["count"] = 30; },
       "runs past its buffer"},
      {"type.glb", [](TriangleModel& m) { m.gltf["accessors"][0]["type"] = "VEC2"; },
       "expected 3 floats"},
      {"node.glb", [](TriangleModel& m) { m.gltf["nodes"][0]["children"] = {7}; },
       "node 7 does not exist"},
      {"sparse.glb",
       [](TriangleModel& m) {
         m.gltf["accessors"][0]["sparse"] = {
             {"count", 1},
             {"indices", {{"bufferView", 1}, {"componentType", 5123}}},
             {"values", {{"bufferView", 0}}}};
       },
       "sparse accessors are not read"},
      {"outside.gltf", [](TriangleModel& m) { m.gltf["buffers"][0]["uri"] = "../secret.bin"; },
       "outside the model's folder"},
  };
  // The file outside the folder exists and holds valid bytes, so that case fails because of where
  // the path leads, not because nothing is there.
  writeFile("secret.bin", TriangleModel().bin);
  for (const Case& c : cases) {
    TriangleModel model;
    c.spoil(model);
    // A .gltf file is the bare JSON text; the others are wrapped in the binary container.
    bool text = std::string(c.name).ends_with(".gltf");
    std::string error = geometryError(c.name, text ? model.gltf.dump() : model.file());
    // A file that reads without error gives an empty string, which fails both searches.
    EXPECT_NE(error.find(std::string("models/") + c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(MeshTest, OpeningChecksOnlyThatTheFileIsGltf) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* expected;
  };
  std::string version1 = TriangleModel().file();
  // The version is the second word of the header, and byte 4 is its lowest byte, so 2 becomes 1.
  version1[4] = 1;
  // The cut file keeps the full length in its header but has just 40 bytes, which is how the
  // damage is noticed without reading the geometry.
  const Case cases[] = {
      {"text.glb", "not a model at all", "not a binary glTF file"},
      {"old.glb", version1, "glTF version 1, expected 2"},
      {"cut.glb", TriangleModel().file().substr(0, 40), "length differs"},
      {"plain.gltf", R"({"scenes": []})", "/asset/version: a glTF file names its version"},
      {"v1.gltf", R"({"asset": {"version": "1.0"}})", "glTF version 1.0, expected 2.x"},
  };
  for (const Case& c : cases) {
    try {
      open(c.name, c.bytes);
      // Without this, a bad file that opened would pass unnoticed, since the checks sit in the
      // catch block.
      ADD_FAILURE() << c.name << " opened";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // A glTF file whose insides are broken opens; its geometry is read later.
  std::string broken = glb(json{{"asset", {{"version", "2.0"}}}, {"nodes", {{{"mesh", 3}}}}}, "");
  // Its node names mesh 3 although the file has no meshes, and geometry() is not called here.
  EXPECT_NO_THROW(open("broken.glb", broken));
}

TEST_F(MeshTest, ASceneNamesAMeshAndCheckDataReadsIt) {
  TriangleModel bad;
  bad.bin[36] = 9;
  writeFile("models/good.glb", TriangleModel().file());
  writeFile("models/bad.glb", bad.file());
  auto scene = writeFile("scene.json", R"({"scene": "s", "objects": [
    {"name": "Good", "components": [{"type": "MeshRenderer", "mesh": "models/good.glb"}]},
    {"name": "Bad", "components": [{"type": "MeshRenderer", "mesh": "models/bad.glb"}]}]})");
  // Loading succeeds even with the bad mesh in the scene, because the geometry is not read until
  // checkData asks for it.
  engine_->scenes().loadSceneFileNow(scene);
  std::vector<std::string> problems;
  engine_->find("Good")->getComponent<MeshRenderer>()->checkData(problems);
  EXPECT_TRUE(problems.empty());
  // Problems are appended to the same list. It was empty after the good mesh, so the single entry
  // comes from this one.
  engine_->find("Bad")->getComponent<MeshRenderer>()->checkData(problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("bad.glb: node \"Cab\": index 9 names a missing vertex"),
            std::string::npos)
      << problems[0];

  auto missing = writeFile("missing.json", R"({"scene": "s", "objects": [
    {"name": "Gone", "components": [{"type": "MeshRenderer", "mesh": "models/gone.glb"}]}]})");
  // A file that does not exist is reported earlier than broken geometry: loading the scene itself
  // throws.
  EXPECT_THROW(engine_->scenes().loadSceneFileNow(missing), DataError);
}

}  // namespace
}  // namespace hs::test
