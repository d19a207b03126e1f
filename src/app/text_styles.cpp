// The text styles of the screen, rebuilt after every mode set.
#include "state/state.h"

namespace {

// Fills sim.styles with font, colours, direction and alignment for each kind of text, through one
// helper whose defaults give left-to-right text anchored at its top left. The colours are copied
// from sim.colours and sim.background, so the palette has to be allocated first, as setupScreen
// does.
gfx::TextStyle style(const gfx::Font* font, gfx::Colour foreground, gfx::Colour background,
                     gfx::Direction direction = gfx::Direction::Right, gfx::HAlign h = gfx::HAlign::Left,
                     gfx::VAlign v = gfx::VAlign::Top) {
    return gfx::TextStyle{font, foreground, background, direction, h, v};
}

}  // namespace

void setupTextStyles() {
    const NamedColours& c = sim.colours;
    TextStyles& s = sim.styles;
    const gfx::Colour bg = sim.background;
    const gfx::Direction up = gfx::Direction::Up;
    s.mainText = style(gfx::font8x16(), c.grey, c.veryDarkBlue);
    s.promptText = style(gfx::font24x48(), c.red, c.black);
    s.setupMessageText = style(gfx::font8x16(), c.yellow, gfx::kNoColour);
    s.captionText = style(gfx::font8x8(), c.grey, c.veryDarkBlue);
    s.waveButtonText = style(gfx::font8x16(), c.grey, c.darkGreen);
    s.captionPanelText = style(gfx::font8x8(), c.grey, c.darkGreen);
    s.sideText = style(gfx::font8x8(), c.grey, c.veryDarkBlue);
    s.smallText = style(gfx::font6x8(), c.grey, c.veryDarkBlue);
    // From here on the styles take the show's background. The same six are listed in
    // setBackgroundOfFollowingStyles, which recolours them when the background changes; a style
    // added here with bg needs an entry there too.
    s.lineLabelText = style(gfx::font8x8(), c.brown, bg, up, gfx::HAlign::Left, gfx::VAlign::Bottom);
    s.systemLabelText = style(gfx::font8x8(), c.grey, bg, up);
    s.clockTexts[0] = style(gfx::font8x8(), c.brown, bg, gfx::Direction::Right, gfx::HAlign::Left, gfx::VAlign::Centre);
    s.clockTexts[1] = style(gfx::font8x8(), c.brown, bg, up, gfx::HAlign::Centre, gfx::VAlign::Bottom);
    s.coordTexts[0] = style(gfx::font8x8(), c.grey, bg, gfx::Direction::Right, gfx::HAlign::Right, gfx::VAlign::Centre);
    s.coordTexts[1] = style(gfx::font8x8(), c.grey, bg, up, gfx::HAlign::Centre, gfx::VAlign::Top);
}
