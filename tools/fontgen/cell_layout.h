// Placing the glyphs of a proportional-metrics font into fixed cells.
#pragma once

#include "bitmap_font.h"
#include "pcf_font.h"

namespace fontgen {

// Each glyph drawn in a cell of the given size: its origin at the cell's
// left edge, the font's ascent and descent centred in the cell's height so
// every glyph sits on one baseline.  Columns past a glyph's advance stay
// blank, except for box-drawing, block and shade characters, which carry
// on their edge strokes or pattern there so they join up cell to cell.
BitmapFont placeInCells(const PcfFont& font, int cellWidth, int cellHeight);

}  // namespace fontgen
