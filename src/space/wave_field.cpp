// The displacement one system's wave gives to a point of the grid, in the
// system's own coordinates (x, y, t'): the central waves around its origin
// and the plane wave, transverse in shows 3 and 5-7, longitudinal in show 4.
#include <algorithm>
#include <cmath>

#include "physics/physics.h"
#include "physics/vector_trig.h"
#include "space/space.h"
#include "state/avx2_clones.h"
#include "state/pixel_math.h"
#include "state/state.h"

namespace {

constexpr double kOriginRadius = 0.05;   // units: the origin itself is evaluated this far out
// r² beyond the outer radius squared by this factor is surely beyond it,
// whatever the rounding of r² and of the square root.
constexpr double kOutsideSquareFactor = 1 + 1e-12;

// The analytic waves' travelling parts: cos and sin of k·a (outgoing,
// a = τ - r) and of k·b (incoming, b = τ + r); the part the component
// mode leaves out is 0.
struct Phases {
    double Ca, Sa, Cb, Sb;
};

Phases phasesOf(double a, double b) {
    const double k = sim.waveNumber;
    Phases p{0, 0, 0, 0};
    if (sim.componentMode != 1) {
        p.Ca = cosOf(k * a);
        p.Sa = sinOf(k * a);
    }
    if (sim.componentMode != 0) {
        p.Cb = cosOf(k * b);
        p.Sb = sinOf(k * b);
    }
    return p;
}

// A point at distance r (r2 = r²) from the centre, with its coordinates
// along the poles' direction e (P) and across it (Q).
struct Place {
    double x, y, r, r2, P, Q;
};

// The zero profile is no displacement: no call for it.  The frames
// evaluate the profiles of wave profileWave.
double profileAt(int slot, double u) { return slot == kZeroProfile ? 0.0 : evaluateProfile(slot, sim.profileWave, u); }

// ---- the transverse shows: the scalar fields

// The radial factors of the dipolar terms: g multiplies P / r², h Q / r².
double dipoleFactorG(const Phases& w, double r) {
    return (w.Ca - w.Cb) / r - sim.waveNumber * (w.Sa + w.Sb);
}
double dipoleFactorH(const Phases& w, double r) {
    return (w.Sa - w.Sb) / r + sim.waveNumber * (w.Ca + w.Cb);
}

double rotatingTwoPoles(const Phases& w, const Place& p) {
    return dipoleFactorG(w, p.r) * p.P / p.r2 + dipoleFactorH(w, p.r) * p.Q / p.r2;
}

double pulsatingDipole(const Phases& w, const Place& p) { return dipoleFactorG(w, p.r) * p.P / p.r2; }

// The radial factors of the quadrupole: m multiplies P·Q, n -(P² - Q²)/2.
double quadrupoleFactorM(const Phases& w, double r, double r2) {
    const double k = sim.waveNumber;
    return (w.Ca - w.Cb) * (3 / r2 - k * k) - (w.Sa + w.Sb) * 3 * k / r;
}
double quadrupoleFactorN(const Phases& w, double r, double r2) {
    const double k = sim.waveNumber;
    return (w.Sa - w.Sb) * (3 / r2 - k * k) + (w.Ca + w.Cb) * 3 * k / r;
}

double rotatingFourPoles(const Phases& w, const Place& p) {
    const double m = quadrupoleFactorM(w, p.r, p.r2), n = quadrupoleFactorN(w, p.r, p.r2);
    return (m * p.P * p.Q - 0.5 * (p.P * p.P - p.Q * p.Q) * n) / (p.r * p.r2);
}

double centralScalar(const Phases& w, const Place& p) {
    if (sim.subshow == 1) return rotatingTwoPoles(w, p);
    if (sim.subshow == 2) return pulsatingDipole(w, p);
    return rotatingFourPoles(w, p);
}

// One component of the spherical profile wave: the outgoing minus the
// incoming profile, falling off as 1/r; a component of two zero profiles
// is amplitude·0 without the division, the same value.
double sphericalComponent(double amplitude, int out, int in, double a, double b, double r) {
    if (out == kZeroProfile && in == kZeroProfile) return amplitude * 0.0;
    return amplitude * (profileAt(out, a) - profileAt(in, b)) / r;
}

Displacement sphericalProfileWave(double a, double b, double r) {
    const ProfileSlots& f = sim.profileSlots;
    return Displacement{sphericalComponent(sim.amplitudeX, f.xOut, f.xIn, a, b, r),
                        sphericalComponent(sim.amplitudeY, f.yOut, f.yIn, a, b, r)};
}

// ---- the compression show: the gradients of the potentials, in closed form

// The gradient of f(r)·L where L is linear with gradient (lx, ly):
// f'·L·(x, y)/r + f·(lx, ly).
Displacement gradientOf(const Place& p, double f, double fPrime, double L, double lx, double ly) {
    return Displacement{fPrime * L * p.x / p.r + f * lx, fPrime * L * p.y / p.r + f * ly};
}

Displacement sum(const Displacement& a, const Displacement& b) { return Displacement{a.dx + b.dx, a.dy + b.dy}; }
Displacement scaled(double s, const Displacement& d) { return Displacement{s * d.dx, s * d.dy}; }

// d/dr of the dipolar factors g and h.
double dipoleFactorGPrime(const Phases& w, const Place& p) {
    const double k = sim.waveNumber;
    return k * (w.Sa + w.Sb) / p.r - (w.Ca - w.Cb) / p.r2 + k * k * (w.Ca - w.Cb);
}
double dipoleFactorHPrime(const Phases& w, const Place& p) {
    const double k = sim.waveNumber;
    return -k * (w.Ca + w.Cb) / p.r - (w.Sa - w.Sb) / p.r2 + k * k * (w.Sa - w.Sb);
}

// grad(g·P / r²): the poles' direction e = (poleCos, poleSin) is grad P.
Displacement pulsatingDipoleGradient(const Phases& w, const Place& p) {
    const double g = dipoleFactorG(w, p.r), r3 = p.r2 * p.r;
    const double f = g / p.r2, fPrime = dipoleFactorGPrime(w, p) / p.r2 - 2 * g / r3;
    return gradientOf(p, f, fPrime, p.P, sim.poleCos, sim.poleSin);
}

// grad(h·Q / r²), grad Q = (-poleSin, poleCos), added to the dipole's.
Displacement rotatingTwoPolesGradient(const Phases& w, const Place& p) {
    const double h = dipoleFactorH(w, p.r), r3 = p.r2 * p.r;
    const double f = h / p.r2, fPrime = dipoleFactorHPrime(w, p) / p.r2 - 2 * h / r3;
    return sum(pulsatingDipoleGradient(w, p), gradientOf(p, f, fPrime, p.Q, -sim.poleSin, sim.poleCos));
}

// ψ3 = M·P·Q - N·(P² - Q²)/2 with M = m / r³ and N = n / r³.
Displacement rotatingFourPolesGradient(const Phases& w, const Place& p) {
    const double k = sim.waveNumber, r = p.r, r2 = p.r2, r3 = r2 * r;
    const double t = 3 / r2 - k * k, Dc = w.Ca - w.Cb, Sp = w.Sa + w.Sb, Sd = w.Sa - w.Sb, Cp = w.Ca + w.Cb;
    const double m = quadrupoleFactorM(w, r, r2), n = quadrupoleFactorN(w, r, r2);
    const double mPrime = k * Sp * t - 6 * Dc / r3 + 3 * k * k * Dc / r + 3 * k * Sp / r2;
    const double nPrime = -k * Cp * t - 6 * Sd / r3 + 3 * k * k * Sd / r - 3 * k * Cp / r2;
    const double M = m / r3, N = n / r3;
    const double radial = (mPrime / r3 - 3 * m / (r3 * r)) * p.P * p.Q - 0.5 * (nPrime / r3 - 3 * n / (r3 * r)) * (p.P * p.P - p.Q * p.Q);
    const double c = sim.poleCos, s = sim.poleSin;
    // grad(P·Q) = Q·e + P·e⊥ and grad((P² - Q²)/2) = P·e - Q·e⊥, e⊥ = (-s, c).
    const double along = M * p.Q - N * p.P, across = M * p.P + N * p.Q;
    return Displacement{radial * p.x / r + along * c - across * s, radial * p.y / r + along * s + across * c};
}

// The first subshow, a pulsating sphere: -A·grad((Ca - Cb)/r).
Displacement pulsatingSphereGradient(const Phases& w, const Place& p) {
    const double A = sim.waveAmplitude, k = sim.waveNumber;
    const double e = (w.Ca - w.Cb) / p.r2 - k * (w.Sa + w.Sb) / p.r;
    return Displacement{A * e * (p.x / p.r), A * e * (p.y / p.r)};
}

Displacement compressionWave(const Phases& w, const Place& p) {
    const double A = sim.waveAmplitude;
    switch (sim.subshow) {
        case 0: return pulsatingSphereGradient(w, p);
        case 1: return scaled(A, rotatingTwoPolesGradient(w, p));
        case 2: return scaled(A, pulsatingDipoleGradient(w, p));
        default: return scaled(-2 * A, rotatingFourPolesGradient(w, p));
    }
}

// ---- the two kinds of wave

// The transverse shows' first subshow: the chosen wave's profiles.
bool isSphericalProfileWave() {
    return sim.show != Show::Compression && sim.subshow == 0;
}

// The analytic waves at a point with its phases worked out.
Displacement analyticWave(const Phases& w, double x, double y, double r, double r2) {
    const double c = sim.poleCos, s = sim.poleSin;
    const Place p{x, y, r, r2, x * c + y * s, y * c - x * s};
    if (sim.show == Show::Compression) return compressionWave(w, p);
    const double value = sim.waveAmplitude * centralScalar(w, p);
    // The grid show moves the point equally right and up; the plane views
    // take the value as a height.
    return Displacement{value, sim.show == Show::Grid ? value : 0};
}

Displacement centralWave(double x, double y, double tau) {
    double r2 = x * x + y * y;
    const double R = sim.windowOuterRadius;
    if (r2 > R * R * kOutsideSquareFactor) return Displacement{0, 0};   // before the square root
    double r = std::sqrt(r2);
    if (r > R || r < sim.windowInnerRadius) return Displacement{0, 0};
    if (r < kCentreRadius) {
        r = kOriginRadius;
        r2 = kOriginRadius * kOriginRadius;
    }
    const double a = tau - r, b = tau + r;
    if (isSphericalProfileWave()) return sphericalProfileWave(a, b, r);
    return analyticWave(phasesOf(a, b), x, y, r, r2);
}

// A band of half-width profileOuterRadius across the direction β, inside
// the system's box of the plane.
Displacement planeWave(int i, double X, double Y, double x, double y, double tau) {
    const double sigma = x * sim.planeCos + y * sim.planeSin;
    if (std::fabs(sigma) > sim.profileOuterRadius) return Displacement{0, 0};
    if (std::fabs(X - sim.centreX[i]) > sim.planeBoxHalfX || std::fabs(Y - sim.centreY[i]) > sim.planeBoxHalfY)
        return Displacement{0, 0};
    const ProfileSlots& f = sim.profileSlots;
    const double dx = sim.planeAmplitudeX * (profileAt(f.xOut, tau - sigma) - profileAt(f.xIn, tau + sigma));
    const double dy = sim.planeAmplitudeY * (profileAt(f.yOut, tau - sigma) - profileAt(f.yIn, tau + sigma));
    if (sim.show != Show::Compression) return Displacement{dx, dy};
    const double e = dx + dy;   // longitudinal: along the direction of propagation
    return Displacement{e * sim.planeCos, e * sim.planeSin};
}

}  // namespace

Displacement waveDisplacementAt(int i, const TorusColumn& column, const TorusRow& row) {
    const Vec3& P = sim.systems[i].plane.gridOffset;
    const double x = column.toOwnX + row.toOwnX + sim.timeTermX[i] + P.x;
    const double y = column.toOwnY + row.toOwnY + sim.timeTermY[i] + P.y;
    const double t = column.toOwnT + row.toOwnT + sim.timeTermT[i] + P.t;
    const double tau = sim.phaseSpeed * t;
    if (showsPlaneWave(i)) return planeWave(i, column.X, row.Y, x, y, tau);
    return centralWave(x, y, tau);
}

bool showsPlaneWave(int i) { return sim.planeWaveOn && !sim.centralInPlane[i]; }

Displacement waveDisplacement(int i, double X, double Y) {
    return waveDisplacementAt(i, gridColumn(i, X), gridRow(i, Y));
}

// ---- a line of dots at a time
//
// The lattice asks for one system's shares along a piece of a line.  Each
// kind of wave is evaluated in three sweeps: the places of the dots the
// wave reaches, each profile (or the analytic waves' cos and sin) along all
// of them at once, the components; each value is computed by the same
// operations in the same order as waveDisplacementAt does, so the frame
// stays the same to the last bit, while the sweeps have no call per dot,
// take their sines and cosines several at a time and let the divisions and
// square roots of neighbouring dots overlap.  The sweeps' own arithmetic
// is built for AVX2 as well (state/avx2_clones.h).

namespace {

// Where a sweep puts each dot's rounded share: into the dot's share of its
// system, or added to the dot's height (the top views need no more).  The
// systems' shares are added in their order S0, S1, S2 as heightOf sums
// them, so that the heights have its bits; a system whose wave is absent
// at a dot would add an exact 0.
struct ShareSink {
    LatticeDot* dots;          // dots[m].shares.offset[share], or else
    int share;
    double* heights = nullptr; // heights[m] += dx - dy, or else
    double* movedX = nullptr;  // movedX[m] += dx, movedY[m] += dy
    double* movedY = nullptr;
};

// Dots evaluated together: the sweeps' arrays stay on the stack.
constexpr int kSweepDots = 64;
static_assert(kSweepDots % kLaneCount == 0, "a sweep holds whole lanes");

// Whether a sweep's dots, which rise, follow one another: their span is
// their count, as nearly always.
bool consecutive(const int* dot, int count) { return count > 0 && dot[count - 1] - dot[0] == count - 1; }

// pixelOffsets of (dx[k], dy[k]) put for the dots dot[0, count).
ALSO_FOR_AVX2
void putShares(const int* dot, int count, const double* dx, const double* dy, const ShareSink& sink) {
    double ox[kSweepDots], oy[kSweepDots];
    for (int k = 0; k < count; ++k) {
        const Displacement d = pixelOffsets(sim, dx[k], dy[k]);
        ox[k] = d.dx;
        oy[k] = d.dy;
    }
    // one loop for each kind of sink, the test out of the loop; along
    // consecutive dots several at a time
    const bool inPlace = consecutive(dot, count);
    if (sink.heights && inPlace) {
        double* heights = sink.heights + dot[0];
        for (int k = 0; k < count; ++k) heights[k] += ox[k] - oy[k];
    } else if (sink.heights) {
        for (int k = 0; k < count; ++k) sink.heights[dot[k]] += ox[k] - oy[k];
    } else if (sink.movedX && inPlace) {
        double *movedX = sink.movedX + dot[0], *movedY = sink.movedY + dot[0];
        for (int k = 0; k < count; ++k) {
            movedX[k] += ox[k];
            movedY[k] += oy[k];
        }
    } else if (sink.movedX) {
        for (int k = 0; k < count; ++k) {
            sink.movedX[dot[k]] += ox[k];
            sink.movedY[dot[k]] += oy[k];
        }
    } else {
        for (int k = 0; k < count; ++k) sink.dots[dot[k]].shares.offset[sink.share] = Displacement{ox[k], oy[k]};
    }
}

// The places of the dots a sweep evaluates (their own coordinates, radii
// and phase lengths) and where their shares go.  The outgoing phase lengths
// a and the incoming b follow one another, so that a profile both
// directions share is evaluated along them at once.
struct CentralSweep {
    double x[kSweepDots], y[kSweepDots];   // for the analytic waves only
    double r[kSweepDots], r2[kSweepDots];
    double phases[2 * kSweepDots];   // a at [0, count), b at [count, 2 count); for the profiles evaluated as such only
    int dot[kSweepDots];
    int count = 0;
};

// Profile slot `slot` at each of `u`, 0 for the zero profile.
void profilesAlong(int slot, const double* u, int count, double* values) {
    if (slot == kZeroProfile) {
        std::fill_n(values, count, 0.0);
        return;
    }
    evaluateProfiles(slot, sim.profileWave, std::span<const double>(u, count), values);
}

// The outgoing profile along the first `count` phase lengths and the
// incoming one along the next `count`, into `profiles` in the same order;
// one call along both when the two directions share their profile.
void profilesBothWays(int out, int in, const double* phases, int count, double* profiles) {
    if (out == in) {
        profilesAlong(out, phases, 2 * count, profiles);
        return;
    }
    profilesAlong(out, phases, count, profiles);
    profilesAlong(in, phases + count, count, profiles + count);
}

// ---- the difference form

// The count of values rounded up to whole lanes: the sweeps' arrays hold
// that many, the values past the end set by padLanes.
int wholeLanes(int count) { return (count + kLaneCount - 1) / kLaneCount * kLaneCount; }

// Sets the values past the end of `count` in `u` up to whole lanes, so that
// the lanes computed there from them, not kept, start from defined values.
void padLanes(double* u, int count, double value) { std::fill(u + count, u + wholeLanes(count), value); }

// cos and sin of w·u for each frequency w at each of `count` values u (u
// padded to whole lanes, for the vectors that reach past the last value),
// into cosines[j][0, count) and sines[j][0, count).
void cosinesAndSines(const double* frequencies, int terms, const double* u, int count, double (*cosines)[kSweepDots],
                     double (*sines)[kSweepDots]) {
    const int lanes = wholeLanes(count);
    for (int j = 0; j < terms; ++j) {
        double x[kSweepDots];
        for (int k = 0; k < lanes; ++k) x[k] = frequencies[j] * u[k];
        if (cosines) cosinesOf(x, count, cosines[j]);
        sinsOf(x, count, sines[j]);
    }
}

// sin(w·d) at each dot for each distinct frequency w, d the distance to the
// centre or across the band.
struct DistanceSines {
    double sine[kMostDifferenceTerms][kSweepDots];
};

// The halves' cosines and sines of frequency f at a sweep's dots.  The dots
// mostly follow one another: their halves' phases are then read in place,
// else gathered into gatheredCos and gatheredSin.
struct HalvesAtDots {
    const double* cosine;
    const double* sine;
};

HalvesAtDots halvesAtDots(const HalfPhases& halves, int f, int firstHalf, const int* dot, int count,
                          double* gatheredCos, double* gatheredSin) {
    const double* halfCos = halves.cosine[f].data() + firstHalf;
    const double* halfSin = halves.sine[f].data() + firstHalf;
    if (consecutive(dot, count)) return HalvesAtDots{halfCos + dot[0], halfSin + dot[0]};
    for (int k = 0; k < count; ++k) {
        gatheredCos[k] = halfCos[dot[k]];
        gatheredSin[k] = halfSin[dot[k]];
    }
    return HalvesAtDots{gatheredCos, gatheredSin};
}

// f(τ - d) - f(τ + d) at each dot for the sums of both components (into x
// and y, those in the difference form): Σ 2·coefficient·sin(w d)·T,
// T = sin(wτ + φ) for a cosine term and -cos(wτ + φ) for a sine term,
// wτ + φ the sum of the line's angle L and the half's H: T = p·cos H + q·sin H
// with (p, q) = (sin L, cos L) for a cosine term, (-cos L, sin L) for a sine
// term; the halves' phases taken once for the terms sharing a frequency.
ALSO_FOR_AVX2
void differencesAlong(const DifferenceTerms& d, const LinePhases& line, const HalfPhases& halves, int firstHalf,
                      const int* dot, const DistanceSines& distance, int count, double* x, double* y) {
    std::fill_n(x, count, 0.0);
    std::fill_n(y, count, 0.0);
    if (count == 0) return;
    const int terms = d.x.count + d.y.count;
    for (int f = 0; f < d.frequencies; ++f) {
        double gatheredCos[kSweepDots], gatheredSin[kSweepDots];
        const HalvesAtDots h = halvesAtDots(halves, f, firstHalf, dot, count, gatheredCos, gatheredSin);
        const double *halfCos = h.cosine, *halfSin = h.sine;
        const double* sines = distance.sine[f];
        for (int t = 0; t < terms; ++t) {
            if (d.frequencyOf[t] != f) continue;
            const bool first = t < d.x.count;
            const SinusoidTerm& term = first ? d.x.term[t] : d.y.term[t - d.x.count];
            double* values = first ? x : y;
            const double twice = 2 * term.coefficient;
            const double p = term.sine ? -line.cosine[t] : line.sine[t], q = term.sine ? line.sine[t] : line.cosine[t];
            for (int k = 0; k < count; ++k) values[k] += twice * sines[k] * (p * halfCos[k] + q * halfSin[k]);
        }
    }
}

// The difference form's sums at each of a sweep's dots (into dx and dy,
// the components in the form), d the distance of each (padded to whole
// lanes): to the centre for the central waves, across the band for the
// plane wave.
void differencesAt(const LineTimes& times, const double* d, const int* dot, int count, double* dx, double* dy) {
    const DifferenceTerms& terms = times.terms;
    DistanceSines distance;
    cosinesAndSines(terms.frequency, terms.frequencies, d, count, nullptr, distance.sine);
    differencesAlong(terms, times.line, times.halves, times.firstHalf, dot, distance, count, dx, dy);
}

// sphericalComponent at each dot of the sweep.
void sphericalComponents(const CentralSweep& s, double amplitude, int out, int in, double* values) {
    if (out == kZeroProfile && in == kZeroProfile) {
        std::fill_n(values, s.count, amplitude * 0.0);
        return;
    }
    double profiles[2 * kSweepDots];
    profilesBothWays(out, in, s.phases, s.count, profiles);
    const double* incoming = profiles + s.count;
    for (int k = 0; k < s.count; ++k) values[k] = amplitude * (profiles[k] - incoming[k]) / s.r[k];
}

ALSO_FOR_AVX2
void sphericalShares(const CentralSweep& s, const LineTimes& times, const ShareSink& sink) {
    const DifferenceTerms& d = times.terms;
    const ProfileSlots& f = sim.profileSlots;
    double dx[kSweepDots], dy[kSweepDots];
    if (d.x.count > 0 || d.y.count > 0) {
        differencesAt(times, s.r, s.dot, s.count, dx, dy);
        // amplitude·(f(a) - f(b)) / r, the divisions only for the components in the form
        const auto perRadius = [&](double amplitude, double* values) {
            for (int k = 0; k < s.count; ++k) values[k] = amplitude * values[k] / s.r[k];
        };
        if (d.x.count > 0) perRadius(sim.amplitudeX, dx);
        if (d.y.count > 0) perRadius(sim.amplitudeY, dy);
    }
    if (d.x.count == 0) sphericalComponents(s, sim.amplitudeX, f.xOut, f.xIn, dx);
    if (d.y.count == 0) sphericalComponents(s, sim.amplitudeY, f.yOut, f.yIn, dy);
    putShares(s.dot, s.count, dx, dy, sink);
}

// The analytic waves' travelling parts at each dot of a sweep, as Phases
// holds them for one point.
struct SweepPhases {
    double Ca[kSweepDots], Sa[kSweepDots], Cb[kSweepDots], Sb[kSweepDots];
};

// k·a = k·τ - k·r and k·b = k·τ + k·r: cos and sin of k·τ from the line's
// and the half's angles by the angle sums, then of k·a and k·b from those
// of k·τ and k·r; the travelling part the component mode leaves out 0.
ALSO_FOR_AVX2
void phasesAtDots(const CentralSweep& s, const LineTimes& times, SweepPhases& w) {
    const DifferenceTerms& d = times.terms;
    double cosKr[1][kSweepDots], sinKr[1][kSweepDots];
    cosinesAndSines(&d.frequency[d.waveNumberFrequency], 1, s.r, s.count, cosKr, sinKr);
    double gatheredCos[kSweepDots], gatheredSin[kSweepDots];
    const HalvesAtDots h = halvesAtDots(times.halves, d.waveNumberFrequency, times.firstHalf, s.dot, s.count,
                                        gatheredCos, gatheredSin);
    const double cl = times.line.waveNumberCosine, sl = times.line.waveNumberSine;
    const bool outgoing = sim.componentMode != 1, incoming = sim.componentMode != 0;
    for (int k = 0; k < s.count; ++k) {
        const double ct = cl * h.cosine[k] - sl * h.sine[k], st = sl * h.cosine[k] + cl * h.sine[k];
        const double cc = ct * cosKr[0][k], ss = st * sinKr[0][k], sc = st * cosKr[0][k], cs = ct * sinKr[0][k];
        w.Ca[k] = outgoing ? cc + ss : 0;
        w.Sa[k] = outgoing ? sc - cs : 0;
        w.Cb[k] = incoming ? cc - ss : 0;
        w.Sb[k] = incoming ? sc + cs : 0;
    }
}

// wave(phases, x, y, r, r²) at each dot of the sweep, into dx and dy: one
// loop for one wave, the lanes of neighbouring dots computed together.
template <typename Wave>
ALSO_FOR_AVX2
void analyticAlong(const CentralSweep& s, const SweepPhases& w, Wave wave, double* dx, double* dy) {
    for (int k = 0; k < s.count; ++k) {
        const Displacement d = wave(Phases{w.Ca[k], w.Sa[k], w.Cb[k], w.Sb[k]}, s.x[k], s.y[k], s.r[k], s.r2[k]);
        dx[k] = d.dx;
        dy[k] = d.dy;
    }
}

// analyticWave at each dot, the show and subshow chosen once for the sweep
// (each wave its own loop, its formula inlined there).
void analyticValues(const CentralSweep& s, const SweepPhases& w, double* dx, double* dy) {
    const double c = sim.poleCos, sn = sim.poleSin, A = sim.waveAmplitude;
    const auto place = [=](double x, double y, double r, double r2) {
        return Place{x, y, r, r2, x * c + y * sn, y * c - x * sn};
    };
    const auto along = [&](auto wave) {
        analyticAlong(s, w, [=](const Phases& p, double x, double y, double r, double r2) {
            return wave(p, place(x, y, r, r2));
        }, dx, dy);
    };
    const bool grid = sim.show == Show::Grid;
    const auto transverse = [=](double scalar) { return Displacement{A * scalar, grid ? A * scalar : 0}; };
    if (sim.show == Show::Compression) {
        switch (sim.subshow) {
            case 0: along([](const Phases& p, const Place& q) { return pulsatingSphereGradient(p, q); }); return;
            case 1: along([=](const Phases& p, const Place& q) { return scaled(A, rotatingTwoPolesGradient(p, q)); }); return;
            case 2: along([=](const Phases& p, const Place& q) { return scaled(A, pulsatingDipoleGradient(p, q)); }); return;
            default: along([=](const Phases& p, const Place& q) { return scaled(-2 * A, rotatingFourPolesGradient(p, q)); }); return;
        }
    }
    switch (sim.subshow) {
        case 1: along([=](const Phases& p, const Place& q) { return transverse(rotatingTwoPoles(p, q)); }); return;
        case 2: along([=](const Phases& p, const Place& q) { return transverse(pulsatingDipole(p, q)); }); return;
        default: along([=](const Phases& p, const Place& q) { return transverse(rotatingFourPoles(p, q)); }); return;
    }
}

void analyticShares(const CentralSweep& s, const LineTimes& times, const ShareSink& sink) {
    if (s.count == 0) return;
    SweepPhases w;
    phasesAtDots(s, times, w);
    double dx[kSweepDots], dy[kSweepDots];
    analyticValues(s, w, dx, dy);
    putShares(s.dot, s.count, dx, dy, sink);
}

// A line's fixed half as the sweeps read it: its torus column's X or its
// torus row's Y (units), and the products of TorusColumn or TorusRow.
struct FixedHalf {
    double coordinate, toOwnX, toOwnY, toOwnT;
    bool alongRow;   // a torus row, along which the dots' free coordinate is X
};

FixedHalf fixedHalf(const TorusColumn& c) { return FixedHalf{c.X, c.toOwnX, c.toOwnY, c.toOwnT, false}; }
FixedHalf fixedHalf(const TorusRow& r) { return FixedHalf{r.Y, r.toOwnX, r.toOwnY, r.toOwnT, true}; }

// Dot m's place and time in system i's own frame: the dot's half plus the
// line's, as a column's half plus a row's, then the system's time terms
// and its plane's offset, in that order (the same bits for every sweep).
struct OwnFrame {
    const FixedHalf& line;
    const DotHalves& dots;
    double tx, ty, tt;
    Vec3 P;
    double x(int m) const { return (dots.toOwnX[m] + line.toOwnX) + tx + P.x; }
    double y(int m) const { return (dots.toOwnY[m] + line.toOwnY) + ty + P.y; }
    double t(int m) const { return (dots.toOwnT[m] + line.toOwnT) + tt + P.t; }
};

OwnFrame ownFrame(int i, const FixedHalf& line, const DotHalves& dots) {
    return OwnFrame{line, dots, sim.timeTermX[i], sim.timeTermY[i], sim.timeTermT[i], sim.systems[i].plane.gridOffset};
}

// The dots [first, end) of a line: the fixed half `line` and the dots'
// own halves.  centralWave's tests, then its branches, a sweep at a time.
ALSO_FOR_AVX2
void centralAlong(int i, int first, int end, const FixedHalf& line, const DotHalves& dots, const LineTimes& times,
                  const WaveReach& reach, const ShareSink& sink) {
    const double R = sim.windowOuterRadius, outside = R * R * kOutsideSquareFactor, inner = sim.windowInnerRadius;
    const double speed = sim.phaseSpeed;
    const OwnFrame own = ownFrame(i, line, dots);
    CentralSweep s;
    // centralWave's tests at each dot of the range, several dots at a time
    // along the halves' arrays; the dots that fail them are then left out,
    // and the centre is moved to kOriginRadius.  The dots of a held range
    // nearly always all pass (the range is the span inside the outer
    // radius).
    const int count = end - first;
    int kept[kSweepDots];   // 1 for a dot the tests keep
    int changed = 0;        // the count of dots left out or moved to the centre's radius
    for (int k = 0; k < count; ++k) {
        const int m = first + k;
        const double x = own.x(m), y = own.y(m), free = dots.free[m];
        const double r2 = x * x + y * y, r = std::sqrt(r2);
        // & rather than &&: no branch; !(a > b) as the tests skip (NaN is kept)
        kept[k] = (free >= reach.low) & (free <= reach.high) & !(r2 > outside) & !(r > R) & !(r < inner);
        changed += (kept[k] & (r >= kCentreRadius)) ? 0 : 1;
        s.r[k] = r;
        s.r2[k] = r2;
        s.dot[k] = m;
    }
    s.count = count;
    if (changed > 0) {
        s.count = 0;
        for (int k = 0; k < count; ++k) {
            if (!kept[k]) continue;
            const bool centre = s.r[k] < kCentreRadius;
            s.r[s.count] = centre ? kOriginRadius : s.r[k];
            s.r2[s.count] = centre ? kOriginRadius * kOriginRadius : s.r2[k];
            s.dot[s.count++] = first + k;
        }
    }
    // The places and the phase lengths only for the branches that read
    // them: the analytic waves' formulas, the profiles not in the
    // difference form.
    const bool consecutiveDots = changed == 0;
    const DifferenceTerms& d = times.terms;
    const bool analytic = !isSphericalProfileWave();
    if (analytic)
        for (int k = 0; k < s.count; ++k) {
            const int m = consecutiveDots ? first + k : s.dot[k];
            s.x[k] = own.x(m);
            s.y[k] = own.y(m);
        }
    if (!analytic && (d.x.count == 0 || d.y.count == 0))
        for (int k = 0; k < s.count; ++k) {
            const double tau = speed * own.t(consecutiveDots ? first + k : s.dot[k]);
            s.phases[k] = tau - s.r[k];
            s.phases[s.count + k] = tau + s.r[k];
        }
    padLanes(s.r, s.count, 1.0);
    if (analytic)
        analyticShares(s, times, sink);
    else
        sphericalShares(s, times, sink);
}

// The phase lengths τ - σ and τ + σ of the dots the plane wave reaches,
// following one another as in a central sweep, and where their shares go.
struct PlaneSweep {
    double phases[2 * kSweepDots];   // τ - σ at [0, count), τ + σ at [count, 2 count)
    double sigma[kSweepDots];        // units
    int dot[kSweepDots];
    int count = 0;
};

// One component of the plane wave at each dot of the sweep: the outgoing
// minus the incoming profile.
void planeComponents(const PlaneSweep& s, double amplitude, int out, int in, double* values) {
    double profiles[2 * kSweepDots];
    profilesBothWays(out, in, s.phases, s.count, profiles);
    const double* incoming = profiles + s.count;
    for (int k = 0; k < s.count; ++k) values[k] = amplitude * (profiles[k] - incoming[k]);
}

void planeShares(const PlaneSweep& s, const LineTimes& times, const ShareSink& sink) {
    const DifferenceTerms& d = times.terms;
    const ProfileSlots& f = sim.profileSlots;
    double dx[kSweepDots], dy[kSweepDots];
    if (d.x.count > 0 || d.y.count > 0) {
        differencesAt(times, s.sigma, s.dot, s.count, dx, dy);
        // amplitude·(f(τ - σ) - f(τ + σ))
        for (int k = 0; k < s.count; ++k) {
            dx[k] = sim.planeAmplitudeX * dx[k];
            dy[k] = sim.planeAmplitudeY * dy[k];
        }
    }
    if (d.x.count == 0) planeComponents(s, sim.planeAmplitudeX, f.xOut, f.xIn, dx);
    if (d.y.count == 0) planeComponents(s, sim.planeAmplitudeY, f.yOut, f.yIn, dy);
    if (sim.show == Show::Compression)
        for (int k = 0; k < s.count; ++k) {
            const double e = dx[k] + dy[k];   // longitudinal: along the direction of propagation
            dx[k] = e * sim.planeCos;
            dy[k] = e * sim.planeSin;
        }
    putShares(s.dot, s.count, dx, dy, sink);
}

// planeWave's tests, then its profiles, a sweep at a time.
void planeAlong(int i, int first, int end, const FixedHalf& line, const DotHalves& dots, const LineTimes& times,
                const WaveReach& reach, const ShareSink& sink) {
    const OwnFrame own = ownFrame(i, line, dots);
    PlaneSweep s;
    double incoming[kSweepDots];
    for (int m = first; m < end; ++m) {
        const double free = dots.free[m];
        if (!reach.holds(free)) continue;
        const double X = line.alongRow ? free : line.coordinate, Y = line.alongRow ? line.coordinate : free;
        const double x = own.x(m), y = own.y(m), t = own.t(m);
        const double sigma = x * sim.planeCos + y * sim.planeSin;
        if (std::fabs(sigma) > sim.profileOuterRadius) continue;
        if (std::fabs(X - sim.centreX[i]) > sim.planeBoxHalfX || std::fabs(Y - sim.centreY[i]) > sim.planeBoxHalfY)
            continue;
        const double tau = sim.phaseSpeed * t;
        s.phases[s.count] = tau - sigma;
        incoming[s.count] = tau + sigma;
        s.sigma[s.count] = sigma;
        s.dot[s.count++] = m;
    }
    std::copy_n(incoming, s.count, s.phases + s.count);
    padLanes(s.sigma, s.count, 0.0);
    planeShares(s, times, sink);
}

void sharesAlong(int i, const FixedHalf& line, const DotHalves& dots, const LineTimes& times, const WaveReach& reach,
                 const ShareSink& sink) {
    const bool plane = showsPlaneWave(i);
    const int count = static_cast<int>(dots.free.size());
    for (int first = 0; first < count; first += kSweepDots) {
        const int end = std::min(count, first + kSweepDots);
        if (plane)
            planeAlong(i, first, end, line, dots, times, reach, sink);
        else
            centralAlong(i, first, end, line, dots, times, reach, sink);
    }
}

}  // namespace

DifferenceTerms differenceTerms() {
    const ProfileSlots& f = sim.profileSlots;
    // The profiles' terms only where a wave takes its profiles: the central
    // waves' first subshow, or the plane wave.
    const bool profiles = isSphericalProfileWave() || sim.planeWaveOn;
    const auto termsOf = [=](int out, int in) { return profiles && out == in ? sinusoidTermsOf(out) : SinusoidSum{}; };
    DifferenceTerms d;
    d.x = termsOf(f.xOut, f.xIn);
    d.y = termsOf(f.yOut, f.yIn);
    int t = 0;
    for (const SinusoidSum* sum : {&d.x, &d.y})
        for (int j = 0; j < sum->count; ++j, ++t) {
            const double w = sum->term[j].frequency;
            d.frequencyOf[t] = static_cast<int>(std::find(d.frequency, d.frequency + d.frequencies, w) - d.frequency);
            if (d.frequencyOf[t] == d.frequencies) d.frequency[d.frequencies++] = w;
        }
    if (!isSphericalProfileWave()) {
        d.waveNumberFrequency = static_cast<int>(std::find(d.frequency, d.frequency + d.frequencies, sim.waveNumber) - d.frequency);
        d.frequency[d.waveNumberFrequency] = sim.waveNumber;
    }
    return d;
}

HalfPhases halfPhasesOf(const DifferenceTerms& d, std::span<const double> ownTimes) {
    HalfPhases phases;
    const int frequencies = std::max(d.frequencies, d.waveNumberFrequency + 1);
    for (int j = 0; j < frequencies; ++j) {
        phases.cosine[j].resize(ownTimes.size());
        phases.sine[j].resize(ownTimes.size());
    }
    for (std::size_t first = 0; first < ownTimes.size(); first += kSweepDots) {
        const int count = static_cast<int>(std::min<std::size_t>(kSweepDots, ownTimes.size() - first));
        double tau[kSweepDots], cosines[kMostDifferenceFrequencies][kSweepDots], sines[kMostDifferenceFrequencies][kSweepDots];
        for (int k = 0; k < count; ++k) tau[k] = sim.phaseSpeed * ownTimes[first + k];
        padLanes(tau, count, 0.0);
        cosinesAndSines(d.frequency, frequencies, tau, count, cosines, sines);
        for (int j = 0; j < frequencies; ++j) {
            std::copy_n(cosines[j], count, phases.cosine[j].begin() + first);
            std::copy_n(sines[j], count, phases.sine[j].begin() + first);
        }
    }
    return phases;
}

std::vector<LinePhases> linePhasesOf(int i, const DifferenceTerms& d, std::span<const double> fixedOwnTimes) {
    const int count = static_cast<int>(fixedOwnTimes.size());
    std::vector<LinePhases> phases(count);
    const bool analytic = d.waveNumberFrequency >= 0;
    const SinusoidTerm* terms[kMostDifferenceTerms];
    int termCount = 0;
    for (const SinusoidSum* sum : {&d.x, &d.y})
        for (int j = 0; j < sum->count; ++j) terms[termCount++] = &sum->term[j];
    if (termCount == 0 && !analytic) return phases;
    const double timeTerm = sim.timeTermT[i], offset = sim.systems[i].plane.gridOffset.t;
    // the lines a group of lanes at a time, each angle along the group
    for (int first = 0; first < count; first += kLaneCount) {
        const int lanes = std::min(kLaneCount, count - first);
        double lineTime[kLaneCount];
        for (int j = 0; j < lanes; ++j) lineTime[j] = sim.phaseSpeed * (fixedOwnTimes[first + j] + timeTerm + offset);
        for (int t = 0; t < termCount + (analytic ? 1 : 0); ++t) {
            Lanes x{};   // the lanes past the lines: neither computed nor kept
            for (int j = 0; j < lanes; ++j)
                x.v[j] = t < termCount ? terms[t]->frequency * lineTime[j] + terms[t]->phase : sim.waveNumber * lineTime[j];
            const Lanes cosines = cosOf(x, lanes), sines = sinOf(x, lanes);
            for (int j = 0; j < lanes; ++j) {
                LinePhases& p = phases[first + j];
                (t < termCount ? p.cosine[t] : p.waveNumberCosine) = cosines.v[j];
                (t < termCount ? p.sine[t] : p.waveNumberSine) = sines.v[j];
            }
        }
    }
    return phases;
}

void sharesAlongColumn(int i, int share, const TorusColumn& column, const DotHalves& rows, const LineTimes& times,
                       const WaveReach& reach, LatticeDot* dots) {
    sharesAlong(i, fixedHalf(column), rows, times, reach, ShareSink{dots, share});
}

void sharesAlongRow(int i, int share, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                    const WaveReach& reach, LatticeDot* dots) {
    sharesAlong(i, fixedHalf(row), columns, times, reach, ShareSink{dots, share});
}

void heightsAlongRow(int i, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                     const WaveReach& reach, double* heights) {
    sharesAlong(i, fixedHalf(row), columns, times, reach, ShareSink{nullptr, 0, heights});
}

void movesAlongRow(int i, const DotHalves& columns, const TorusRow& row, const LineTimes& times,
                   const WaveReach& reach, double* x, double* y) {
    sharesAlong(i, fixedHalf(row), columns, times, reach, ShareSink{nullptr, 0, nullptr, x, y});
}

void movesAlongColumn(int i, const TorusColumn& column, const DotHalves& rows, const LineTimes& times,
                      const WaveReach& reach, double* x, double* y) {
    sharesAlong(i, fixedHalf(column), rows, times, reach, ShareSink{nullptr, 0, nullptr, x, y});
}
