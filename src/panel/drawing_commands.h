// The mouse drawing tool, its commands: opening and leaving the tool and
// what each of its buttons does to the edited wave, the current wave.
// The tool's loop (app) reads the buttons and runs these; each one acts
// in the state the loop checked for it.
#pragma once

#include "panel/drawing_views.h"

// The drawing panel, the empty grid and the first choice: Exit, y, and p
// and P when the marked wave allows them.
void openDrawingTool();
// The panel and the mouse's area back as they were.
void closeDrawingTool();

// y: the grid cleared for the first component, before and after the pen.
void prepareFirstDrawing();
void finishFirstDrawing(const Pen& pen);
// x: the same for the second component, over the first.
void prepareSecondDrawing();
void finishSecondDrawing(const Pen& pen);

void copySecondFromFirst();    // d
void pickUp(bool both);        // p (first component) and P (both)
void smoothWorked();           // s
void cancelWorked();           // c
void rotateWorked(int direction);   // Right +1, Left -1
void workOnFirst();            // Y
void workOnSecond();           // X
void toggleXYPath();           // &
void finishDrawing();          // Ok
void exitDrawing();            // Exit
