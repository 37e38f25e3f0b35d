/*
 * Builds the SVG text of the treasure, app icon, crest and banner pictures from constant pieces. A
 * function here starts an Svg of fixed size, adds templates with marks such as $ground, and then
 * fills the marks through set. Since set changes only text that is already there, a piece has to
 * be added before its marks are filled. Drawings refer to the gradients "gold" and "light" by id,
 * so a picture that uses either one must add Gold too. No pixels exist until the caller asks the
 * returned Svg for its PNG.
 */
#include "standin/web/Pictures.h"

namespace standin {
namespace {

/// A drawing and the colour behind it.
struct Motif {
  // Replaces $ground in Tile, so it must be a colour that SVG understands.
  const char* ground;
  // Drawn over the tile in its box of 100 x 100 units, and free to use url(#gold) because
  // tilePicture adds the gradients first.
  const char* shapes;
};

// Defines paints only and shows nothing by itself. The second gradient fades from 45 percent white
// to fully clear at its rim, so the circle filled with it leaves no visible edge.
constexpr const char* Gold = R"(<linearGradient id="gold" x2=".3" y2="1">
<stop stop-color="#fff2b0"/><stop offset=".5" stop-color="#ffcc3d"/><stop offset="1" stop-color="#d98a12"/></linearGradient>
<radialGradient id="light"><stop stop-color="#fff" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
</radialGradient>)";
// The longer raw string delimiter is needed because url(#light)" contains the two characters that
// would end a plain one.
constexpr const char* Tile = R"svg(<rect width="100" height="100" rx="$corner" fill="$ground"/>
<circle cx="50" cy="48" r="48" fill="url(#light)"/>)svg";

// Row 0 doubles as the trophy on the banner, so changing the order changes the banner too. A
// missing row would still compile and leave null pointers behind. Strokes of no length, such as
// M22 35v0, show up as dots only because toPng sets round line caps for the whole picture.
constexpr Motif Treasures[TreasureCount] = {
    {"#8c1519",
     R"svg(<path d="M34 31H24Q24 48 39 50M66 31H76Q76 48 61 50" fill="none" stroke="#f2b52e" stroke-width="4"/>
<path d="M32 24H68Q69 54 54 58V67H62V73H38V67H46V58Q31 54 32 24" fill="url(#gold)"/>
<rect x="34" y="72" width="32" height="7" rx="2" fill="#4a2415"/><path d="M39 30Q39 42 43 48" fill="none" stroke="#fffa" stroke-width="2.5"/>)svg"},
    {"#173f7a",
     R"(<path d="M35 29H65L78 45 50 78 22 45Z" fill="#7fdcff"/><path d="M35 29 40 45H22ZM65 29 60 45H78ZM40 45H60L50 78Z" fill="#b9efff"/>
<path d="M50 29 60 45H40Z" fill="#effcff"/><path d="M60 45H78L50 78Z" fill="#43b4ea"/>)"},
    {"#4b2480", R"svg(<path d="M28 68 22 36 38 49 50 27 62 49 78 36 72 68Z" fill="url(#gold)"/>
<path d="M22 35v0M50 26v0M78 35v0" stroke="#fff2b0" stroke-width="7"/><path d="M29 70H71" stroke="#ffcc3d" stroke-width="6"/>
<path d="M50 50 55 57 50 64 45 57Z" fill="#d62839"/><path d="M36 60v0M64 60v0" stroke="#1fa383" stroke-width="5"/>)svg"},
    {"#14664d", R"svg(<rect x="31" y="21" width="38" height="58" rx="4" fill="#d9262f"/>
<path d="M31 25Q31 21 35 21H65Q69 21 69 25V36L50 47 31 36Z" fill="#ad161f"/><circle cx="50" cy="47" r="10" fill="url(#gold)"/>
<rect x="47" y="44" width="6" height="6" fill="#ad161f"/><path d="M39 67H61M43 72H57" stroke="#ffcc3d" stroke-width="1.5"/>)svg"},
    {"#20264d", R"(<path d="M50 14V26M46 72V84M50 72V87M54 72V84" stroke="#ffcc3d" stroke-width="1.8"/>
<ellipse cx="50" cy="48" rx="25" ry="20" fill="#e8392f"/><g fill="none" stroke="#ffc46b"><ellipse cx="50" cy="48" rx="16" ry="20"/>
<ellipse cx="50" cy="48" rx="6" ry="20"/></g><path d="M42 28H58M42 68H58" stroke="#ffcc3d" stroke-width="6"/>)"},
};

constexpr Motif AppIcons[AppIconCount] = {
    {"#2f9e74", R"(<path d="M50 74Q16 74 14 44Q38 44 50 74Q62 44 86 44Q84 74 50 74" fill="#f58fb4"/>
<path d="M50 74Q24 60 29 29Q50 40 50 74Q50 40 71 29Q76 60 50 74" fill="#fbb8d0"/><path d="M50 74Q28 46 50 19Q72 46 50 74" fill="#ffe3ec"/>)"},
    {"#1f86cf",
     R"(<path d="M58 52 87 32Q80 52 87 72ZM34 36Q46 18 58 40Z" fill="#f2701d"/><ellipse cx="42" cy="53" rx="27" ry="20" fill="#ffa62b"/>
<circle cx="30" cy="48" r="6" fill="#fff"/><circle cx="29" cy="48" r="3" fill="#222"/><path d="M46 50Q58 56 46 63Z" fill="#f2701d"/>)"},
    {"#6b56c9", R"(<path d="M40 68Q42 86 28 80T14 88" fill="none" stroke="#fff" stroke-width="2.5"/>
<path d="M70 14 78 50 40 68 36 26Z" fill="#ffd447"/><path d="M70 14 57 38 78 50ZM40 68 57 38 36 26Z" fill="#f0483e"/>)"},
};

// Within the 14 crests no colour repeats, which alone keeps them distinct. The shorter lists below
// repeat at their own pace.
constexpr const char* CrestColours[CrestCount] = {"#d1343c", "#1f5fb0", "#1d7a46", "#9a5a23", "#e07a1f",
                                                  "#56657a", "#4c9a2a", "#7a3fa8", "#a81d4d", "#22306b",
                                                  "#1693b5", "#c99512", "#14867d", "#e04a22"};
constexpr const char* CrestOutlines[] = {"M50 5 88 16V48Q88 80 50 96Q12 80 12 48V16Z",
                                         "M50 6A44 44 0 0 1 50 94A44 44 0 0 1 50 6Z", "M14 8H86V66L50 95 14 66Z"};
// These patterns run across the whole box and ignore the outline; Crest clips them to it.
constexpr const char* CrestFields[] = {"M26 0h16v100H26zM58 0h16v100H58z", "M50 0h50v100H50z",
                                       "M0 0h22L100 78v22H78L0 22z", "M0 22h100v16H0zM0 56h100v16H0z"};
// Seven charges against fourteen colours tie the two together: colours 0 and 7 both carry charge
// 0.
constexpr const char* CrestCharges[] = {
    "M50 24 57 41 75 42 61 54 66 72 50 62 34 72 39 54 25 42 43 41Z",
    "M26 44Q38 28 50 40T74 36V47Q62 61 50 50T26 55ZM26 62Q38 47 50 58T74 54V63Q62 77 50 67T26 71Z",
    "M50 22 66 44H59L72 63H54V74H46V63H28L41 44H34Z",
    "M50 24Q74 50 66 64Q60 74 50 74T34 64Q26 50 50 24",
    "M56 22 31 53H47L42 77 69 43H53Z",
    "M24 66 43 30 54 50 61 40 76 66Z",
    "M58 26A24 24 0 1 0 73 58A19 19 0 0 1 58 26",
};
// The outline serves three times: as clip, as filled ground and as border. The border is 5 units
// wide and centred on the outline, so an outline must stay at least 2.5 units inside the box to
// avoid being cut.
constexpr const char* Crest =
    R"svg(<clipPath id="shape"><path d="$outline"/></clipPath><path d="$outline" fill="$colour"/>
<path d="$field" fill="#0003" clip-path="url(#shape)"/><path d="$outline" fill="none" stroke="#ffe08a" stroke-width="5"/>
<path d="$charge" fill="#fff"/>)svg";

// The group's shift moves the middle of the trophy's box from 50, 50 to 43, 45, the centre of the
// glow. The frame is inset by half its stroke: 1.5 + 227 + 1.5 gives exactly the 230 units of
// width that bannerPicture asks for.
constexpr const char* Banner = R"svg(<linearGradient id="silk" x2="0" y2="1">
<stop stop-color="#1c8563"/><stop offset="1" stop-color="#0b3d2f"/></linearGradient>
<rect x="1.5" y="1.5" width="227" height="89" rx="12" fill="url(#silk)" stroke="url(#gold)" stroke-width="3"/>
<circle cx="43" cy="45" r="40" fill="url(#light)"/><g transform="translate(-7 -5)">$trophy</g>
<g font-family="Roboto Condensed, Roboto, sans-serif" font-weight="bold" text-anchor="middle">
<text x="149" y="33" font-size="21" fill="url(#gold)">GIẢI TIẾN LÊN</text>
<text x="149" y="52" font-size="13" fill="#fff">Thưởng 5.000.000 chip</text>
<rect x="109" y="61" width="80" height="20" rx="10" fill="url(#gold)"/>
<text x="149" y="75.5" font-size="13" fill="#5f0402">Xem ngay</text></g>)svg";

// Pieces are painted in the order they are added, so the tile has to precede the shapes. At scale
// 2 the result is 200 x 200 pixels.
Svg tilePicture(const Motif& motif, const char* corner) {
  return Svg(100, 100, 2).add(Gold).add(Tile).add(motif.shapes).set("ground", motif.ground).set("corner", corner);
}

}  // namespace

// The number is used as an index without a check, so the caller keeps it below TreasureCount.
Svg treasurePicture(int number) { return tilePicture(Treasures[number], "0"); }

Svg appIconPicture(int number) { return tilePicture(AppIcons[number], "22"); }

// Number 5, for example, takes outline 5 % 3 = 2, colour 5, field 5 % 4 = 1 and charge 5. A
// negative number would index before the lists. Gold is left out because no piece of a crest
// refers to a gradient.
Svg crestPicture(int number) {
  Svg picture(100, 100, 1);
  picture.add(Crest).set("outline", nth(CrestOutlines, number)).set("colour", nth(CrestColours, number));
  return picture.set("field", nth(CrestFields, number)).set("charge", nth(CrestCharges, number));
}

// Gold serves both the banner's own frame and the trophy put into it. At scale 3 the picture is
// 690 x 276 pixels.
Svg bannerPicture() { return Svg(230, 92, 3).add(Gold).add(Banner).set("trophy", Treasures[0].shapes); }

}  // namespace standin
