/*
 * Reads glTF 2 files into flat geometry: the node tree is walked from its roots, each node's
 * transform is baked into its vertices, and each triangle primitive becomes a MeshPart. Loading
 * has two stages. The asset loaders check only the header or version; Mesh::geometry() runs
 * readGltf() at first use and keeps the result or the error. In readGltf(), tinygltf parses the
 * file, then GltfReader checks the indices it follows and copies the data out, reporting faults as
 * DataError with the file name.
 */
#include "platform/engine/mesh.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/engine/json_value.h"
#include "platform/engine/reflection.h"

namespace hs {

namespace {

constexpr std::uint32_t kGlbMagic = 0x46546C67;  // "glTF", little-endian
constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;

// An affine transform, column-major: m[column * 4 + row].
using Affine = std::array<float, 16>;

constexpr Affine kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Gives a * b, which applies b first; visit() therefore passes the parent as a and the node's own
// transform as b.
Affine multiply(const Affine& a, const Affine& b) {
  Affine r{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      for (int k = 0; k < 4; ++k)
        r[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
  return r;
}

// Treats p as a point, so the translation in m[12] to m[14] is added. Normals go through
// transformNormal(), which leaves it out.
Vec3 transformPoint(const Affine& m, Vec3 p) {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 column(const Affine& m, int c) {
  return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2]};
}

// Normalises the result because the columns from normalColumns() grow with the scale. A normal
// flattened to zero length is returned as it came, avoiding a division by zero.
Vec3 transformNormal(const Affine& m, Vec3 n) {
  auto [cx, cy, cz] = normalColumns(column(m, 0), column(m, 1), column(m, 2));
  Vec3 out = cx * n.x + cy * n.y + cz * n.z;
  float length = out.length();
  return length > 0 ? out / length : n;
}

// This triple product is the determinant of the 3×3 part. Scale (-1, 1, 1) gives -1, a mirror;
// (-1, -1, 1) gives 1, which is just a half turn.
bool mirrors(const Affine& m) {
  return dot(column(m, 0), cross(column(m, 1), column(m, 2))) < 0;
}

// A full matrix takes precedence over separate translation, rotation and scale; whichever of those
// is absent keeps its neutral value.
Affine localTransform(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    Affine m{};
    // glTF stores the matrix column by column, as Affine does, so the values are copied in order.
    std::transform(node.matrix.begin(), node.matrix.end(), m.begin(),
                   [](double v) { return static_cast<float>(v); });
    return m;
  }
  Vec3 t, s = Vec3::one();
  Quat r;
  if (node.translation.size() == 3)
    t = {float(node.translation[0]), float(node.translation[1]), float(node.translation[2])};
  if (node.scale.size() == 3)
    s = {float(node.scale[0]), float(node.scale[1]), float(node.scale[2])};
  if (node.rotation.size() == 4)
    r = {float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
         float(node.rotation[3])};
  // Each column is where a unit axis lands after scaling and then rotating. Scale (2, 1, 1)
  // without rotation gives (2, 0, 0), (0, 1, 0) and (0, 0, 1).
  Vec3 axes[3] = {r * Vec3::right() * s.x, r * Vec3::up() * s.y, r * Vec3::forward() * s.z};
  Affine m = kIdentity;
  for (int c = 0; c < 3; ++c) {
    m[c * 4] = axes[c].x;
    m[c * 4 + 1] = axes[c].y;
    m[c * 4 + 2] = axes[c].z;
  }
  m[12] = t.x;
  m[13] = t.y;
  m[14] = t.z;
  return m;
}

// Reads a glTF file into our geometry; every fault is a DataError with `where`.
class GltfReader {
 public:
  // Holds the model by reference, so the model must outlive the reader.
  GltfReader(const tinygltf::Model& model, std::string where)
      : model_(model), where_(std::move(where)) {}

  // Good for one call, since out_ is moved away at the end. Pictures come first because
  // readMaterial() looks them up; the bounds come last because they need the finished vertices.
  MeshGeometry read() {
    readPictures();
    for (int root : rootNodes())
      visit(root, kIdentity, 0, partsFor(root));
    bound();
    return std::move(out_);
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const { throw DataError(where_ + reason); }

  std::vector<int> rootNodes() const {
    if (!model_.scenes.empty()) {
      int scene = model_.defaultScene >= 0 ? model_.defaultScene : 0;
      if (scene >= static_cast<int>(model_.scenes.size())) fail("the default scene is missing");
      return model_.scenes[static_cast<std::size_t>(scene)].nodes;
    }
    // Without scenes, the roots are the nodes no other node lists as a child. Child indices out of
    // range are passed over here; visit() fails when it follows one.
    std::vector<bool> isChild(model_.nodes.size());
    for (const tinygltf::Node& node : model_.nodes)
      for (int child : node.children)
        if (child >= 0 && child < static_cast<int>(isChild.size()))
          isChild[static_cast<std::size_t>(child)] = true;
    std::vector<int> roots;
    for (std::size_t i = 0; i < isChild.size(); ++i)
      if (!isChild[i]) roots.push_back(static_cast<int>(i));
    return roots;
  }

  // Where the geometry under a root node goes: the full detail or a stand-in.
  std::vector<MeshPart>& partsFor(int root) {
    // A bad index gets the default list here and is then rejected by visit() with a message.
    if (root < 0 || root >= static_cast<int>(model_.nodes.size())) return out_.parts;
    const std::string& name = model_.nodes[static_cast<std::size_t>(root)].name;
    for (std::size_t level = 0; level < kLodNodeNames.size(); ++level)
      if (name == kLodNodeNames[level]) {
        // Levels can turn up in any order: meeting level 1 first sizes the list to 2 and leaves
        // entry 0 empty. Growing may move the entries, so a returned reference holds only until
        // the next call; read() finishes one root before asking for another.
        if (out_.coarser.size() <= level) out_.coarser.resize(level + 1);
        return out_.coarser[level];
      }
    return out_.parts;
  }

  // Appends the triangles of a node and its descendants to parts. A mesh used by two nodes is read
  // twice, once with each transform.
  void visit(int index, const Affine& parent, int depth, std::vector<MeshPart>& parts) {
    if (index < 0 || index >= static_cast<int>(model_.nodes.size()))
      fail("node " + std::to_string(index) + " does not exist");
    // A path without repeats through n nodes reaches depth n - 1 at most, so going beyond n proves
    // a cycle. Without this test the recursion would not end.
    if (depth > static_cast<int>(model_.nodes.size())) fail("the node tree has a cycle");
    const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
    Affine world = multiply(parent, localTransform(node));
    if (node.mesh >= 0) {
      if (node.mesh >= static_cast<int>(model_.meshes.size()))
        fail("node \"" + node.name + "\" names a missing mesh");
      // Points, lines, strips and fans are skipped without an error; an unset (negative) mode
      // counts as triangles, the glTF default.
      for (const tinygltf::Primitive& primitive :
           model_.meshes[static_cast<std::size_t>(node.mesh)].primitives)
        if (primitive.mode == kTriangles || primitive.mode < 0)
          parts.push_back(readPart(primitive, node.name, world));
    }
    for (int child : node.children)
      visit(child, world, depth + 1, parts);
  }

  const tinygltf::Accessor& accessor(int index, const std::string& what) const {
    if (index < 0 || index >= static_cast<int>(model_.accessors.size()))
      fail(what + ": accessor " + std::to_string(index) + " does not exist");
    const tinygltf::Accessor& found = model_.accessors[static_cast<std::size_t>(index)];
    // A sparse accessor stores some values apart from its main data, so reading it as a plain
    // array would give wrong values.
    if (found.sparse.isSparse) fail(what + ": sparse accessors are not read");
    return found;
  }

  // The bytes of element `i` of an accessor, bounds-checked against its buffer.
  const unsigned char* element(const tinygltf::Accessor& a, std::size_t i,
                               const std::string& what) const {
    // glTF allows an accessor without a buffer view, meaning all zeros; that form is refused here.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model_.bufferViews.size()))
      fail(what + ": the accessor has no buffer view");
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model_.buffers.size()))
      fail(what + ": the buffer view names a missing buffer");
    const std::vector<unsigned char>& data =
        model_.buffers[static_cast<std::size_t>(view.buffer)].data;
    std::size_t size = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(
                           static_cast<std::uint32_t>(a.componentType))) *
                       static_cast<std::size_t>(
                           tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)));
    // A stride of 0 means tightly packed elements. Three floats take 12 bytes; interleaved at a
    // stride of 32, element 2 starts 64 bytes after the two offsets.
    std::size_t stride = view.byteStride ? view.byteStride : size;
    std::size_t at = view.byteOffset + a.byteOffset + i * stride;
    // Both limits count: the element must end inside its view, and inside the bytes really loaded,
    // since the view's length is only what the file claims.
    if (at + size > view.byteOffset + view.byteLength || at + size > data.size())
      fail(what + ": the data runs past its buffer");
    return data.data() + at;
  }

  template <int N>
  std::vector<std::array<float, N>> floats(int index, int type, const std::string& what) const {
    const tinygltf::Accessor& a = accessor(index, what);
    // An exact match makes each element N floats long, which is what the copy below takes. The
    // integer forms glTF permits for texture coordinates are refused.
    if (a.type != type || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
      fail(what + ": expected " + std::to_string(N) + " floats per element");
    std::vector<std::array<float, N>> out(a.count);
    for (std::size_t i = 0; i < a.count; ++i)
      std::memcpy(out[i].data(), element(a, i, what), sizeof(float) * N);
    return out;
  }

  // Returns a triangle list whose length is a multiple of three and whose indices are all below
  // vertexCount. readPart() and faceNormals() rely on both and do not check again.
  std::vector<std::uint32_t> indices(const tinygltf::Primitive& p, std::size_t vertexCount,
                                     const std::string& what) const {
    std::vector<std::uint32_t> out;
    // Without indices the vertices are taken in stored order: six vertices give 0 to 5, two
    // triangles.
    if (p.indices < 0) {
      out.resize(vertexCount);
      for (std::size_t i = 0; i < vertexCount; ++i)
        out[i] = static_cast<std::uint32_t>(i);
    } else {
      const tinygltf::Accessor& a = accessor(p.indices, what + " indices");
      if (a.type != TINYGLTF_TYPE_SCALAR) fail(what + " indices: expected scalars");
      out.resize(a.count);
      for (std::size_t i = 0; i < a.count; ++i)
        out[i] = indexAt(a, i, what + " indices");
    }
    if (out.size() % 3)
      fail(what + ": a triangle list has " + std::to_string(out.size()) + " indices");
    for (std::uint32_t i : out)
      if (i >= vertexCount) fail(what + ": index " + std::to_string(i) + " names a missing vertex");
    return out;
  }

  std::uint32_t indexAt(const tinygltf::Accessor& a, std::size_t i, const std::string& what) const {
    const unsigned char* p = element(a, i, what);
    switch (a.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        // Copied with memcpy because the bytes in the buffer need not be aligned for the integer
        // type.
        std::memcpy(&v, p, sizeof v);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
      }
      default:
        // Signed and float types end here; fail() does not return, so no value is needed.
        fail(what + ": expected unsigned integers");
    }
  }

  // Returns -1 for an absent attribute, which readPart() treats as an error for POSITION and as
  // optional for the others.
  int attribute(const tinygltf::Primitive& p, const char* name) const {
    auto found = p.attributes.find(name);
    return found == p.attributes.end() ? -1 : found->second;
  }

  MeshPart readPart(const tinygltf::Primitive& p, const std::string& node, const Affine& world) {
    const std::string what = "node \"" + node + "\"";
    int positionAccessor = attribute(p, "POSITION");
    if (positionAccessor < 0) fail(what + ": a primitive has no POSITION");
    auto positions = floats<3>(positionAccessor, TINYGLTF_TYPE_VEC3, what + " POSITION");
    int normalAccessor = attribute(p, "NORMAL"), uvAccessor = attribute(p, "TEXCOORD_0");
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 2>> uvs;
    if (normalAccessor >= 0)
      normals = floats<3>(normalAccessor, TINYGLTF_TYPE_VEC3, what + " NORMAL");
    if (uvAccessor >= 0) uvs = floats<2>(uvAccessor, TINYGLTF_TYPE_VEC2, what + " TEXCOORD_0");
    // An absent attribute is an empty list and passes. One that is present must match the
    // positions one to one, because the loop below uses the same i for all three.
    if ((!normals.empty() && normals.size() != positions.size()) ||
        (!uvs.empty() && uvs.size() != positions.size()))
      fail(what + ": the attributes differ in length");

    MeshPart part;
    part.node = node;
    part.vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      MeshVertex& v = part.vertices[i];
      v.position = transformPoint(world, {positions[i][0], positions[i][1], positions[i][2]});
      if (!normals.empty())
        v.normal = transformNormal(world, {normals[i][0], normals[i][1], normals[i][2]});
      if (!uvs.empty()) v.uv = {uvs[i][0], uvs[i][1]};
    }
    part.indices = indices(p, positions.size(), what);
    // A mirroring transform turns triangles inside out. Swapping two corners, (0, 1, 2) to (0, 2,
    // 1), restores the side they face.
    if (mirrors(world))
      for (std::size_t i = 0; i < part.indices.size(); i += 3)
        std::swap(part.indices[i + 1], part.indices[i + 2]);
    // Has to follow the swap: face normals come from the corner order, so on a mirrored part they
    // would otherwise point the opposite way.
    if (normals.empty()) faceNormals(part);
    readMaterial(p.material, part);
    return part;
  }

  // Without normals in the file, each triangle gets its own (vertices shared by
  // triangles are split so the faces stay flat).
  static void faceNormals(MeshPart& part) {
    // A quad with 4 vertices and 6 indices becomes 6 vertices with indices 0 to 5.
    std::vector<MeshVertex> flat;
    flat.reserve(part.indices.size());
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
      MeshVertex a = part.vertices[part.indices[i]], b = part.vertices[part.indices[i + 1]],
                 c = part.vertices[part.indices[i + 2]];
      Vec3 n = cross(b.position - a.position, c.position - a.position);
      float length = n.length();
      // A triangle without area has a zero cross product, so it gets the up direction instead of a
      // division by zero.
      a.normal = b.normal = c.normal = length > 0 ? n / length : Vec3::up();
      flat.insert(flat.end(), {a, b, c});
    }
    part.vertices = std::move(flat);
    for (std::size_t i = 0; i < part.indices.size(); ++i)
      part.indices[i] = static_cast<std::uint32_t>(i);
  }

  // A part without a material keeps its initial colour and picture. The colour is read before the
  // texture, so an untextured material still sets it.
  void readMaterial(int index, MeshPart& part) const {
    if (index < 0) return;
    if (index >= static_cast<int>(model_.materials.size()))
      fail("material " + std::to_string(index) + " does not exist");
    const tinygltf::PbrMetallicRoughness& pbr =
        model_.materials[static_cast<std::size_t>(index)].pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
      part.baseColor = {float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                        float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3])};
    int texture = pbr.baseColorTexture.index;
    if (texture < 0) return;
    if (texture >= static_cast<int>(model_.textures.size()))
      fail("texture " + std::to_string(texture) + " does not exist");
    // The part stores the image's index, not the texture's. If readPictures() left that entry
    // empty, the picture stays unset and only the colour applies.
    int source = model_.textures[static_cast<std::size_t>(texture)].source;
    if (source >= 0 && source < static_cast<int>(out_.pictures.size()) &&
        !out_.pictures[static_cast<std::size_t>(source)].rgba.empty())
      part.picture = source;
  }

  // Pictures decoded by the glTF reader (four channels), 16-bit ones cut to 8 bits.
  void readPictures() {
    // Each image pushes one entry, even when its pixels cannot be used, so that glTF image indices
    // stay valid for out_.pictures. Empty rgba marks an unusable one.
    for (const tinygltf::Image& image : model_.images) {
      MeshPicture picture;
      std::size_t pixels =
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
      int bytes = image.bits == 16 ? 2 : 1;
      if (image.component == 4 && pixels > 0 &&
          image.image.size() == pixels * 4 * static_cast<std::size_t>(bytes)) {
        picture.width = image.width;
        picture.height = image.height;
        picture.rgba.resize(pixels * 4);
        // For 16-bit channels this picks the second byte of each pair, the high one on a
        // little-endian machine: 0x12F0 becomes 0x12. For 8-bit channels it is a plain copy.
        for (std::size_t i = 0; i < picture.rgba.size(); ++i)
          picture.rgba[i] =
              image
                  .image[i * static_cast<std::size_t>(bytes) + static_cast<std::size_t>(bytes - 1)];
      }
      out_.pictures.push_back(std::move(picture));
    }
  }

  void bound() {
    constexpr float kBig = std::numeric_limits<float>::max();
    Vec3 lo{kBig, kBig, kBig}, hi{-kBig, -kBig, -kBig};
    for (const MeshPart& part : out_.parts)
      for (const MeshVertex& v : part.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
              std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
              std::max(hi.z, v.position.z)};
      }
    // The limits start inverted and stay so only when there is no vertex; the bounds then collapse
    // to the origin.
    if (lo.x > hi.x) lo = hi = Vec3{};
    out_.boundsMin = lo;
    out_.boundsMax = hi;
  }

  const tinygltf::Model& model_;
  std::string where_;
  MeshGeometry out_;
};

// Files a model names (buffers, pictures) must lie beside it or below.
struct ModelFolder {
  std::filesystem::path folder;
};

// File-reading callback for tinygltf; user is the ModelFolder that readGltf() registers with it.
bool readInsideFolder(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                      void* user) {
  const auto& folder = static_cast<ModelFolder*>(user)->folder;
  std::filesystem::path wanted = std::filesystem::path(path).lexically_normal();
  // Compares whole path components, so for folder /a/b the path /a/bc/x.bin does not match.
  // Normalising first turns /a/b/../x.bin into /a/x.bin, which is refused as well.
  auto [end, rest] = std::mismatch(folder.begin(), folder.end(), wanted.begin(), wanted.end());
  if (end != folder.end()) {
    if (err) *err += "\"" + path + "\" lies outside the model's folder\n";
    return false;
  }
  return tinygltf::ReadWholeFile(out, err, path, nullptr);
}

// Returns fewer bytes when the file is shorter, and none when it cannot be opened; the caller
// checks the size.
std::vector<char> readHead(const std::filesystem::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> head(bytes);
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// A binary glTF starts with "glTF", version 2 and the file's length.
void checkGlbHeader(const std::filesystem::path& file, const std::string& where) {
  std::vector<char> head = readHead(file, 12);
  std::uint32_t words[3] = {};
  // A short file leaves the words at zero and so fails the magic test.
  if (head.size() == 12) std::memcpy(words, head.data(), 12);
  if (words[0] != kGlbMagic) throw DataError(where + "not a binary glTF file");
  if (words[1] != 2)
    throw DataError(where + "glTF version " + std::to_string(words[1]) + ", expected 2");
  if (words[2] != std::filesystem::file_size(file))
    throw DataError(where + "the header's length differs from the file's");
}

// A text glTF is a JSON object whose "asset" says version 2.
void checkGltfJson(const std::filesystem::path& file, const std::string& where) {
  nlohmann::json json = readJsonFile(file);
  // Each test guards the next: indexing a JSON value of the wrong kind would throw the library's
  // own exception, not a DataError. The pointer refers into json, which must stay alive while it
  // is used.
  const auto* version = json.is_object() && json.contains("asset") && json["asset"].is_object() &&
                                json["asset"].contains("version") &&
                                json["asset"]["version"].is_string()
                            ? json["asset"]["version"].get_ptr<const std::string*>()
                            : nullptr;
  if (!version) throw DataError(where + "/asset/version: a glTF file names its version");
  // Searching backwards from position 0 is a prefix test: "2.0" passes, "1.0" and "20" do not.
  if (version->rfind("2.", 0) != 0)
    throw DataError(where + "/asset/version: glTF version " + *version + ", expected 2.x");
}

}  // namespace

// Builds the columns that carry normals, equal to the inverse transpose up to a positive factor
// but without dividing, so a flattening scale works too. Stretching x by 2 gives (1, 0, 0), (0, 2,
// 0) and (0, 0, 2): the normal (1, 1, 0) turns into (1, 2, 0), away from the stretched axis.
std::array<Vec3, 3> normalColumns(Vec3 x, Vec3 y, Vec3 z) {
  Vec3 cx = cross(y, z), cy = cross(z, x), cz = cross(x, y);
  // dot(x, cx) is the determinant; for a mirroring transform the cross products come out reversed,
  // and the sign turns them back.
  float sign = dot(x, cx) < 0 ? -1.0f : 1.0f;
  return {cx * sign, cy * sign, cz * sign};
}

std::size_t MeshGeometry::triangleCount() const {
  std::size_t count = 0;
  for (const MeshPart& part : parts)
    count += part.indices.size() / 3;
  return count;
}

MeshGeometry readGltf(const std::filesystem::path& file) {
  const std::string where = file.string() + ": ";
  // Absolute and normalised, to compare with the paths readInsideFolder() receives; the loader is
  // given an absolute name below for the same reason. The loader keeps this object's address, so
  // it must live until loading ends.
  ModelFolder folder{std::filesystem::absolute(file).parent_path().lexically_normal()};
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&tinygltf::FileExists, &tinygltf::ExpandFilePath, &readInsideFolder,
                         &tinygltf::WriteWholeFile, &folder});
  tinygltf::Model model;
  std::string error, warning;
  std::string name = std::filesystem::absolute(file).string();
  bool ok = file.extension() == ".glb" ? loader.LoadBinaryFromFile(&model, &error, &warning, name)
                                       : loader.LoadASCIIFromFile(&model, &error, &warning, name);
  if (!ok) {
    while (!error.empty() && error.back() == '\n')
      error.pop_back();
    throw DataError(where + (error.empty() ? std::string("not a glTF file") : error));
  }
  return GltfReader(model, where).read();
}

// Reads the file at the first call and remembers a DataError as well as a result, so a bad file is
// not parsed again and throws the same text each time.
const MeshGeometry& Mesh::geometry() const {
  if (!geometry_ && !error_) {
    try {
      geometry_ = readGltf(file_);
    } catch (const DataError& e) {
      error_ = e.what();
    }
  }
  if (error_) throw DataError(*error_);
  return *geometry_;
}

// Both loaders do a quick check so that a wrong file fails when the asset loads; the geometry
// itself is read later by Mesh::geometry().
void addMeshLoaders(Assets& assets) {
  assets.addLoader(".glb", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
    checkGlbHeader(file, file.string() + ": ");
    return std::make_unique<Mesh>(file);
  });
  assets.addLoader(".gltf", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
    checkGltfJson(file, file.string() + ": ");
    return std::make_unique<Mesh>(file);
  });
}

}  // namespace hs
