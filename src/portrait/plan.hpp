#pragma once

#include <array>
#include <cstdint>

#include "portrait/geometry.hpp"
#include "portrait/traits.hpp"
#include "portrait/tube.hpp"

// A species laid out for its portrait: every part placed, in millimetres, facing right, with
// the ground at y = 0 and up towards negative y. Laying out is apart from drawing, so that the
// anatomy can be checked (feet on the ground, limbs on the body) without reading the SVG.

// How far a part lies from the viewer: the far side of the body, the body itself, or in front
// of it.
enum class depth : std::uint8_t { far, body, front };

enum class limb_role : std::uint8_t { walking, handling, extra };

struct limb_part {
    tube shape;
    limb_role role = limb_role::walking;
    depth layer = depth::body;
    limb_end end = limb_end::none;
    int end_size = 0;        // the length of the end piece
    bool on_ground = false;  // its end stands on the ground
    bool digging = false;    // it ends in digging claws
};

struct body_part {
    tube shape;
    depth layer = depth::body;
};

// The head: the back of the skull and the tip of the snout, and its height there.
struct head_plan {
    point back;
    point snout;
    int height = 0;
    bool present = false;
};

// A fin: its base runs from `front` to `back` along the body, and it reaches out to `tip`.
struct fin_plan {
    point front;
    point tip;
    point back;
    depth layer = depth::body;
};

// A wing from its root at the shoulder, spread `span` long towards `angle` degrees.
struct wing_plan {
    point root;
    int span = 0;
    int angle = 0;
    depth layer = depth::body;
};

// A gliding membrane stretched between points along the body and the limbs. Its last edge is
// free and sags; a web between the limbs of a radial body sags between every two limbs, towards
// the middle.
struct membrane_plan {
    std::array<point, 12> corners{};
    int count = 0;
    depth layer = depth::body;
    bool web = false;
    point middle;
};

struct portrait_plan {
    std::array<body_part, 8> parts{};  // the torso first
    int part_count = 0;
    std::array<limb_part, 24> limbs{};
    int limb_count = 0;
    head_plan head;
    int tail = -1;  // the part that is the tail, if there is one
    std::array<fin_plan, 4> fins{};
    int fin_count = 0;
    std::array<wing_plan, 4> wings{};
    int wing_count = 0;
    std::array<membrane_plan, 4> membranes{};
    int membrane_count = 0;
    // "many" extra limbs: a fringe of strands hanging from these roots
    std::array<point, 24> fringe{};
    int fringe_count = 0;
    int fringe_length = 0;
    // the radial body's dome, where its eyes and mouth sit when it has no head
    point dome_centre;
    int dome_radius = 0;
    int face_reach = 0;          // how far horns, stalked eyes or a spear reach out from the face
    int spike_length = 0;        // quills or barbs along the back, standing this far out of it
    int tail_weapon = 0;         // how far a club or a stinger reaches round the tail's tip
    bool digging_snout = false;  // a limbless tunneller digs with a plate on its snout
    bool airborne = false;       // flying, gliding or swimming: no ground under its feet
    int size = 1000;             // the species' characteristic length, its height or its length
    int girth = 100;             // the half thickness of its body
};

// Each add puts one more piece into its list; a full list throws std::length_error.
int add_part(portrait_plan& plan, const tube& shape, depth layer);
limb_part& add_limb(portrait_plan& plan, const tube& shape, limb_role role, depth layer);
void add_fin(portrait_plan& plan, const fin_plan& fin);
void add_wing(portrait_plan& plan, const wing_plan& wing);
membrane_plan& add_membrane(portrait_plan& plan, depth layer);
void add_fringe_root(portrait_plan& plan, point root);

// Every body plan lays out its torso first.
inline const tube& torso_of(const portrait_plan& plan) {
    return plan.parts[0].shape;
}

// The torso's node `k` from its rear, raised to a point on its outline `up` percent of its width
// above.
point above_torso(const portrait_plan& plan, int k, int up);

// The limb of `role` in `layer` that lies frontmost (`front`) or rearmost along the body, or
// none.
const limb_part* end_limb(const portrait_plan& plan, limb_role role, depth layer, bool front);

// Whether any part or limb lies in `layer`; whether the species has any walking or handling limb.
bool has_layer(const portrait_plan& plan, depth layer);
bool has_main_limbs(const portrait_plan& plan);

struct box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The lowest point of the body's parts, its tail and head among them, without its limbs.
int lowest_body_point(const portrait_plan& plan);

// How far the drawn end of a limb (a foot, a hand, a flipper, with its claws) may reach from the
// end of its tube.
int end_reach(const limb_part& limb);

// The smallest box that holds every part of the plan as it is drawn.
box bounds(const portrait_plan& plan);

// Every part of the plan moved by `by`.
void move_plan(portrait_plan& plan, point by);
