// Fields of the waves' shape and medium, shared by the line shows and the
// space shows: how much of the wave is shown, its amplitudes, the medium.
#pragma once

struct SpaceState {
    int halfPeriods = 2;         // np: the waves' outer limit, in half-periods of the profile (wave 3: 2)
    int innerHalfPeriods = 0;    // inner limit of the spherical profile wave, half-periods
    double amplitudeX = 0.5;     // amplitude of the horizontal component: baseAmplitudeX times the wave's scale
    double amplitudeY = 0.5;     // amplitude of the vertical component: baseAmplitudeY times the wave's scale
    int dispersiveOn = 0;        // the medium is dispersive
    double dispersionCoef = -1;  // D of the dispersive medium, 1/units²
    double profileOuterRadius = 0;  // length of the wave from the origin, units; per frame
    double profileInnerRadius = 0;  // inner limit of the spherical wave, units; per frame

    // The wrapped plane of shows 3-7, sized from the screen: a torus of
    // wrapWidth x wrapHeight pixels centred on the animation area.
    int columnSpacing = 25;      // pixels between the grid's columns
    int rowSpacing = 25;         // pixels between the grid's rows
    int columnStep = 5;          // pixels between the dots along a column
    int rowStep = 5;             // pixels between the dots along a row
    int wrapWidth = 0;           // pixels
    int wrapHeight = 0;
    int wrapMarginX = 0;         // (wrapWidth - screenWidth) / 2, pixels
    int wrapMarginY = 0;         // (wrapHeight - animHeight) / 2
    int wrapCentreX = 0;         // wrapWidth / 2
    int wrapCentreY = 0;         // wrapHeight / 2
    double planeBoxHalfX = 0;    // half width of the plane inside the torus, units
    double planeBoxHalfY = 0;    // half height, units
    double viewCentreX = 0;      // centre of the oblique and grey views, pixels
    double viewCentreY = 0;
};
