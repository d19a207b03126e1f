// What the caption block says, for each medium, show and subshow, in the
// long and the short wording.  Spaces at the end of a line are part of it.
#include "panel/captions.h"

namespace {

// 2 + 5 * 5 = 27. The same 2 and 5 stand as plain numbers in captionRow, so a show or subshow
// added to the table means changing this count, the order of the rows and that formula together.
// The compiler rejects a row too many, but a row too few compiles and leaves null pointers at the
// end of a medium's block, which would surface only when that caption is asked for. Both media
// share this count, so a new row is needed in each of the two blocks, at the same position.
constexpr int kRows = 27;      // shows 1 and 2, then five subshows of each of shows 3 to 7
// The position inside a row's pair: 0 for the long wording, 1 for the short one, as captionLines
// picks them. Each wording is a full cell of kCaptionLines strings, and a caption with less to say
// is filled up with " ". The filler matters: drawCaptionLines goes through all kCaptionLines
// entries without looking for an end, and a string left out of a cell would still compile, as a
// null pointer.
constexpr int kWordings = 2;   // long, short

using CaptionCell = const char* const[kCaptionLines];

// [medium: non-dispersive, dispersive][row][wording]
const CaptionCell kCaptionTable[2][kRows][kWordings] = {
    // The non-dispersive medium.
    {
        // 1/7
        {{"Show 1/7.", "Onde sur ligne.", "x(t) et y(t) sont ", "indépendants. ", " "},
         {"Show 1/7.Onde", "sur une ligne.", "x(t),y(t) ", "indépendants. ", " "}},
        // 2/7
        {{"2/7,onde de l'espace.", "Vue sur une ligne.", "Onde centrale. x(t),", "y(t) indépendants.", " "},
         {"2/7,espace.", "sur ligne.", "Centrale.x,y", "indépendants.", " "}},
        // 3.0/7
        {{"3.0/7,onde sphérique.", "Vue sur une grille.", "x(t) et y(t) sont", "indépendants.", " "},
         {"3.0/7,espace", "O.sphérique.", "x(t),y(t)", "indépendants.", " "}},
        // 3.1/7
        {{"3.1/7,onde en rotation", "avec deux pôles.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", " "},
         {"3.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}},
        // 3.2/7
        {{"3.2/7,onde dipôlaire", "pulsante.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", " "},
         {"3.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", " "}},
        // 3.3/7
        {{"3.3/7,onde en rotation", "avec quatre pôles.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", " "},
         {"3.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", " "}},
        // 3.4/7
        {{"3.4/7, onde plane.", "Vue sur une grille.", "x(t) et y(t) sont", "indépendants.", " "},
         {"3.4/7, onde", "plane .", "x(t),y(t)", "indépendants.", " "}},
        // 4.0/7
        {{"4.0/7,onde compression", "sphérique vue sur une", "grille. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"4.0/7,onde", "compression", "sphérique.", "0-b inactifs.", " "}},
        // 4.1/7
        {{"4.1/7,onde compression", "en rotation avec deux", "pôles. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"4.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}},
        // 4.2/7
        {{"4.2/7,onde compression", "dipôlaire pulsante. ", "Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"4.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", " "}},
        // 4.3/7
        {{"4.3/7,onde compression", "en rotation avec quatre", "pôles. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"4.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", " "}},
        // 4.4/7
        {{"4.4/7,onde compression", "plane.", "Toutes les touches", "sont actives.", " "},
         {"4.4/7,onde", "comp.plane.", "Toute touche", "est active.", " "}},
        // 5.0/7
        {{"5.0/7,onde sphérique", "dans l'espace.", "Vue du plan Oxy.", "Ici z(t)=x(t)+y(t)", " "},
         {"5.0/7,onde", "sphérique.", "Vue sur Oxy. ", "Ici z=x+y.", " "}},
        // 5.1/7
        {{"5.1/7,onde en rotation", "avec deux pôles.Vue", "sur Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"5.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}},
        // 5.2/7
        {{"5.2/7,onde dipôlaire", "pulsante.Vue sur", "Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"5.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", " "}},
        // 5.3/7
        {{"5.3/7,onde en rotation", "avec quatre pôles.Vue", "sur Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"5.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", " "}},
        // 5.4/7
        {{"5.4/7,onde plane.", "z(t)=x(t)+y(t).", "Toutes les touches", "sont actives.", " "},
         {"5.4/7,onde", "plane.", "Toute touche", "est active.", " "}},
        // 6.0/7
        {{"6.0/7,onde sphérique", "dans l'espace.", "Petit ecran. ", "Ici z(t)=x(t)+y(t)", " "},
         {"6.0/7,onde", "sphérique.", "Petit ecran. ", "Ici z=x+y.", " "}},
        // 6.1/7
        {{"6.1/7,onde en rotation", "avec deux pôles.Petit", "ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"6.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}},
        // 6.2/7
        {{"6.2/7,onde dipôlaire", "pulsante.Petit", "ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"6.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", " "}},
        // 6.3/7
        {{"6.3/7,onde en rotation", "avec quatre pôles.", "Petit ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"6.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", " "}},
        // 6.4/7
        {{"6.4/7,onde plane.", "Petit ecran.", "Toutes les touches", "sont actives.", " "},
         {"6.4/7,onde", "plane.", "Toute touche", "est active.", " "}},
        // 7.0/7
        {{"7.0/7,onde sphérique", "dans l'espace.", "Image en gris.", "Ici z(t)=x(t)+y(t)", " "},
         {"7.0/7,onde", "sphérique.", "Vue en gris.", "Ici z=x+y.", " "}},
        // 7.1/7
        {{"7.1/7,onde en rotation", "avec deux pôles.Image", "en gris. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"7.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", " "}},
        // 7.2/7
        {{"7.2/7,onde dipôlaire", "pulsante.Image", "en gris. Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"7.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", " "}},
        // 7.3/7
        {{"7.3/7,onde en rotation", "avec quatre pôles.", "Image en gris.Utiliser", "x,X,y,Y. 0-b inactifs.", " "},
         {"7.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", " "}},
        // 7.4/7
        {{"7.4/7,onde plane.", "Image en gris.", "Toutes les touches", "sont actives.", " "},
         {"7.4/7,onde", "plane.", "Toute touche", "est active.", " "}},
    },
    // The dispersive medium.
    {
        // 1/7
        {{"Show 1/7.", "Onde sur ligne.", "Milieu dispersif", "0-b inactifs", " "},
         {"Show 1/7.Onde", "sur une ligne.", "0-b inactifs.", "M. dispersif.", " "}},
        // 2/7
        {{"2/7,onde de l'espace.", "Vue sur une ligne.", "Onde centrale.", "Milieu dispersif.", "0-b inactifs."},
         {"2/7,espace.", "sur ligne.", "Centrale.", "0-b inactifs.", "M. dispersif."}},
        // 3.0/7
        {{"3.0/7,onde sphérique.", "Vue sur une grille.", "Milieu dispersif.", "0-b inactifs.", "Utiliser x,X,y,Y."},
         {"3.0/7,espace.", "O.sphérique.", "0-b inactifs.", "Util.x,X,y,Y. ", "M. dispersif."}},
        // 3.1/7
        {{"3.1/7,onde en rotation", "avec deux pôles.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", "Milieu dispersif."},
         {"3.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 3.2/7
        {{"3.2/7,onde dipôlaire", "pulsante.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", "Milieu dispersif."},
         {"3.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", "M. dispersif."}},
        // 3.3/7
        {{"3.3/7,onde en rotation", "avec quatre pôles.", "Ici x(t)=y(t).Utiliser", "x,X,y,Y. 0-b inactifs", "Milieu dispersif."},
         {"3.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 3.4/7
        {{"3.4/7, onde plane.", "Vue sur une grille.", "Milieu dispersif.", "0-b inactifs.", "Utiliser x,X,y,Y."},
         {"3.4/7, onde", "plane .", "0-b inactifs.", "M. dispersif.", "Util.x,X,y,Y."}},
        // 4.0/7
        {{"4.0/7,onde compression", "sphérique vue sur une", "grille. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"4.0/7,onde", "compression", "sphérique.", "0-b inactifs.", "M. dispersif."}},
        // 4.1/7
        {{"4.1/7,onde compression", "en rotation avec deux", "pôles. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"4.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 4.2/7
        {{"4.2/7,onde compression", "dipôlaire pulsante. ", "Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"4.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", "M. dispersif."}},
        // 4.3/7
        {{"4.3/7,onde compression", "en rotation avec quatre", "pôles. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"4.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 4.4/7
        {{"4.4/7,onde compression", "plane.", "0-b inactifs.", "Utiliser x,X,y,Y.", "Milieu dispersif."},
         {"4.4/7,onde", "comp.plane.", "0-b inactifs.", "Util.x,X,y,Y.", "M. dispersif."}},
        // 5.0/7
        {{"5.0/7,onde sphérique", "dans l'espace.", "Vue du plan Oxy.", "0-b inactifs.", "Milieu dispersif."},
         {"5.0/7,onde", "sphérique.", "Vue sur Oxy. ", "0-b inactifs.", "M. dispersif."}},
        // 5.1/7
        {{"5.1/7,onde en rotation", "avec deux pôles.Vue", "sur Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"5.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 5.2/7
        {{"5.2/7,onde dipôlaire", "pulsante.Vue sur", "Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"5.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", "M. dispersif."}},
        // 5.3/7
        {{"5.3/7,onde en rotation", "avec quatre pôles.Vue", "sur Oxy. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"5.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 5.4/7
        {{"5.4/7,onde plane.", "0-b inactifs.", "Utiliser x,X,y,Y.", "Milieu dispersif.", " "},
         {"5.4/7,onde", "plane.", "0-b inactifs.", "Util.x,X,y,Y.", "M. dispersif."}},
        // 6.0/7
        {{"6.0/7,onde sphérique", "dans l'espace.", "Petit ecran. ", "0-b inactifs.", "Milieu dispersif."},
         {"6.0/7,onde", "sphérique.", "Petit ecran. ", "0-b inactifs.", "M. dispersif."}},
        // 6.1/7
        {{"6.1/7,onde en rotation", "avec deux pôles.Petit", "ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"6.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 6.2/7
        {{"6.2/7,onde dipôlaire", "pulsante.Petit", "ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"6.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", "M. dispersif."}},
        // 6.3/7
        {{"6.3/7,onde en rotation", "avec quatre pôles.", "Petit ecran. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"6.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 6.4/7
        {{"6.4/7,onde plane.", "Petit ecran.", "0-b inactifs.", "Milieu dispersif.", "Utiliser x,X,y,Y."},
         {"6.4/7,onde", "plane.", "0-b inactifs.", "Util.x,X,y,Y.", "M. dispersif."}},
        // 7.0/7
        {{"7.0/7,onde sphérique", "dans l'espace.", "Image en gris.", "0-b inactifs.", "Milieu dispersif."},
         {"7.0/7,onde", "sphérique.", "Vue en gris.", "0-b inactifs.", "M. dispersif."}},
        // 7.1/7
        {{"7.1/7,onde en rotation", "avec deux pôles.Image", "en gris. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"7.1/7,onde", "tournante", "2 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 7.2/7
        {{"7.2/7,onde dipôlaire", "pulsante.Image", "en gris. Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"7.2/7,onde", "dipôlaire", "pulsante.", "0-b inactifs.", "M. dispersif."}},
        // 7.3/7
        {{"7.3/7,onde en rotation", "avec quatre pôles.", "Image en gris.Utiliser", "x,X,y,Y. 0-b inactifs.", "Milieu dispersif."},
         {"7.3/7,onde", "tournante", "4 pôles.", "0-b inactifs.", "M. dispersif."}},
        // 7.4/7
        {{"7.4/7,onde plane.", "Image en gris.", "0-b inactifs.", "Utiliser x,X,y,Y.", "Milieu dispersif."},
         {"7.4/7,onde", "plane.", "0-b inactifs.", "Util.x,X,y,Y.", "M. dispersif."}},
    },
};

// One row for each line show, then five for each space show.
int captionRow(Show show, int subshow, int planeWaveOn) {
    // The index serves as the row unchanged, so the line shows must have indexes 0 and 1 to reach
    // the rows 1/7 and 2/7 at the head of each block. Subshow and plane wave are ignored here:
    // these shows have a single caption per medium and wording, whatever values the two still hold
    // from a space show.
    if (isLineShow(show)) return showIndex(show);
    // Counting from Show::Grid makes its five rows start at 2, right after the line shows, and
    // relies on the space shows having consecutive indexes in the table's order. The plane wave
    // takes the fifth row whatever the subshow is, so the subshow may keep its value while the
    // plane wave is on. For the show after Grid, subshow 2 gives 2 + 1 * 5 + 2 = 9, the row 4.2/7;
    // the plane wave of the fourth show after Grid gives 2 + 4 * 5 + 4 = 26, the last row. Nothing
    // checks the range: subshow 5 of Grid would give 7, the row 4.0/7 of the next show.
    return 2 + (showIndex(show) - showIndex(Show::Grid)) * 5 + (planeWaveOn ? 4 : subshow);
}

}  // namespace

// Turns the state into three table indexes and hands back a pointer into the constant table, so
// nothing is allocated, the caller frees nothing and the pointer stays valid for the whole run. It
// leads to exactly kCaptionLines strings with no null pointer after them, so a caller must count,
// as drawCaptionLines does. The strings come back as written in the table; that caller passes each
// one through tr before drawing it. The function reads no shared state, so the caption follows a
// change only when the caller asks again with the new values.
const char* const* captionLines(Show show, int subshow, int planeWaveOn, int dispersiveOn, CaptionWording wording) {
    // The flag is an int, and any non-zero value has to select the second block; used directly as
    // an index, a 2 would reach past the table's two media.
    const int medium = dispersiveOn ? 1 : 0;
    // Named case by case instead of casting the enum, so the choice does not hang on the order in
    // which CaptionWording lists its values. It does hang on the order within each row of the
    // table, long before short.
    const int variant = wording == CaptionWording::Long ? 0 : 1;
    // The indexes must come in the order of the table's dimensions: medium, row, wording. With the
    // dispersive medium, the show after Grid, subshow 2, no plane wave and the short wording this
    // is [1][9][1], the cell that begins "4.2/7,onde" and ends "M. dispersif.". The cell is an
    // array of pointers and decays to the address of its first one, which is why the length is not
    // part of the returned type.
    return kCaptionTable[medium][captionRow(show, subshow, planeWaveOn)][variant];
}
