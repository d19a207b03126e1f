// Fields of the wave physics: the three systems and their kinematics, the
// wave profiles.
#pragma once

struct PhysicsState {};
