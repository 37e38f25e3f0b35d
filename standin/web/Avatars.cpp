/*
 * Composes a portrait as SVG from a number alone, so a number gives the same face each time. The
 * tables hold drawing fragments and colours, and the fragments name their colours as $skin, $hair,
 * $cloth and so on. avatarPicture() picks from the tables, adds the fragments from back to front
 * and then sets the colours under those names. Reordering a table, or changing its length, gives
 * existing numbers another look.
 */
#include "standin/web/Pictures.h"

namespace standin {
namespace {

// The light tone fills the face or the middle of the backdrop, the dark one the ears, neck or
// outer edge.
struct Shaded {
  const char* light;
  const char* dark;
};

/// What lies behind the head and what lies over the forehead.
struct Hairstyle {
  const char* back;
  const char* front;
};

constexpr Shaded Skins[] = {{"#fbd9b9", "#eab992"},
                            {"#f3c49b", "#dda577"},
                            {"#fde3cc", "#efc3a1"},
                            {"#e2ab7c", "#c78c5c"},
                            {"#f7cfa9", "#e3ae82"}};
constexpr Shaded Backdrops[] = {{"#a5e3f5", "#4aa8d8"}, {"#ffe6a1", "#f4b23e"}, {"#c2ecc0", "#5fba7d"},
                                {"#ffd3de", "#f08aa8"}, {"#dcd0fa", "#9680dd"}, {"#ffd5b3", "#f28f5a"},
                                {"#b8f0e6", "#43b5ad"}};
constexpr const char* HairColours[] = {"#221b1d", "#4a2c20", "#2b2733", "#6f3f22", "#33221c", "#8a4a2b", "#1d2029"};
constexpr const char* Cloths[] = {"#c62f3a", "#27508f", "#1f7f66", "#f5f1e8", "#6c3d9e", "#e07a1f",
                                  "#30343f", "#d8467f", "#157f9e", "#7a4a2c", "#e3b322"};

constexpr const char* ConicalHat = R"(<path d="M31 46Q32 30 50 30T69 46Q60 41 50 36Q41 42 31 46" fill="$hair"/>
<path d="M50 7 86 35Q50 42 14 35Z" fill="#efd391" stroke="#c29b4d"/>
<path d="M41 14Q50 16 59 14M32 21Q50 25 68 21M23 28Q50 34 77 28" fill="none" stroke="#d3b067" stroke-width=".8"/>)";
// Reaches down to 84, past the top of the shoulders at 72; Body is painted over it and leaves it
// showing beside the neck.
constexpr const char* LongHair = R"(<path d="M27 46C25 11 75 11 73 46L77 84H23Z" fill="$hair"/>)";

// Headwear takes $cloth, so a cap or hatband matches the clothes.
constexpr Hairstyle MensHair[] = {
    {"", R"(<path d="M30 48C23 27 35 16 50 17C66 14 77 28 70 48L66 35Q52 39 40 31Q34 37 30 48" fill="$hair"/>)"},
    {"", R"(<path d="M30 48 27 29 32 29 32 19 39 22 44 13 50 19 58 13 61 21 69 19 68 28 73 30 70 48 66 35Q50 30 34 35Z"
 fill="$hair"/>)"},
    {"", R"(<path d="M30 36H70V48L66 39H34L30 48Z" fill="$hair"/><path d="M29 36C28 11 72 11 71 36Z" fill="$cloth"/>
<path d="M27 37Q50 27 73 37Q76 42 68 40Q50 35 32 40Q24 42 27 37" fill="$cloth" stroke="#0005"/>
<circle cx="50" cy="25" r="3" fill="#ffd75e"/>)"},
    {"",
     R"(<path d="M30 49C21 10 79 10 70 49Q68 40 63 37L61 40 56 35 53 39 47 35 43 39 39 35Q32 39 30 49" fill="$hair"/>)"},
    {"", R"(<path d="M30 48C24 32 30 22 38 21C44 9 70 12 68 24Q75 32 70 48L65 32Q50 35 36 31Z" fill="$hair"/>
<path d="M42 24Q52 16 63 21" fill="none" stroke="#fff3" stroke-width="1.6"/>)"},
    {"",
     R"(<path d="M30 34H70V48L66 37H34L30 48Z" fill="$hair"/><ellipse cx="50" cy="33" rx="30" ry="5.5" fill="#40332e"/>
<path d="M33 31 36 15Q43 12 50 15Q57 12 64 15L67 31Q50 35 33 31" fill="#57463e"/>
<path d="M33.8 27Q50 31 66.2 27L67 31Q50 35 33 31Z" fill="$cloth"/>)"},
};

// A bun or long hair belongs in the first string, which is painted before the body, and a fringe
// in the second, which is painted after the face.
constexpr Hairstyle WomensHair[] = {
    {LongHair, R"(<path d="M29 52C24 14 76 14 71 52Q66 37 51 29Q36 36 29 52" fill="$hair"/>)"},
    {R"(<path d="M26 46C24 11 76 11 74 46Q80 70 64 70H36Q20 70 26 46" fill="$hair"/>)",
     R"(<path d="M29 52C23 14 77 14 71 52L66 38Q50 35 34 38Z" fill="$hair"/>
<path d="M30 33Q50 13 70 33" fill="none" stroke="$cloth" stroke-width="3"/>)"},
    {R"(<circle cx="50" cy="17" r="9" fill="$hair"/><path d="M38 12 63 19" stroke="#ffd75e" stroke-width="2"/>)",
     R"(<path d="M30 48C22 12 78 12 70 48Q66 38 60 31Q48 40 34 39Z" fill="$hair"/>)"},
    {LongHair, ConicalHat},
    {R"(<path d="M27 44C25 11 75 11 73 44Q81 54 76 62Q83 76 68 82H32Q17 76 24 62Q19 54 27 44" fill="$hair"/>)",
     R"(<path d="M29 52C23 14 77 14 71 52L66 40Q50 39 41 30Q33 38 29 52" fill="$hair"/>
<path d="M67 27v0m4 3v0m-1.5 4.500v0m-5 0v0m-1.5-4.500v0" stroke="#fff3f6" stroke-width="5"/>
<circle cx="67" cy="31.2" r="2" fill="#ffc53d"/>)"},
    {LongHair, R"(<path d="M26 42C16 5 84 5 74 42Q50 26 26 42" fill="$cloth" stroke="#ffd75e"/>
<path d="M28 32Q50 8 72 32" fill="none" stroke="#ffd75e" stroke-width=".8"/>
<path d="M30 50C26 20 74 20 70 50Q64 37 50 32Q36 37 30 50" fill="$hair"/>)"},
};

constexpr const char* Collars[] = {
    R"(<path d="M41 72Q50 84 59 72Z" fill="$shade"/><path d="M40 73Q50 85 60 73" fill="none" stroke="#fff8" stroke-width="2"/>)",
    R"(<path d="M41 72 50 94 59 72 50 76Z" fill="#fff"/><path d="M50 77 47.5 80 48.5 91 50 94 51.5 91 52.5 80Z" fill="#b3242e"/>
<path d="M40 73 37 82 50 96 63 82 60 73" fill="none" stroke="#0004" stroke-width="1.2"/>)",
    R"(<path d="M42 69Q50 74 58 69V76Q50 80 42 76Z" fill="$cloth" stroke="#ffd75e"/>
<path d="M50 78Q56 86 68 86" fill="none" stroke="#ffd75e"/><path d="M56 83v0m7 2.500v0" stroke="#ffd75e" stroke-width="2.6"/>)",
    R"(<path d="M42 72 50 84 58 72Z" fill="$shade"/><path d="M42 71 50 83 42 85 37 75ZM58 71 50 83 58 85 63 75Z" fill="#fff"/>)",
    R"(<path d="M39 73Q50 90 61 73Z" fill="$shade"/>
<path d="M42 73Q50 86 58 73" fill="none" stroke="#ffd75e" stroke-width="1.3"/><circle cx="50" cy="81" r="2" fill="#39b58a"/>)",
};

constexpr const char* Mouths[] = {
    R"(<path d="M44 59.500Q50 65 56 59.5" fill="none" stroke="$lips" stroke-width="1.8"/>)",
    R"(<path d="M43.5 59Q50 60 56.5 59Q55 65.5 50 65.500T43.5 59" fill="$lips"/>
<path d="M45 59.800Q50 60.6 55 59.800Q54.5 62 50 62T45 59.8" fill="#fff"/>)",
    R"(<path d="M45 60.500Q51 64 56 59.5" fill="none" stroke="$lips" stroke-width="1.8"/>)",
};

// The raw string needs its own delimiter because the fill value ends in a bracket and a quote,
// which would close a plain one.
constexpr const char* Backdrop = R"svg(<radialGradient id="sky" cy=".4" r=".7">
<stop stop-color="$glow"/><stop offset="1" stop-color="$edge"/></radialGradient>
<rect width="100" height="100" fill="url(#sky)"/>)svg";
constexpr const char* Body = R"(<path d="M15 100Q15 77 41 72H59Q85 77 85 100Z" fill="$cloth"/>
<path d="M43 62H57V73Q50 80 43 73Z" fill="$shade"/>)";
// The ears come first so that the head overlaps them, and the brows use $hair to follow the hair
// colour. A stroke such as v0 has no length and shows as a dot only under round or square line
// caps; no fragment sets these, so they must come from the surrounding picture.
constexpr const char* Face =
    R"(<circle cx="30.5" cy="50" r="4" fill="$shade"/><circle cx="69.5" cy="50" r="4" fill="$shade"/>
<path d="M31 42C31 20 69 20 69 42C70 60 60 70 50 70S30 60 31 42" fill="$skin"/>
<path d="M37 56h2M61 56h2" stroke="#f0707040" stroke-width="5"/>
<path d="M42 48v1.400M58 48v1.4" stroke="#2a1d1a" stroke-width="4.4"/>
<path d="M42.8 47.600v0M58.8 47.600v0" stroke="#fff" stroke-width="1.4"/>
<path d="M38 43Q42 40.8 45.5 42.500M62 43Q58 40.8 54.5 42.5" fill="none" stroke="$hair" stroke-width="1.5"/>
<path d="M48 55Q50 56.6 52 55" fill="none" stroke="$shade" stroke-width="1.4"/>)";
// The second path is a pair of earrings, just below the ears' centres at height 50.
constexpr const char* Lashes = R"(<path d="M40.5 47 38.3 46M59.5 47 61.7 46" stroke="#2a1d1a" stroke-width="1.2"/>
<path d="M30.5 55.500v0M69.5 55.500v0" stroke="#ffd75e" stroke-width="3"/>)";
// The lenses are centred near the eyes at 42 and 58, and their fill is mostly transparent, so the
// eyes stay visible.
constexpr const char* Glasses = R"(<g fill="#fff3" stroke="#3a2c28" stroke-width="1.2">
<rect x="35.5" y="44.5" width="12" height="9" rx="4"/><rect x="52.5" y="44.5" width="12" height="9" rx="4"/>
<path d="M47.5 48h5"/></g>)";
constexpr const char* Moustache =
    R"(<path d="M42 59Q46 55 50 57.300Q54 55 58 59Q54 60 50 58.800Q46 60 42 59" fill="$hair"/>)";

}  // namespace

Svg avatarPicture(int number) {
  // The lists have different lengths, so that their combinations do not repeat.
  const bool isWoman = number % 2 == 1;
  // Men and women alternate, so halving steps through the lists of either without skipping
  // entries. Number 5 is a woman with pair 2.
  const int pair = number / 2;
  const Hairstyle& hair = isWoman ? nth(WomensHair, pair) : nth(MensHair, pair + 1);

  Svg picture(100, 100, 2);
  // SVG paints later parts over earlier ones, so this order is what puts the hair behind the neck
  // and the chin over the collar.
  picture.add(Backdrop).add(hair.back).add(Body).add(nth(Collars, pair + number % 2)).add(Face);
  // Both hair lists have six entries and there are three mouths, so pair alone would tie a
  // hairstyle to one mouth. Dividing by 12 shifts it: numbers 1 and 13 share a hairstyle, but
  // their mouth indexes are 0 and 7.
  picture.add(nth(Mouths, pair + number / 12)).add(hair.front);
  if (isWoman) picture.add(Lashes);
  if (number % 7 == 5) picture.add(Glasses);
  // A remainder of 2 by 8 means an even number, so women are left out; 26 also has 26 % 7 = 5 and
  // gets glasses too.
  if (number % 8 == 2) picture.add(Moustache);

  // Seven backdrops, five skins and eleven cloths share no factor, so the three together repeat
  // after 385 numbers.
  picture.set("glow", nth(Backdrops, number).light).set("edge", nth(Backdrops, number).dark);
  picture.set("skin", nth(Skins, number).light).set("shade", nth(Skins, number).dark);
  picture.set("hair", nth(HairColours, pair)).set("cloth", nth(Cloths, number));
  return picture.set("lips", isWoman ? "#cf3f55" : "#9c4a3c");
}

}  // namespace standin
