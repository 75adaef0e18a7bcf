// Backend access for platform packages that drive Bullet themselves (the
// vehicle). Game code never includes this file. Bullet types are only
// forward-declared here; include Bullet in the .cpp that uses them.
#pragma once

#include <cstdint>

class btRigidBody;
class btDiscreteDynamicsWorld;

namespace hs {

class Physics;
class Rigidbody;

namespace physics_detail {

btDiscreteDynamicsWorld& bulletWorld(Physics& physics);
// The Bullet body of a Rigidbody, or nullptr while it is not simulated.
btRigidBody* bulletBody(const Rigidbody& body);
// Changes whenever the Bullet body of a Rigidbody is replaced; 0 when none.
std::uint64_t bodyGeneration(const Rigidbody& body);

}  // namespace physics_detail
}  // namespace hs
