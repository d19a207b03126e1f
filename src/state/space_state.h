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
};
