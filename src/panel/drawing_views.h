// The mouse drawing tool, its views: the grid in the animation area, the
// pen's points and texts, the drawing panel over groups 12 to 20 and the
// parts of it the mouse is kept in.
#pragma once

#include "panel/drawing.h"

// The grid, and the first n + 1 samples of the current wave on it: the
// first component, the second one when showX, and with showXY the path
// of a point of the medium moved by both; copied to the animation area.
void drawDrawingGrid(int n, bool showX, bool showXY);

// A text of the tool at the top of the animation area, on the animation
// background, centred as the longest of them.
void drawToolMessage(const char* text);
// "DRAW IN THE GRID. " under the grid; the column after it.
int drawGridPrompt();
// Where the pen and the mouse are, grid pixels from xl and up from the
// axis, after the prompt at column x.
void drawPenStatus(const Pen& pen, int x, int mouseX, int mouseY);
// The columns the pen took from its column `from` on, on the screen.
void plotPenColumns(const Pen& pen, int from);
// The mouse kept in the grid's columns the pen can reach.
void confineToGrid(const Pen& pen);

// A rectangle of the screen, pixels, corners included.
struct ScreenRect {
    int x1, y1, x2, y2;
};
// The left half of the drawing panel from row y1 to row y2; its right half.
ScreenRect leftHalfOfDrawingPanel(int y1, int y2);
ScreenRect rightHalfOfDrawingPanel();
// The mouse kept in the rectangle, framed in yellow.
void confineToRect(const ScreenRect& r);
// The mouse back in the panel and help area, as the screen set-up has it.
void confineToPanelArea();

// The drawing panel over groups 12..20, the screen under it kept.
void openDrawingPanel();
// The panel's image as composed, every button drawn released.
void drawComposedDrawingPanel();
// The screen under the panel back.
void closeDrawingPanel();
// A smoothing count after "moothing:".
void drawSmoothCount(int count);
