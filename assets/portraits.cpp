// The portraits of the 94 persons who offer their service: a bust in a
// gilt frame on a painted ground, dressed and covered for the person's
// trade and origin (a helmet for the fighting men, a hood for the friars
// and the dark trades, a turban for the men of the caliphs' lands, a veil
// for the women), with face, hair and beard varied by the person.
#include <cmath>
#include <string>

#include "assets/painters.h"
#include "events/person_texts.h"

namespace kalvor::art {

namespace {

// The head covering: lookOf picks one per person and paintPortrait's switch draws it, while Bare,
// Hat and Circlet also let the hair show on top and at the sides.
enum class Cover { Bare, Helmet, Hood, Turban, Hat, Circlet, Veil, FurCap };

// Everything that varies between portraits, filled by lookOf; every field but cover is always
// overwritten there, and cover keeps Bare when no branch of the chain matches.
struct Look {
    bool woman = false;
    bool beard = true;
    bool grey = false;
    Cover cover = Cover::Bare;
    Color robe = ui::rgb(120, 40, 40);
    Color skin = ui::rgb(226, 186, 150);
    Color hair = ui::rgb(80, 54, 32);
    Color ground = ui::rgb(40, 60, 90);
};

// Linear membership test over a short literal list, used for the hand-picked person numbers below.
bool among(int p, std::initializer_list<int> set) {
    for (int q : set)
        if (q == p) return true;
    return false;
}

// Plain substring search, so a word also matches inside a longer word; the trailing spaces in "Don
// " and "Dom " below demand a following space.
bool hasWord(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The trade is the part of the designation after its comma.
std::string tradeOf(const PersonText& t) {
    // rfind takes the last comma, so "A, B, Merchant" yields "Merchant"; a designation with no ",
    // " is returned whole.
    const auto comma = t.designation.rfind(", ");
    return comma == std::string::npos ? t.designation : t.designation.substr(comma + 2);
}

// All random choices come from one generator seeded from the person's portrait file, so each
// person's look depends on the order and number of draws. Several draws sit behind || and the
// else-if chain and happen only for some persons, so adding, removing or reordering a draw changes
// the looks that follow it.
Look lookOf(int p) {
    const PersonText& t = PersonTextOf(p);
    const std::string trade = tradeOf(t);
    Rng rng(hashText(PortraitFile(p)));
    Look k;
    k.woman = among(p, {8, 9, 23, 56, 71, 86});
    const bool south = among(p, {1, 2, 15, 17, 18, 24, 25, 44, 49, 50, 61, 62, 63, 72, 77, 90, 91});
    const bool east = among(p, {26, 51, 53, 92});
    const bool fighter = hasWord(trade, "Warrior") || hasWord(trade, "Commander") || hasWord(trade, "Infantry") ||
                         hasWord(trade, "Archer") || hasWord(trade, "Cavalry") || hasWord(trade, "Guardian");
    const bool dark = hasWord(trade, "Saboteur") || hasWord(trade, "Kidnapper") || hasWord(trade, "Terrorist") ||
                      hasWord(trade, "Assassin");
    const bool lord = hasWord(t.name, "Duke") || hasWord(t.name, "Count") || hasWord(t.name, "Leird") ||
                      hasWord(t.name, "Don ") || hasWord(t.name, "Dom ");
    // First match wins: women are veiled whatever their trade, and the south and east lists come
    // before the trade tests, so a southern Commander gets a Helmet but a southern Missionary a
    // Turban; a man matching nothing who loses the coin toss stays Bare.
    if (k.woman)
        k.cover = Cover::Veil;
    else if (south)
        k.cover = fighter ? Cover::Helmet : Cover::Turban;
    else if (east)
        k.cover = Cover::FurCap;
    else if (fighter)
        k.cover = Cover::Helmet;
    else if (dark || hasWord(trade, "Missionary"))
        k.cover = Cover::Hood;
    else if (lord)
        k.cover = Cover::Circlet;
    else if (hasWord(trade, "Merchant") || hasWord(trade, "Diplomat") || rng.below(2) == 0)
        k.cover = Cover::Hat;

    // The robe by trade: steel and leather for the fighters, brown for the
    // friars, black for the dark trades, rich colours for the others.
    static const Color kRich[] = {ui::rgb(130, 30, 40), ui::rgb(40, 70, 130), ui::rgb(40, 100, 60),
                                  ui::rgb(120, 80, 30), ui::rgb(90, 40, 110), ui::rgb(30, 100, 110)};
    // The mix weight is rng.unit() * 0.5, so fighters' robes run from steel grey at most halfway
    // towards leather brown. A southern Missionary skips the brown and, unless also dark, gets a
    // rich colour.
    if (fighter)
        k.robe = mix(ui::rgb(120, 124, 132), ui::rgb(96, 70, 44), rng.unit() * 0.5);
    else if (hasWord(trade, "Missionary") && !south)
        k.robe = ui::rgb(104, 74, 48);
    else if (dark)
        k.robe = ui::rgb(40, 36, 40);
    else
        k.robe = kRich[rng.below(6)];
    k.skin = south ? mix(ui::rgb(176, 124, 84), ui::rgb(200, 150, 108), rng.unit())
                   : mix(ui::rgb(214, 170, 134), ui::rgb(236, 198, 164), rng.unit());
    static const Color kHair[] = {ui::rgb(40, 30, 24), ui::rgb(80, 54, 32), ui::rgb(120, 80, 40),
                                  ui::rgb(190, 150, 80), ui::rgb(140, 60, 30)};
    k.hair = south ? kHair[rng.below(2)] : kHair[rng.below(5)];
    // The old administrator and the elder silk merchant are grey.
    k.grey = among(p, {1, 51}) || rng.below(6) == 0;
    // Grey replaces the hair chosen above, and with it the brows and beard, which are drawn from
    // k.hair.
    if (k.grey) k.hair = ui::rgb(176, 172, 164);
    // Women never have beards; southern men and fighters always do, other men with odds of two in
    // three.
    k.beard = !k.woman && (south || fighter || rng.below(3) != 0);
    static const Color kGround[] = {ui::rgb(36, 56, 92), ui::rgb(90, 30, 34), ui::rgb(34, 70, 50), ui::rgb(70, 52, 30)};
    k.ground = kGround[p % 4];
    return k;
}

}  // namespace

// Layers are painted back to front, each over the last: ground, shoulders and collar, neck and
// head, hair, face, beard, mouth, cover, frame. Sizes scale from the entry, the head radius hr
// being 0.19 of the width; at 64 pixels wide hr is about 12.2, so the head spans x 19.8..44.2.
Canvas paintPortrait(const AssetEntry& e) {
    const int p = e.p[0];
    const Look k = lookOf(p);
    const double w = e.width, h = e.height;
    Canvas c(e.width, e.height);
    // The painted ground, lighter behind the head.
    c.fillAll([&](int x, int y) {
        // Distance from the head's centre in fractions of width and height; smoothstep fades from
        // 1.5 times the ground colour there to 0.7 times from d 0.7 outward.
        const double d = std::hypot((x - w * 0.5) / w, (y - h * 0.4) / h);
        return mix(scale(k.ground, 1.5), scale(k.ground, 0.7), smoothstep(0.0, 0.7, d));
    });
    const double cx = w * 0.5, headY = h * 0.42, hr = w * 0.19;
    // Shoulders and the robe's collar.
    c.fillEllipse(cx, h + h * 0.06, w * 0.48, h * 0.34, [&](int x, int) {
        // The shoulder ellipse is centred below the bottom edge, so only its top shows, from 0.72
        // of the height down; its left half is lit and its right shaded, as on the head and the
        // covers.
        return scale(k.robe, x < cx ? 1.08 : 0.86);
    });
    c.fillPolygon({{cx - w * 0.12, h * 0.7}, {cx + w * 0.12, h * 0.7}, {cx, h * 0.84}}, scale(k.robe, 0.6));
    // Neck and head.
    c.fillRect(cx - hr * 0.45, headY + hr * 0.8, cx + hr * 0.45, h * 0.72, scale(k.skin, 0.88));
    c.fillEllipse(cx, headY, hr, hr * 1.25, [&](int x, int) { return scale(k.skin, x < cx ? 1.04 : 0.9); });
    // Hair, as the cover leaves it.
    if (k.woman) {
        c.fillEllipse(cx, headY - hr * 0.5, hr * 1.1, hr * 0.8, k.hair);
    } else if (k.cover == Cover::Bare || k.cover == Cover::Hat || k.cover == Cover::Circlet) {
        // The top of the hair plus two side locks reaching just below the eyes; helmet, hood,
        // turban and fur cap get no hair.
        c.fillEllipse(cx, headY - hr * 0.75, hr * 1.02, hr * 0.6, k.hair);
        c.fillRect(cx - hr * 1.02, headY - hr * 0.75, cx - hr * 0.8, headY + hr * 0.3, k.hair);
        c.fillRect(cx + hr * 0.8, headY - hr * 0.75, cx + hr * 1.02, headY + hr * 0.3, k.hair);
    }
    // The face: eyes, brows, nose and mouth.
    const Color ink = ui::rgb(50, 34, 26);
    for (double side : {-1.0, 1.0}) {
        c.fillEllipse(cx + side * hr * 0.4, headY - hr * 0.05, hr * 0.16, hr * 0.1, ui::rgb(240, 236, 226));
        c.fillCircle(cx + side * hr * 0.4, headY - hr * 0.05, hr * 0.08, ink);
        c.thickLine({cx + side * hr * 0.2, headY - hr * 0.28}, {cx + side * hr * 0.62, headY - hr * 0.3}, 1.0,
                    scale(k.hair, 0.8));
    }
    c.thickLine({cx, headY}, {cx + hr * 0.08, headY + hr * 0.38}, 1.0, scale(k.skin, 0.7));
    // The beard ellipse starts 0.23 hr below the head centre and so covers the tip of the nose;
    // the mouth is drawn after it so it stays visible, in a darker red on a beard.
    if (k.beard) {
        c.fillEllipse(cx, headY + hr * 0.85, hr * 0.82, hr * 0.62, k.hair);
        c.fillRect(cx - hr * 0.42, headY + hr * 0.5, cx + hr * 0.42, headY + hr * 0.6, k.hair);
    }
    c.thickLine({cx - hr * 0.25, headY + hr * 0.62}, {cx + hr * 0.25, headY + hr * 0.62}, 1.0,
                k.beard ? ui::rgb(120, 60, 50) : ui::rgb(160, 80, 70));
    // The cover.
    switch (k.cover) {
        case Cover::Helmet: {
            const Color steel = ui::rgb(150, 156, 166);
            // A pointed cap from 0.2 hr above the centre up to 1.9 hr, with a darker rim band and
            // a 2-pixel nasal down the face.
            c.fillPolygon({{cx - hr * 1.1, headY - hr * 0.2}, {cx, headY - hr * 1.9}, {cx + hr * 1.1, headY - hr * 0.2}},
                          [&](int x, int) { return scale(steel, x < cx ? 1.1 : 0.85); });
            c.fillRect(cx - hr * 1.1, headY - hr * 0.32, cx + hr * 1.1, headY - hr * 0.16, scale(steel, 0.7));
            c.fillRect(cx - 1, headY - hr * 0.3, cx + 1, headY + hr * 0.3, steel);  // the nasal
            break;
        }
        case Cover::Hood:
            c.fillEllipse(cx, headY - hr * 0.5, hr * 1.35, hr * 1.15, [&](int x, int) {
                return scale(k.robe, x < cx ? 1.0 : 0.8);
            });
            c.fillEllipse(cx, headY + hr * 0.1, hr * 0.9, hr * 1.05, [&](int x, int) {
                return scale(k.skin, x < cx ? 1.0 : 0.88);
            });
            break;
        case Cover::Turban: {
            // The cloth colour cycles by p % 3; the sine term in the fill adds diagonal folds that
            // vary the shade by ±10%.
            const Color cloth = p % 3 == 0 ? ui::rgb(236, 232, 220) : p % 3 == 1 ? ui::rgb(60, 110, 80) : ui::rgb(190, 60, 50);
            c.fillEllipse(cx, headY - hr * 0.95, hr * 1.3, hr * 0.8, [&](int x, int y) {
                const double band = std::sin((x - cx) * 0.6 + (y - headY) * 1.4);
                return scale(cloth, 0.9 + 0.1 * band);
            });
            c.fillCircle(cx, headY - hr * 0.7, hr * 0.14, ui::rgb(200, 170, 60));
            break;
        }
        case Cover::Hat:
            c.fillEllipse(cx, headY - hr * 0.85, hr * 1.25, hr * 0.32, scale(k.robe, 0.7));
            c.fillEllipse(cx, headY - hr * 1.15, hr * 0.8, hr * 0.5, scale(k.robe, 0.9));
            break;
        case Cover::Circlet:
            c.fillRect(cx - hr * 0.95, headY - hr * 0.72, cx + hr * 0.95, headY - hr * 0.56, ui::rgb(220, 180, 60));
            for (double dx : {-0.6, 0.0, 0.6})
                c.fillCircle(cx + dx * hr, headY - hr * 0.74, hr * 0.1, ui::rgb(190, 40, 40));
            break;
        case Cover::Veil:
            c.fillEllipse(cx, headY - hr * 0.6, hr * 1.3, hr * 1.0, ui::rgb(232, 226, 210));
            c.fillRect(cx - hr * 1.3, headY - hr * 0.6, cx - hr * 0.85, headY + hr * 1.6, ui::rgb(222, 216, 200));
            c.fillRect(cx + hr * 0.85, headY - hr * 0.6, cx + hr * 1.3, headY + hr * 1.6, ui::rgb(206, 200, 184));
            c.fillRect(cx - hr * 0.9, headY - hr * 0.75, cx + hr * 0.9, headY - hr * 0.6, k.robe);
            break;
        case Cover::FurCap:
            c.fillEllipse(cx, headY - hr * 0.9, hr * 1.15, hr * 0.65, [&](int x, int y) {
                // hashUnit is keyed on the pixel and the person number, so each person's fur has
                // its own fixed speckle.
                return scale(ui::rgb(110, 80, 52), 0.85 + 0.2 * hashUnit(x, y, static_cast<uint32_t>(p)));
            });
            break;
        case Cover::Bare: break;
    }
    // The gilt frame.
    for (int i = 0; i < 2; ++i) {
        const Color gold = i == 0 ? ui::rgb(150, 110, 40) : ui::rgb(220, 180, 80);
        for (int x = i; x < e.width - i; ++x) {
            c.set(x, i, gold);
            c.set(x, e.height - 1 - i, gold);
        }
        for (int y = i; y < e.height - i; ++y) {
            c.set(i, y, gold);
            c.set(e.width - 1 - i, y, gold);
        }
    }
    return c;
}

}  // namespace kalvor::art
