// The direction window right of the panel on the wide screens: the kind of
// wave with a plot of its profile, and for each system the directions of
// its acceleration, of its velocity on the grid (red) and of the grid's
// velocity reversed (grey-white), with their angles printed below.
#include <cmath>
#include <cstdio>
#include <string>

#include "gfx/gfx.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/views.h"
#include "state/math_constants.h"
#include "state/number_text.h"
#include "state/pixel_math.h"
#include "state/translation.h"

namespace {

// Draws the direction window in two stages: the picture is composed in the off-screen image
// sim.directionWindow and copied to the screen, then the angles are printed straight onto the
// screen below it. The drawing reads the state through this const reference and changes none of
// it. scaleOf turns the window's place into a WindowScale, which the drawing functions use to
// convert wave units to pixels. The line shows stop after the profile plot, while the space shows
// add the wave's direction and the lines of each system.
const SimState& sim = viewedState();

constexpr int kFirstDispersive = 40;   // cos(k·u + φ0); 41 is the sine
constexpr int kWaveDirectionGrey = 200;
constexpr int kGridVelocityGrey = 170;
constexpr double kPlotStep = 0.025;    // units between two dots of the profile
// Indexed by sim.subshow, so the order must follow the subshows 0 to 3.
const char* const kCentralTitles[4] = {catalogued("Norm. central wave"), catalogued("Rot1. central wave"),
                                       catalogued("Dip. central wave"), catalogued("Rot2. central wave")};

// The window's scales: a unit is width/15 pixels across and height/8
// pixels of displacement; the axis is halfway down.
struct WindowScale {
    double width, height;
    double axisRow;
    double pxPerUnit;
    double pxPerDisplacement;
};

// A window 300 by 160 pixels gets its axis at row 80, 20 pixels to a unit across and 20 to a unit
// of displacement.
WindowScale scaleOf(const WindowPlace& p) {
    const double w = p.width, h = p.height;
    return {w, h, h / 2, w / 15, h / 8};
}

int systemsShown() { return sim.thirdSystemOn ? 3 : 2; }
// A coordinate to a whole pixel, toward zero.
int toPixel(double v) { return static_cast<int>(v); }
// Rows count downward, so a positive displacement is subtracted: with the axis at 80 and 20 pixels
// to a unit, a displacement of 2 lands on row 40.
int rowOf(const WindowScale& s, double displacement) { return toPixel(s.axisRow - displacement * s.pxPerDisplacement); }


// Takes the style by value, so the shared styles in sim keep their own colour.
gfx::TextStyle styleIn(gfx::TextStyle style, gfx::Colour foreground) {
    style.foreground = foreground;
    return style;
}


void drawRightAligned(const std::string& utf8, int right, int y, const gfx::TextStyle& style) {
    // Converted before measuring, because the degree sign is two bytes in UTF-8 but one in code
    // page 437, and both the width and the length count bytes.
    const std::string text = gfx::toCodePage437(utf8.c_str());
    const int length = static_cast<int>(text.size());
    gfx::drawString(text.data(), length, right - gfx::stringWidth(style.font, text.data(), length), y, style);
}

std::string formattedInt(const char* format, int value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double degrees(double radians) { return radians * 180 / kPi; }

// ---- inside the window

const char* title() {
    // Tested first, as the plane wave overrides the subshow, whose number stays set meanwhile.
    if (sim.planeWaveOn) return tr("Plane wave");
    if (sim.show == Show::String) return tr("Line wave");
    if (sim.show == Show::LineCentral) return tr("Cental w. on line");
    return tr(kCentralTitles[sim.subshow]);
}

// The systems' tags along the bottom, or the automatic show's notice.
void drawSystemTags(const WindowScale& s) {
    const gfx::TextStyle base = {sim.styles.smallText.font, sim.colours.grey, sim.colours.darkGreen,
                                 gfx::Direction::Right, gfx::HAlign::Left, gfx::VAlign::Top};
    const int y = toPixel(s.height) - 10;
    if (sim.demoRunning) {
        gfx::drawText(tr("Automatic show"), 5, y, styleIn(base, sim.colours.red));
        return;
    }
    if (!isSpaceShow(sim)) return;
    const int cw = gfx::fontWidth(base.font);
    for (int i = 0; i < systemsShown(); ++i) {
        const std::string tag = formattedInt("S%d", i);
        const int width = gfx::stringWidth(base.font, tag.data(), static_cast<int>(tag.size()));
        // The tag's width is taken off so that it ends at a fixed column near its system's quarter
        // of the window. With cw 8, a window 300 wide and a tag of 16 pixels, S0 starts at 32 + 75
        // - 4 - 16 = 87.
        const double x = (i + 4) * cw + (i + 1) * s.width / 4 - cw / 2 - width;
        gfx::drawText(tag, toPixel(x), y, styleIn(base, sim.systems[i].colour));
    }
}

// What j and J turn now.
void drawHint() {
    if (!isSpaceShow(sim)) return;
    const gfx::TextStyle& style = sim.styles.captionPanelText;
    // A negative number means no system is selected; the return below keeps it from being used as
    // an index into sim.systems.
    if (sim.selectedSystem < 0) {
        if (sim.planeWaveOn)
            gfx::drawText(tr("j,J,angle pl.W."), 5, 10, style);
        else if (sim.subshow == 2)
            gfx::drawText(tr("j,J,angle dip.W."), 5, 10, style);
        return;
    }
    if (!turnsCrossOrGreyAxes(sim)) {
        // drawText gives back the column where its text ends, so the coloured tag follows whatever
        // the length of the translation.
        const int x = gfx::drawText(tr("j,J,angle dv/dt "), 5, 10, style);
        const int t = sim.selectedSystem;
        gfx::drawText(formattedInt("S%d", t), x, 10, styleIn(style, sim.systems[t].colour));
    } else if (sim.turnGreyAxes) {
        gfx::drawText(tr("j,J,angle grey ox"), 5, 10, style);
    } else {
        const int x = gfx::drawText(tr("j,J,angle of "), 5, 10, style);
        gfx::drawText(tr("or +"), x, 10, styleIn(style, sim.colours.redOrange));
    }
}

void drawAxes(const WindowScale& s) {
    gfx::hLine(3, toPixel(s.width) - 3, toPixel(s.axisRow), sim.colours.grey);
    gfx::vLine(3, 3, toPixel(s.height) - 3, sim.colours.grey);
}

// The profile and its second component against -s; the sum (the height of
// the plane views) in shows 4-7, the curve with its horizontal component
// in shows 1-3.
void plotProfileWave(const WindowScale& s) {
    const NamedColours& c = sim.colours;
    int first = sim.currentWave, second = sim.pairProfile[sim.currentWave];
    // The plane wave has amplitudes of its own, drawn three times as high as their value.
    double a1 = sim.planeWaveOn ? 3 * sim.planeAmplitudeY : sim.amplitudeY;
    double a2 = sim.planeWaveOn ? 3 * sim.planeAmplitudeX : sim.amplitudeX;
    // The dispersive waves replace the chosen profile with the cosine; only Show::Grid pairs it
    // with the sine, the others have no second component.
    if (sim.dispersiveOn) {
        first = kFirstDispersive;
        second = sim.show == Show::Grid ? kFirstDispersive + 1 : kZeroProfile;
        if (sim.show == Show::LineCentral || (isSpaceShow(sim) && !sim.planeWaveOn)) {
            a1 *= sim.waveNumber;
            a2 *= sim.waveNumber;
        }
    }
    const bool twoComponents = second != kZeroProfile;
    const double span = (s.width - 3) / s.pxPerUnit;
    // At 20 pixels to a unit the dots lie half a pixel apart, so neighbouring ones share columns
    // and the curve has no gaps along the axis.
    for (int n = 0; n * kPlotStep < span; ++n) {
        const double u = n * kPlotStep;
        const int x = 3 + toPixel(u * s.pxPerUnit);
        // The profile is taken at -u, so what lies to the right in the plot is the part of the
        // wave at negative phase.
        const double y1 = a1 * evaluateProfile(first, sim.profileWave, -u);
        const double y2 = a2 * evaluateProfile(second, sim.profileWave, -u);
        gfx::plot(x, rowOf(s, y1), twoComponents ? c.darkBlue : c.grey);
        if (twoComponents) gfx::plot(x, rowOf(s, y2), c.brown);
        // Relies on the order of the Show values. For the earlier shows the second component moves
        // the dot sideways instead of adding to its height: u = 2 with y2 = 0.5 is plotted at 2.5
        // units, at the height of y1.
        if (sim.show >= Show::Compression)
            gfx::plot(x, rowOf(s, y1 + y2), c.grey);
        else if (twoComponents)
            gfx::plot(3 + toPixel(s.pxPerUnit * (u + y2)), rowOf(s, y1), c.grey);
    }
}

// The radial profile of the analytic central waves.
void plotAnalyticWave(const WindowScale& s) {
    const double k = sim.waveNumber, a = sim.waveAmplitude;
    const double span = (s.width - 3) / s.pxPerUnit;
    // Starts at 0.05 because the formula divides by u; near the centre the curve itself falls to
    // zero, about 3 * a * k * k * k * u / 3.
    for (int n = 0; 0.05 + n * kPlotStep < span; ++n) {
        const double u = 0.05 + n * kPlotStep;
        const double y = 3 * (std::sin(k * u) / u - k * std::cos(k * u)) / u * a;
        gfx::plot(3 + toPixel(u * s.pxPerUnit), rowOf(s, y), sim.colours.grey);
    }
}

// The plane wave's or the dipole's direction, 3 units long.
void drawWaveDirection(const WindowScale& s) {
    double cosine, sine;
    if (sim.planeWaveOn) {
        cosine = sim.planeCos;
        sine = sim.planeSin;
    } else if (sim.subshow == 2) {
        cosine = sim.dipoleCos;
        sine = sim.dipoleSin;
    } else {
        // The other subshows have no preferred direction, so nothing is drawn.
        return;
    }
    const double r = 3 * s.pxPerUnit;
    // The sine is subtracted because rows grow downward, which makes positive angles turn
    // anticlockwise on the screen.
    gfx::line(4, toPixel(s.axisRow), 4 + toPixel(r * cosine), toPixel(s.axisRow - r * sine),
              sim.greyPalette[kWaveDirectionGrey]);
}

// From each system's base point, 3 units for the speed c: its acceleration
// in its colour, the grid's velocity reversed in grey-white, its velocity in red.
void drawDirectionLines(const WindowScale& s) {
    const double r = 3 * s.pxPerUnit, c = sim.waveSpeed;
    const int h8 = toPixel(s.height / 8);
    for (int i = 0; i < systemsShown(); ++i) {
        const WaveSystem& w = sim.systems[i];
        // System 1 sits an eighth of the height above the axis, systems 0 and 2 as far below. In a
        // window 300 by 160 the base points are (75, 100), (150, 60) and (225, 100).
        const int offset = i == 1 ? -h8 : h8;
        const int x0 = toPixel((i + 1) * s.width / 4), y0 = toPixel(s.axisRow) + offset;
        auto lineTo = [&](double dx, double dy, gfx::Colour colour) {
            gfx::line(x0, y0, x0 + toPixel(r * dx), toPixel(s.axisRow - r * dy) + offset, colour);
        };
        // Cosine and sine give this line a fixed length, so it tells the direction of the
        // acceleration but not its size. The two velocities are divided by c and do show their
        // size: half of c gives 1.5 units. Red is drawn last and stays on top where lines
        // coincide.
        lineTo(std::cos(w.plane.accelAngle), std::sin(w.plane.accelAngle), w.colour);
        lineTo(w.plane.gridVelX / c, w.plane.gridVelY / c, sim.greyPalette[kGridVelocityGrey]);
        lineTo(w.plane.velX / c, w.plane.velY / c, sim.colours.red);
    }
}

void composeWindow(const WindowScale& s) {
    // From here the drawing goes to the off-screen image; drawAngleReadouts sets the context back
    // to the screen.
    gfx::setContext(sim.directionWindow);
    gfx::clearContext(sim.colours.darkGreen);
    gfx::box(0, 0, toPixel(s.width) - 1, toPixel(s.height) - 1, sim.colours.greyBrown);
    gfx::drawText(title(), 5, 2, sim.styles.captionPanelText);
    drawSystemTags(s);
    drawHint();
    drawAxes(s);
    if (isAnalyticCentralWave(sim))
        plotAnalyticWave(s);
    else
        plotProfileWave(s);
    if (!isSpaceShow(sim)) return;
    drawWaveDirection(s);
    drawDirectionLines(s);
}

// ---- under the window, on the screen

void drawWaveAngle(int x, int y) {
    // Same grey as the direction line in the window, so the number can be matched to it.
    const gfx::TextStyle style = styleIn(sim.styles.smallText, sim.greyPalette[kWaveDirectionGrey]);
    // The plane wave's angle is held in radians and converted; the dipole's is already in degrees
    // and only loses its fraction.
    if (sim.planeWaveOn)
        gfx::drawText(formattedInt("%d°", static_cast<int>(pixelDisplacement(degrees(sim.planeWaveAngle)))), x, y, style);
    else if (sim.subshow == 2)
        gfx::drawText(formattedInt("%d°", static_cast<int>(std::trunc(sim.dipoleAngleDeg))), x, y, style);
}

void drawAxesAngle(int x, int y) {
    const gfx::TextStyle& style = sim.styles.smallText;
    if (sim.turnGreyAxes)
        gfx::drawText(printedNumber(tr("%.1f° agl grey ox/Si"), degrees(sim.greyAxesAngle)), x, y, style);
    else
        gfx::drawText(printedNumber(tr("%.1f° agl or/Si"), degrees(sim.crossAngle)), x, y, styleIn(style, sim.colours.redOrange));
}

void drawAngleReadouts(const WindowPlace& p) {
    const int sideHeight = gfx::fontHeight(sim.styles.sideText.font);
    // Four lines of text fit the cleared strip: with a side font 14 high, lh is 16 and the strip 4
    // * 14 + 8 = 64. The spacing comes from the side font although the numbers are set in the
    // small one.
    const int x0 = p.x, y0 = p.y + p.height, lh = sideHeight + 2;
    gfx::setContext(gfx::screen());
    gfx::setClipBox(x0, y0, x0 + p.width - 1, y0 + 4 * sideHeight + 8 - 1);
    gfx::clearClipBox(sim.colours.veryDarkBlue);
    // Lifted again so that the clip box does not cut off later drawing on the screen.
    gfx::resetClipBox();
    drawWaveAngle(x0, y0);
    if (!isSpaceShow(sim)) return;
    const gfx::TextStyle& style = sim.styles.smallText;
    const int cw = gfx::fontWidth(style.font);
    for (int i = 0; i < systemsShown(); ++i) {
        const WaveSystem& w = sim.systems[i];
        // One shared right edge per system keeps its three angles aligned under each other while
        // their number of digits changes.
        const int right = toPixel(x0 + (i + 1) * p.width / 4.0 + (5 + i) * cw);
        drawRightAligned(printedNumber("%.1f°", degrees(w.plane.accelAngle)), right, y0, styleIn(style, w.colour));
        drawRightAligned(printedNumber("%.1f°", degrees(w.plane.gridVelocityAngle)), right, y0 + lh,
                         styleIn(style, sim.greyPalette[kGridVelocityGrey]));
        drawRightAligned(printedNumber("%.1f°", degrees(w.plane.velocityAngle)), right, y0 + 2 * lh,
                         styleIn(style, sim.colours.red));
    }
    // Fourth and last line of the strip, below the three angles of each system.
    if (sim.axesShown) drawAxesAngle(x0, y0 + 3 * lh);
}

}  // namespace

void drawDirectionWindow(int mode) {
    // createDirectionWindow makes the image only for the wide screens, so a narrow one must leave
    // before it is used.
    if (!isWideScreen(mode) || sim.setupRunning) return;
    // The image was created from this same place, so the sizes agree as long as it is made anew
    // whenever the layout changes.
    const WindowPlace p = directionWindowPlace();
    composeWindow(scaleOf(p));
    gfx::blockCopy(gfx::screen(), p.x, p.y, sim.directionWindow, 0, 0, p.width - 1, p.height - 1);
    drawAngleReadouts(p);
}
