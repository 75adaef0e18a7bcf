"""Triangle meshes with smooth or flat normals, affine transforms and the shapes models are built from.

Coordinates are the engine's: metres, x right, y up, z forward. Every shape returns a Geometry;
parts of a model add geometries together and apply transforms to place them.
"""

import math


def normalize(v):
    length = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    if length < 1e-12:
        return (0.0, 1.0, 0.0)
    return (v[0] / length, v[1] / length, v[2] / length)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


class Geometry:
    """Positions, normals and triangles (counter-clockwise seen from outside)."""

    def __init__(self, positions=None, normals=None, triangles=None):
        self.positions = positions or []
        self.normals = normals or []
        self.triangles = triangles or []

    def add(self, other):
        base = len(self.positions)
        self.positions.extend(other.positions)
        self.normals.extend(other.normals)
        self.triangles.extend((a + base, b + base, c + base) for a, b, c in other.triangles)
        return self

    def vertex(self, position, normal):
        self.positions.append(tuple(position))
        self.normals.append(normalize(normal))
        return len(self.positions) - 1

    def quad(self, a, b, c, d):
        self.triangles.append((a, b, c))
        self.triangles.append((a, c, d))

    def transformed(self, transform):
        return Geometry([transform.point(p) for p in self.positions],
                        [transform.normal(n) for n in self.normals],
                        list(self.triangles) if not transform.mirrors() else
                        [(a, c, b) for a, b, c in self.triangles])

    def at(self, x=0.0, y=0.0, z=0.0):
        return self.transformed(Transform.translation(x, y, z))

    def rotated(self, axis, degrees):
        return self.transformed(Transform.rotation(axis, degrees))

    def scaled(self, sx, sy, sz):
        return self.transformed(Transform.scaling(sx, sy, sz))

    def mirrored_x(self):
        return self.scaled(-1.0, 1.0, 1.0)

    def flipped(self):
        """The same surface seen from its other side: normals reversed, winding reversed."""
        return Geometry(list(self.positions), [(-x, -y, -z) for x, y, z in self.normals],
                        [(a, c, b) for a, b, c in self.triangles])

    def two_sided(self):
        """The surface with a copy of its back side, for a thin sheet seen from both sides."""
        return merge(self, self.flipped())

    def bounds(self):
        lows = tuple(min(p[i] for p in self.positions) for i in range(3))
        highs = tuple(max(p[i] for p in self.positions) for i in range(3))
        return lows, highs


def merge(*geometries):
    result = Geometry()
    for geometry in geometries:
        result.add(geometry)
    return result


class Transform:
    """An affine transform: 3x3 matrix rows plus translation."""

    def __init__(self, rows, offset=(0.0, 0.0, 0.0)):
        self.rows = rows
        self.offset = offset
        cofactors = tuple(tuple((rows[(i + 1) % 3][(j + 1) % 3] * rows[(i + 2) % 3][(j + 2) % 3]
                                 - rows[(i + 1) % 3][(j + 2) % 3] * rows[(i + 2) % 3][(j + 1) % 3])
                                for j in range(3)) for i in range(3))
        self.determinant = sum(rows[0][j] * cofactors[0][j] for j in range(3))
        sign = -1.0 if self.determinant < 0 else 1.0
        # Normals go through the inverse transpose: the cofactors up to the determinant's size.
        self.normal_rows = tuple(tuple(sign * c for c in row) for row in cofactors)

    @staticmethod
    def translation(x, y, z):
        return Transform(((1, 0, 0), (0, 1, 0), (0, 0, 1)), (x, y, z))

    @staticmethod
    def scaling(sx, sy, sz):
        return Transform(((sx, 0, 0), (0, sy, 0), (0, 0, sz)))

    @staticmethod
    def rotation(axis, degrees):
        c = math.cos(math.radians(degrees))
        s = math.sin(math.radians(degrees))
        if axis == "x":
            return Transform(((1, 0, 0), (0, c, -s), (0, s, c)))
        if axis == "y":
            return Transform(((c, 0, s), (0, 1, 0), (-s, 0, c)))
        return Transform(((c, -s, 0), (s, c, 0), (0, 0, 1)))

    def point(self, p):
        (a, b, c), (d, e, f), (g, h, i) = self.rows
        o = self.offset
        return (a * p[0] + b * p[1] + c * p[2] + o[0], d * p[0] + e * p[1] + f * p[2] + o[1],
                g * p[0] + h * p[1] + i * p[2] + o[2])

    def normal(self, n):
        (a, b, c), (d, e, f), (g, h, i) = self.normal_rows
        return normalize((a * n[0] + b * n[1] + c * n[2], d * n[0] + e * n[1] + f * n[2], g * n[0] + h * n[1] + i * n[2]))

    def mirrors(self):
        return self.determinant < 0


# ---- boxes --------------------------------------------------------------------------------------

FACES = (  # normal axis, sign, the two in-plane axes in counter-clockwise order seen from outside
    (0, 1, 1, 2), (0, -1, 2, 1), (1, 1, 2, 0), (1, -1, 0, 2), (2, 1, 0, 1), (2, -1, 1, 0))


def box(size, center=(0.0, 0.0, 0.0), hidden=()):
    """A sharp-edged box with flat faces; faces named in `hidden` ("+x", "-y", ...) are left out where
    the box meets something that covers them."""
    return rounded_box(size, 0.0, center=center, hidden=hidden)


def bevel_samples(half, radius, segments):
    """Coordinates along one axis of a face: dense in the bevels, one span across the flat middle."""
    inner = half - radius
    if radius <= 0.0:
        return [-half, half]
    tangents = [radius * math.tan(math.radians(45.0 * k / segments)) for k in range(segments, 0, -1)]
    middle = [-inner, inner] if inner > 1e-6 else [0.0]
    return [-inner - t for t in tangents] + middle + [inner + t for t in reversed(tangents)]


def rounded_box(size, radius, center=(0.0, 0.0, 0.0), segments=2, hidden=()):
    """A box whose edges and corners are rounded with the given radius (smooth normals)."""
    half = tuple(s / 2.0 for s in size)
    radius = max(0.0, min(radius, *half))
    inner = tuple(h - radius for h in half)
    geometry = Geometry()
    for axis, sign, u_axis, v_axis in FACES:
        if "%s%s" % ("+" if sign > 0 else "-", "xyz"[axis]) in hidden:
            continue
        us = bevel_samples(half[u_axis], radius, segments)
        vs = bevel_samples(half[v_axis], radius, segments)
        first = len(geometry.positions)
        for v in vs:
            for u in us:
                p = [0.0, 0.0, 0.0]
                p[axis], p[u_axis], p[v_axis] = sign * half[axis], u, v
                if radius > 0.0:
                    core = [max(-inner[i], min(inner[i], p[i])) for i in range(3)]
                    direction = normalize(sub(p, core))
                    p = [core[i] + direction[i] * radius for i in range(3)]
                else:
                    direction = [0.0, 0.0, 0.0]
                    direction[axis] = float(sign)
                geometry.vertex([p[i] + center[i] for i in range(3)], direction)
        row = len(us)
        for j in range(len(vs) - 1):
            for i in range(row - 1):
                a = first + j * row + i
                geometry.quad(a, a + 1, a + row + 1, a + row)
    return geometry


# ---- surfaces of revolution ---------------------------------------------------------------------

AXES = {"x": (1, 2, 0), "y": (2, 0, 1), "z": (0, 1, 2)}  # (cos axis, sin axis, revolution axis)


def lathe(profile, segments=16, axis="y", smooth_angle=35.0, sweep=360.0):
    """Revolves a profile of (radius, height) points around an axis.

    Neighbouring profile spans meeting at less than smooth_angle share a normal; sharper corners
    split so that caps and shoulders stay crisp. Points with radius 0 close the surface as a fan.
    """
    strips = split_profile(profile, smooth_angle)
    geometry = Geometry()
    for strip in strips:
        geometry.add(revolve_strip(strip, segments, AXES[axis], sweep))
    return geometry


def profile_normal(a, b):
    """Outward normal (radial, axial) of the span from a to b, for a profile walked bottom to top."""
    dr, dh = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dr, dh) or 1.0
    return (dh / length, -dr / length)


def split_profile(profile, smooth_angle):
    """Cuts the profile into strips of points with normals, splitting at sharp corners."""
    spans = [profile_normal(profile[i], profile[i + 1]) for i in range(len(profile) - 1)]
    strips, current = [], [(profile[0], spans[0])]
    limit = math.cos(math.radians(smooth_angle))
    for i in range(1, len(profile) - 1):
        before, after = spans[i - 1], spans[i]
        if before[0] * after[0] + before[1] * after[1] >= limit:
            blended = (before[0] + after[0], before[1] + after[1])
            length = math.hypot(*blended)
            current.append((profile[i], (blended[0] / length, blended[1] / length)))
        else:
            current.append((profile[i], before))
            strips.append(current)
            current = [(profile[i], after)]
    current.append((profile[-1], spans[-1]))
    strips.append(current)
    return strips


def revolve_strip(strip, segments, axes, sweep):
    cos_axis, sin_axis, along = axes
    closed = sweep >= 360.0
    columns = segments if closed else segments + 1
    geometry = Geometry()
    for (radius, height), (n_radial, n_axial) in strip:
        for k in range(columns):
            angle = math.radians(sweep * k / segments)
            c, s = math.cos(angle), math.sin(angle)
            p, n = [0.0, 0.0, 0.0], [0.0, 0.0, 0.0]
            p[cos_axis], p[sin_axis], p[along] = radius * c, radius * s, height
            n[cos_axis], n[sin_axis], n[along] = n_radial * c, n_radial * s, n_axial
            geometry.vertex(p, n)
    for j in range(len(strip) - 1):
        r0, r1 = strip[j][0][0], strip[j + 1][0][0]
        for k in range(segments):
            a, b = j * columns + k, j * columns + (k + 1) % columns
            c, d = b + columns, a + columns
            if r0 < 1e-9:
                geometry.triangles.append((a, c, d))
            elif r1 < 1e-9:
                geometry.triangles.append((a, b, c))
            else:
                geometry.quad(a, b, c, d)
    return geometry


def cylinder(radius, length, segments=16, axis="y", bevel=0.0):
    """A closed cylinder centred on the origin along the axis, optionally with bevelled rims."""
    h = length / 2.0
    b = min(bevel, radius / 2.0, h / 2.0)
    profile = [(0.0, -h), (radius - b, -h)]
    profile += [(radius, -h + b), (radius, h - b)] if b > 0 else [(radius, -h), (radius, h)]
    profile += [(radius - b, h), (0.0, h)]
    return lathe(dedupe(profile), segments, axis)


def dedupe(profile):
    result = [profile[0]]
    for point in profile[1:]:
        if abs(point[0] - result[-1][0]) > 1e-9 or abs(point[1] - result[-1][1]) > 1e-9:
            result.append(point)
    return result


def sphere(radius, segments=16, rings=8, axis="y"):
    profile = [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings))
               for i in range(rings + 1)]
    profile[0], profile[-1] = (0.0, -radius), (0.0, radius)
    return lathe(profile, segments, axis, smooth_angle=90.0)


def cone(radius, height, segments=16, axis="y"):
    return lathe([(0.0, 0.0), (radius, 0.0), (0.0, height)], segments, axis)


def torus(radius, tube, segments=32, sides=12, axis="y"):
    profile = [(radius - tube * math.cos(2 * math.pi * i / sides), -tube * math.sin(2 * math.pi * i / sides))
               for i in range(sides + 1)]
    return lathe(profile, segments, axis, smooth_angle=90.0)


# ---- extrusions of side profiles ----------------------------------------------------------------

def polygon_area(points):
    return sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
               for i in range(len(points))) / 2.0


def triangulate(points):
    """Ear clipping of a simple counter-clockwise polygon; returns index triples."""
    remaining = list(range(len(points)))
    triangles = []
    while len(remaining) > 3:
        for i in range(len(remaining)):
            a, b, c = remaining[i - 1], remaining[i], remaining[(i + 1) % len(remaining)]
            if is_ear(points, a, b, c, remaining):
                triangles.append((a, b, c))
                remaining.pop(i)
                break
        else:
            raise ValueError("polygon is not simple")
    triangles.append(tuple(remaining))
    return triangles


def is_ear(points, a, b, c, remaining):
    pa, pb, pc = points[a], points[b], points[c]
    if (pb[0] - pa[0]) * (pc[1] - pa[1]) - (pb[1] - pa[1]) * (pc[0] - pa[0]) <= 1e-12:
        return False
    return not any(inside_triangle(points[k], pa, pb, pc) for k in remaining if k not in (a, b, c))


def inside_triangle(p, a, b, c):
    def side(u, v):
        return (v[0] - u[0]) * (p[1] - u[1]) - (v[1] - u[1]) * (p[0] - u[0])
    return side(a, b) >= -1e-12 and side(b, c) >= -1e-12 and side(c, a) >= -1e-12


def inset(points, distance):
    """Moves every vertex of a counter-clockwise polygon inwards along its corner bisector."""
    result = []
    count = len(points)
    for i in range(count):
        prev, here, nxt = points[i - 1], points[i], points[(i + 1) % count]
        n1 = edge_inward(prev, here)
        n2 = edge_inward(here, nxt)
        bisector = (n1[0] + n2[0], n1[1] + n2[1])
        scale = distance / max(0.3, (bisector[0] * n1[0] + bisector[1] * n1[1]))
        result.append((here[0] + bisector[0] * scale, here[1] + bisector[1] * scale))
    return result


def edge_inward(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1.0
    return (-dy / length, dx / length)


def extrude(profile, width, bevel=0.0, smooth_angle=0.0):
    """Extrudes a side profile of (z, y) points across x, centred on x = 0.

    The profile is a simple polygon in any winding. With a bevel the side faces are inset by it
    and joined to the full-size rim by a chamfer, which reads as a rounded edge at low cost.
    """
    points = [tuple(p) for p in profile]
    if polygon_area(points) < 0:
        points.reverse()
    half = width / 2.0
    rings = [(half, points)]
    if bevel > 0.0:
        small = inset(points, bevel)
        rings = [(half, small), (half - bevel, points)]
    mirrored = [(-x, ring) for x, ring in reversed(rings)]
    geometry = Geometry()
    layers = rings + mirrored
    for (x0, ring0), (x1, ring1) in zip(layers, layers[1:]):
        geometry.add(sweep_band(x0, ring0, x1, ring1, smooth_angle))
    geometry.add(cap(points if bevel <= 0 else rings[0][1], half, 1.0))
    geometry.add(cap(points if bevel <= 0 else rings[0][1], -half, -1.0))
    return geometry


def cap(points, x, side):
    """A flat polygon at x facing +x (side 1) or -x (side -1); profile (z, y) is ccw seen from +x."""
    geometry = Geometry()
    for z, y in points:
        geometry.vertex((x, y, z), (side, 0.0, 0.0))
    for a, b, c in triangulate(points):
        geometry.triangles.append((a, c, b) if side > 0 else (a, b, c))
    return geometry


def sweep_band(x0, ring0, x1, ring1, smooth_angle):
    """The faces joining two rings of the same polygon at x0 > x1; flat unless smooth_angle allows."""
    geometry = Geometry()
    count = len(ring0)
    limit = math.cos(math.radians(smooth_angle)) if smooth_angle > 0 else 2.0
    for i in range(count):
        j = (i + 1) % count
        a0, b0 = (x0, ring0[i][1], ring0[i][0]), (x0, ring0[j][1], ring0[j][0])
        a1, b1 = (x1, ring1[i][1], ring1[i][0]), (x1, ring1[j][1], ring1[j][0])
        face = normalize(cross(sub(b1, a0), sub(a1, b0)))
        outward = edge_outward(ring1[i], ring1[j])
        if face[1] * outward[1] + face[2] * outward[0] < 0:
            face = (-face[0], -face[1], -face[2])
        na = corner_normal(ring0, i, face, limit, x0 - x1)
        nb = corner_normal(ring0, j, face, limit, x0 - x1)
        v = [geometry.vertex(a0, na), geometry.vertex(b0, nb), geometry.vertex(b1, nb), geometry.vertex(a1, na)]
        geometry.quad(v[0], v[1], v[2], v[3])
    return geometry


def corner_normal(ring, i, face, limit, depth):
    """The face normal, or for smoothed corners the average of both neighbouring edge normals."""
    if limit > 1.0:
        return face
    count = len(ring)
    before = edge_outward(ring[i - 1], ring[i])
    after = edge_outward(ring[i], ring[(i + 1) % count])
    if before[0] * after[0] + before[1] * after[1] < limit:
        return face
    z, y = before[0] + after[0], before[1] + after[1]
    return normalize((face[0], y, z))


def edge_outward(a, b):
    inward = edge_inward(a, b)
    return (-inward[0], -inward[1])


def panel(corners, normal):
    """A flat quad or polygon given as 3D corners in counter-clockwise order seen from the normal."""
    geometry = Geometry()
    indices = [geometry.vertex(c, normal) for c in corners]
    for k in range(1, len(indices) - 1):
        geometry.triangles.append((indices[0], indices[k], indices[k + 1]))
    return geometry


def slab(outline, bottom, top, bevel=0.0):
    """A flat piece lying on the ground: an (x, z) outline extruded upwards from bottom to top."""
    profile = [(z, -x) for x, z in outline]
    return extrude(profile, top - bottom, bevel).rotated("z", 90.0).at(0.0, (top + bottom) / 2.0, 0.0)


def arc_points(centre, radius, start, end, segments):
    """(x, z) points on a circle around centre from angle start to end in degrees."""
    return [(centre[0] + radius * math.cos(math.radians(start + (end - start) * k / segments)),
             centre[1] + radius * math.sin(math.radians(start + (end - start) * k / segments)))
            for k in range(segments + 1)]
