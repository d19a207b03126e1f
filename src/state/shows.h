// The seven shows, numbered as every text numbers them: show 1 to show 7.
#pragma once

enum class Show {
    String = 1,        // show 1: the standing wave of a vibrating string, along a line
    LineCentral = 2,   // show 2: a central wave seen along a line through its centre
    Grid = 3,          // show 3: the displaced grid of the plane Oxy
    Compression = 4,   // show 4: the compression grid
    Oblique = 5,       // show 5: the plane Oxy seen obliquely, each dot raised by its height
    TopView = 6,       // show 6: the plane from straight above at reduced scale ("Petit ecran.")
    Grey = 7,          // show 7: the same lattice as show 6, each dot a grey level of its height
};

// The row of a table kept per show, 0 for show 1 to 6 for show 7.
constexpr int showIndex(Show s) { return static_cast<int>(s) - 1; }
constexpr Show showAtIndex(int index) { return static_cast<Show>(index + 1); }

// Shows 1-2 animate the wave along a line, shows 3-7 on the plane.
constexpr bool isLineShow(Show s) { return s <= Show::LineCentral; }
constexpr bool isSpaceShow(Show s) { return s >= Show::Grid; }
// Shows 3-4 draw the dotted grid of the plane flat.
constexpr bool isGridView(Show s) { return s == Show::Grid || s == Show::Compression; }
// Shows 5-7 draw the plane as a height field, projected by the view angle and scale.
constexpr bool isPlaneView(Show s) { return s >= Show::Oblique; }
// Shows 6-7 look from straight above at the fine lattice.
constexpr bool isTopView(Show s) { return s >= Show::TopView; }
