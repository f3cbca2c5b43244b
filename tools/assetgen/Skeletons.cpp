// The skeletal animations: for each, a sheet of parts (a region of the main atlases, or an image of
// its own), the sheet's atlas descriptor and the skeleton JSON with every animation the app plays.

#include <cmath>
#include <sstream>

#include "Gen.h"

namespace vindel::assetgen {

namespace {

// Describes each animation as data, a list of drawable parts plus a list of timed key lists, and
// then turns that data into files. The part's region name ties the outputs together: it labels the
// drawn picture, its place in the packed sheet and the bone, slot and attachment in the JSON.
// writeSkeletons first collects the specs, then draws, packs and writes each in one loop. Sheets
// meant for the main atlases are handed back to the caller instead of being saved. The achievement
// birds follow separately, because they share one skeleton across several skins.
const Rgb BLUE = hex(0x4FA3E0), GREEN = hex(0x6CC24A), ORANGE = hex(0xF5A03C), RED = hex(0xEE6352),
          PURPLE = hex(0x9C7AE0), YELLOW = hex(0xFFD04A), WHITE = hex(0xFFFFFF), INK = hex(0x3B4A5E),
          TEAL = hex(0x3CBFAE);

// Slots are written in list order, and the lists run from back to front: the disc comes before its
// dots, the button before its arrow. Reordering parts changes what covers what.
struct Part {
    std::string region;  // region name in the sheet; also the bone, slot and attachment name
    int w, h;
    // Negative y is up: a bird's head sits at -26, and raindrops fall by moving to larger y.
    double x, y;  // bone position under the root
    DrawFn fn;
};

// One timeline key list, e.g. rotate(0, 0)(1, 360).
struct Keys {
    std::string kind;  // "rotate", "translate", "scale", "color"
    // Finished JSON objects, written out in the order they were added. Nothing sorts them, so add
    // keys by rising time.
    std::vector<std::string> keys;
    Keys& rotate(double t, double angle) { return add(t, "\"angle\": " + num(angle)); }
    Keys& move(double t, double x, double y) { return add(t, "\"x\": " + num(x) + ", \"y\": " + num(y)); }
    // Scale keys have the same x and y fields as translate keys, so only the kind tells them
    // apart. The kind is not checked against the method called.
    Keys& scale(double t, double x, double y) { return move(t, x, y); }
    Keys& color(double t, const char* rgba) { return add(t, std::string("\"color\": \"") + rgba + "\""); }
    // Returns the same object so that calls can be chained. rotate(0.25, -50) stores { "time":
    // 0.25, "angle": -50 }.
    Keys& add(double t, const std::string& body) {
        keys.push_back("{ \"time\": " + num(t) + ", " + body + " }");
        return *this;
    }
    static std::string num(double v) {
        std::ostringstream s;
        // Three decimals hide floating-point noise: 40 * cos(60 degrees) prints as 20 and not a
        // long fraction. The stream's default of six significant digits also applies, so 1234.567
        // would print as 1234.57.
        s << std::round(v * 1000) / 1000;
        return s.str();
    }
};
struct Timeline {
    std::string target;  // bone or slot
    // Picks the JSON section: false files the keys under "bones", true under "slots". Colour keys
    // go to slots, movement keys to bones.
    bool slot = false;
    Keys keys;
};
struct Anim {
    std::string name;
    // In seconds, written as given and not worked out from the keys, so change it together with
    // the last key time.
    double duration;
    std::vector<Timeline> timelines;
};

// The key chain ends in a reference to a temporary, which is copied into k while that temporary is
// still alive. Keeping the chain's result in a Keys& variable would leave it dangling.
Timeline bone(const std::string& b, Keys k) { return {b, false, std::move(k)}; }
Timeline slotColor(const std::string& s, Keys k) { return {s, true, std::move(k)}; }
Keys K(const char* kind) { return Keys{kind, {}}; }

void circle(cairo_t* cr, double w, double h, Rgb c) {
    // One pixel is held back so that the smoothed edge is not cut off by the picture border: a 40
    // by 40 head gets a radius of 19.
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
    fillVertical(cr, 0, h, lighter(c, 0.3), c);
    cairo_new_path(cr);
}

void cloud(cairo_t* cr, double w, double h, Rgb c, double alpha) {
    // Each row is centre x, centre y and radius, as fractions of the width, the height and the
    // height; the radius is then enlarged by 1.3. In a 220 by 110 cloud the second blob has radius
    // 42.9 and its top is about 3 pixels below the edge.
    const double blobs[][3] = {{0.25, 0.62, 0.22}, {0.45, 0.42, 0.3}, {0.68, 0.5, 0.26}, {0.82, 0.66, 0.17}};
    for (auto& b : blobs) {
        cairo_arc(cr, w * b[0], h * b[1], h * b[2] * 1.3, 0, 2 * M_PI);
        // cairo_arc draws a line from the current point to where the arc starts. Closing each
        // circle makes that line run out and back over itself, so it encloses no area.
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, w * 0.2, h * 0.6, w * 0.65, h * 0.3);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    // The blobs and the base are filled as one path. Filling them one at a time would make the
    // overlaps more opaque whenever alpha is below 1.
    cairo_fill(cr);
}

// Draws one piece of a bird facing right, scaled to the given size. The colour tints the body,
// wing, head and tail, while the beak stays orange. An unknown piece name leaves the picture
// empty.
void birdPart(cairo_t* cr, double w, double h, Rgb c, const std::string& piece) {
    if (piece == "body") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // A unit circle under this scale becomes an ellipse, 34 by 27 in radius for the 70 by 56
        // body. The restore comes before the fill so that the gradient is set up in pixels; the
        // path already built keeps its shape.
        cairo_scale(cr, w / 2 - 1, h / 2 - 1);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillVertical(cr, 0, h, lighter(c, 0.3), c);
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.55, h * 0.62, h * 0.28, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    } else if (piece == "wing") {
        cairo_move_to(cr, 2, h * 0.3);
        // The first control point lies above the picture, but it only pulls the curve: at a height
        // of 30 the wing's top edge stays about 3 pixels inside.
        cairo_curve_to(cr, w * 0.4, -h * 0.1, w, h * 0.2, w - 2, h * 0.7);
        cairo_curve_to(cr, w * 0.6, h, w * 0.2, h * 0.8, 2, h * 0.3);
        Rgb d = darker(c, 0.2);
        fillVertical(cr, 0, h, c, d);
    } else if (piece == "head") {
        circle(cr, w, h, c);
        cairo_arc(cr, w * 0.62, h * 0.4, w * 0.14, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        // The pupil sits slightly right of the white's centre, so the bird looks ahead.
        cairo_arc(cr, w * 0.66, h * 0.4, w * 0.07, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, INK.r, INK.g, INK.b);
        cairo_fill(cr);
    } else if (piece == "beak") {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h / 2);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, ORANGE.r, ORANGE.g, ORANGE.b);
        cairo_fill(cr);
    } else if (piece == "tail") {
        cairo_move_to(cr, w, h * 0.3);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.2, h / 2);
        cairo_line_to(cr, 0, h);
        cairo_line_to(cr, w, h * 0.7);
        cairo_close_path(cr);
        Rgb d = darker(c, 0.25);
        cairo_set_source_rgb(cr, d.r, d.g, d.b);
        cairo_fill(cr);
    }
}

// Positions are measured from the body's centre. The prefix goes into the region names only, which
// lets several plumages share a sheet.
std::vector<Part> birdParts(const std::string& prefix, Rgb c) {
    std::vector<Part> parts;
    auto add = [&](const char* piece, int w, int h, double x, double y) {
        std::string p = piece;
        // The lambda runs after this function has returned, so it holds the colour and piece name
        // by value. The w and h inside it are the ones passed at drawing time.
        parts.push_back({prefix + p, w, h, x, y, [c, p](cairo_t* cr, double w, double h) { birdPart(cr, w, h, c, p); }});
    };
    add("tail", 30, 26, -38, 0);
    add("body", 70, 56, 0, 0);
    add("wing", 44, 30, -4, -6);
    add("head", 40, 40, 26, -26);
    add("beak", 16, 12, 48, -24);
    return parts;
}

// Builds the whole skeleton text. Region names must begin with slotPrefix, since it is cut off by
// length alone: with "bird1/", the region "bird1/tail" gives a bone and slot called "tail". A
// region shorter than the prefix makes substr throw. The default skin keeps the full region name,
// so the lookup in the sheet still works.
std::string skeletonJson(const std::vector<Part>& parts, const std::vector<Anim>& anims,
                         const std::map<std::string, std::map<std::string, std::string>>& extraSkins = {},
                         const std::string& slotPrefix = "") {
    std::ostringstream j;
    j << "{\n  \"bones\": [\n    { \"name\": \"root\" }";
    for (auto& p : parts) {
        std::string n = p.region.substr(slotPrefix.size());
        j << ",\n    { \"name\": \"" << n << "\", \"parent\": \"root\", \"x\": " << Keys::num(p.x)
          << ", \"y\": " << Keys::num(p.y) << " }";
    }
    j << "\n  ],\n  \"slots\": [";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string n = parts[i].region.substr(slotPrefix.size());
        j << (i ? "," : "") << "\n    { \"name\": \"" << n << "\", \"bone\": \"" << n << "\", \"attachment\": \"" << n
          << "\" }";
    }
    j << "\n  ],\n  \"skins\": {\n    \"default\": {";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string n = parts[i].region.substr(slotPrefix.size());
        j << (i ? "," : "") << "\n      \"" << n << "\": { \"" << n << "\": { \"region\": \"" << parts[i].region
          << "\", \"width\": " << parts[i].w << ", \"height\": " << parts[i].h << " } }";
    }
    j << "\n    }";
    // Extra skins must use the stripped slot names as keys. They replace only the region and carry
    // no width or height.
    for (auto& [skin, slots] : extraSkins) {
        j << ",\n    \"" << skin << "\": {";
        bool first = true;
        for (auto& [slot, region] : slots) {
            j << (first ? "" : ",") << "\n      \"" << slot << "\": { \"" << slot << "\": { \"region\": \"" << region
              << "\" } }";
            first = false;
        }
        j << "\n    }";
    }
    j << "\n  },\n  \"animations\": {";
    for (std::size_t a = 0; a < anims.size(); ++a) {
        const Anim& an = anims[a];
        j << (a ? "," : "") << "\n    \"" << an.name << "\": {\n      \"duration\": " << Keys::num(an.duration);
        // Bones and slots need separate JSON objects, so the timelines are gone through twice. A
        // part such as "burst" can have keys in both.
        for (bool slots : {false, true}) {
            // Gathers the key lists of one target under a single JSON name, for instance a root
            // that both moves and scales. Two lists of the same kind for one target would still
            // repeat a name. The pointers refer into anims, which outlives them.
            std::map<std::string, std::vector<const Keys*>> byTarget;
            for (auto& t : an.timelines)
                if (t.slot == slots) byTarget[t.target].push_back(&t.keys);
            // The duration is already written, so a section can begin with its comma, and an empty
            // one is left out altogether.
            if (byTarget.empty()) continue;
            j << ",\n      \"" << (slots ? "slots" : "bones") << "\": {";
            bool firstTarget = true;
            for (auto& [target, lists] : byTarget) {
                j << (firstTarget ? "" : ",") << "\n        \"" << target << "\": {";
                for (std::size_t k = 0; k < lists.size(); ++k) {
                    j << (k ? ", " : " ") << "\"" << lists[k]->kind << "\": [";
                    for (std::size_t i = 0; i < lists[k]->keys.size(); ++i) j << (i ? ", " : "") << lists[k]->keys[i];
                    j << "]";
                }
                j << " }";
                firstTarget = false;
            }
            j << "\n      }";
        }
        j << "\n    }";
    }
    j << "\n  }\n}\n";
    return j.str();
}

// Common motions.
Anim popIn(const char* name, double d) {
    // Grows past full size and settles back: for d = 0.5 it reaches 1.1 at 0.35 s and 1 at 0.5 s.
    return {name, d, {bone("root", K("scale").scale(0, 0.2, 0.2).scale(d * 0.7, 1.1, 1.1).scale(d, 1, 1))}};
}
Anim popOut(const char* name, double d) {
    // Swells briefly before shrinking to nothing: for d = 0.25 the peak comes at 0.075 s.
    return {name, d, {bone("root", K("scale").scale(0, 1, 1).scale(d * 0.3, 1.1, 1.1).scale(d, 0, 0))}};
}
Anim spin(const char* name, const std::string& b, double d) {
    // The last key shows the same pose as the first, so repeating it gives no visible jump.
    return {name, d, {bone(b, K("rotate").rotate(0, 0).rotate(d / 2, 180).rotate(d, 360))}};
}
Anim bob(const char* name, double d, double dy) {
    return {name, d, {bone("root", K("translate").move(0, 0, 0).move(d / 2, 0, -dy).move(d, 0, 0))}};
}

// An empty sheetTexture means the sheet is saved as load.png beside its JSON. Otherwise it is the
// texture name the atlas descriptor refers to, and the picture goes back to the caller.
struct SkeletonSpec {
    std::string dir, atlasFile, jsonFile, sheetTexture;
    std::vector<Part> parts = {};
    std::vector<Anim> anims = {};
};

// Places dots evenly around the root, numbered from 1 and starting at the right. With six dots at
// radius 40, dot1 is at (40, 0) and dot2 at (20, 34.641). Colours repeat after eight.
void ringOfDots(std::vector<Part>& parts, const std::string& prefix, int count, double radius, int size) {
    static const Rgb colors[] = {BLUE, GREEN, YELLOW, ORANGE, RED, PURPLE, TEAL, BLUE};
    for (int i = 0; i < count; ++i) {
        double a = 2 * M_PI * i / count;
        Rgb c = colors[i % 8];
        parts.push_back({prefix + "dot" + std::to_string(i + 1), size, size, radius * std::cos(a), radius * std::sin(a),
                         [c](cairo_t* cr, double w, double h) { circle(cr, w, h, c); }});
    }
}

}  // namespace

// Writes the files below assets and returns the sheets the caller still has to put into the main
// atlases. birdSkins holds the skin names wanted for the achievement birds.
SkeletonOutput writeSkeletons(const std::filesystem::path& assets, const std::vector<std::string>& birdSkins) {
    SkeletonOutput out;
    std::vector<SkeletonSpec> specs;

    {  // The loading animation: its own image, since it plays before any atlas.
        SkeletonSpec s{"animations/load", "load.xml", "skeleton.json", ""};
        ringOfDots(s.parts, "", 6, 40, 22);
        auto bird = birdParts("", YELLOW);
        for (auto& p : bird) p.y += 0;
        // Added after the dots, so the bird lies over the ring.
        s.parts.insert(s.parts.end(), bird.begin(), bird.end());
        s.anims = {popIn("load_intro", 0.5), spin("load_loop", "root", 1.6), popOut("load_out", 0.25)};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/busy", "atlas.xml", "skeleton.json", "busy/atlas"};
        s.parts.push_back({"disc", 120, 120, 0, 0, [](cairo_t* cr, double w, double h) {
                               cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
                               cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
                               cairo_fill(cr);
                           }});
        // The dots reach 38 + 9 = 47 from the centre, inside the disc's radius of 59.
        ringOfDots(s.parts, "", 8, 38, 18);
        s.anims = {popIn("intro", 0.35), spin("loop", "root", 1.2), popOut("out", 0.3)};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/busycallout", "atlas.xml", "skeleton.json", "busycallout/atlas"};
        ringOfDots(s.parts, "", 6, 14, 9);
        s.anims = {spin("loop", "root", 1.0)};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/clouds", "atlas.xml", "skeleton.json", "animation/clouds"};
        const double ys[] = {-220, -160, -260};
        for (int i = 0; i < 3; ++i)
            s.parts.push_back({"cloud" + std::to_string(i + 1), 220 - i * 40, 110 - i * 20, -600.0 + i * 260, ys[i],
                               [i](cairo_t* cr, double w, double h) { cloud(cr, w, h, WHITE, 0.95 - i * 0.1); }});
        Anim intro{"intro", 24, {}};
        // Keys are offsets from the bone's own position. Smaller clouds travel less in the same 24
        // s (1400, 1200 and 1000), so they drift more slowly and seem further away.
        for (int i = 0; i < 3; ++i)
            intro.timelines.push_back(bone("cloud" + std::to_string(i + 1),
                                           K("translate").move(0, 0, 0).move(24, 1400 - i * 200, 0)));
        s.anims = {intro};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/rain", "rain.xml", "chuva.json", "animation/rain"};
        s.parts.push_back({"raincloud", 260, 120, 0, -120, [](cairo_t* cr, double w, double h) {
                               cloud(cr, w, h, hex(0x9AA8B8), 0.95);
                           }});
        for (int i = 0; i < 6; ++i)
            s.parts.push_back({"drop" + std::to_string(i + 1), 10, 22, -90.0 + i * 36, -40,
                               [](cairo_t* cr, double w, double h) {
                                   cairo_move_to(cr, w / 2, 0);
                                   cairo_curve_to(cr, w, h * 0.6, w, h, w / 2, h);
                                   cairo_curve_to(cr, 0, h, 0, h * 0.6, w / 2, 0);
                                   cairo_set_source_rgb(cr, 0.45, 0.7, 0.95);
                                   cairo_fill(cr);
                               }});
        Anim intro{"intro", 1.0, {slotColor("raincloud", K("color").color(0, "ffffff00").color(1, "ffffffff"))}};
        Anim loop{"loop", 0.8, {}};
        // Start offsets of 0, -10 and -20 repeat over the six drops, but they all end at 160. They
        // therefore fall at slightly different speeds and do not move as one row.
        for (int i = 0; i < 6; ++i)
            loop.timelines.push_back(bone("drop" + std::to_string(i + 1),
                                          K("translate").move(0, 0, -10 * (i % 3)).move(0.8, 0, 160)));
        // The reverse of the intro fade. Both fades key the cloud only; the drops have no keys in
        // either.
        Anim outA{"out", 1.0, {slotColor("raincloud", K("color").color(0, "ffffffff").color(1, "ffffff00"))}};
        s.anims = {intro, loop, outA};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/bird", "bird.xml", "bird_login.json", "animation/bird"};
        s.parts = birdParts("", BLUE);
        // The wing and the whole bird reach their peak together at 0.25 s, then return to the
        // starting pose for the next beat.
        Anim flying{"flying", 0.5, {bone("wing", K("rotate").rotate(0, 0).rotate(0.25, -50).rotate(0.5, 0)),
                                     bone("root", K("translate").move(0, 0, 0).move(0.25, 0, -6).move(0.5, 0, 0))}};
        Anim idle{"idle", 2.0, {bone("head", K("rotate").rotate(0, 0).rotate(1, 8).rotate(2, 0)),
                                bone("tail", K("rotate").rotate(0, 0).rotate(1, -6).rotate(2, 0))}};
        Anim jump{"jump", 0.6, {bone("root", K("translate").move(0, 0, 0).move(0.3, 0, -40).move(0.6, 0, 0)),
                                bone("wing", K("rotate").rotate(0, 0).rotate(0.3, -40).rotate(0.6, 0))}};
        s.anims = {flying, idle, jump};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/feedbacks", "feedbacks.xml", "feed_acerto.json", "animation/feedbacks"};
        s.parts.push_back({"burst", 160, 160, 0, 0, [](cairo_t* cr, double w, double h) {
                               drawStar(cr, w / 2, h / 2, w / 2 - 2, w / 4);
                               fillVertical(cr, 0, h, lighter(YELLOW, 0.3), YELLOW);
                           }});
        s.parts.push_back({"check", 90, 90, 0, 0, [](cairo_t* cr, double w, double h) {
                               circle(cr, w, h, GREEN);
                               drawIcon(cr, 0xf00c, w / 2, h / 2, h * 0.55, WHITE);
                           }});
        // The root scale brings in both parts, overshooting to 1.2 before settling. The burst
        // turns throughout and fades from 0.5 s, leaving the check mark alone at the end.
        s.anims = {Anim{"anim1", 0.9, {bone("root", K("scale").scale(0, 0, 0).scale(0.35, 1.2, 1.2).scale(0.6, 1, 1)),
                                        bone("burst", K("rotate").rotate(0, 0).rotate(0.9, 90)),
                                        slotColor("burst", K("color").color(0.5, "ffffffff").color(0.9, "ffffff00"))}}};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/evaluation", "evaluation.xml", "skeleton.json", "animation/evaluation"};
        s.parts.push_back({"ribbon", 360, 90, 0, 60, [](cairo_t* cr, double w, double h) {
                               roundedRect(cr, 0, 0, w, h, 20);
                               fillVertical(cr, 0, h, lighter(BLUE, 0.25), BLUE);
                           }});
        s.parts.push_back({"trophy", 150, 150, 0, -60, [](cairo_t* cr, double w, double h) {
                               circle(cr, w, h, hex(0xFFF3C4));
                               drawIcon(cr, 0xf091, w / 2, h / 2, h * 0.62, YELLOW);
                           }});
        for (int i = 0; i < 3; ++i)
            s.parts.push_back({"star" + std::to_string(i + 1), 56, 56, -110.0 + i * 110, -150.0 + (i == 1 ? -20 : 0),
                               [](cairo_t* cr, double w, double h) {
                                   drawStar(cr, w / 2, h / 2, w / 2 - 2, w / 4.5);
                                   fillVertical(cr, 0, h, lighter(YELLOW, 0.35), YELLOW);
                               }});
        Anim loop{"loop", 1.6, {bone("trophy", K("scale").scale(0, 1, 1).scale(0.8, 1.06, 1.06).scale(1.6, 1, 1))}};
        // The middle star leans the opposite way to its neighbours, -12 degrees against 12.
        for (int i = 0; i < 3; ++i)
            loop.timelines.push_back(bone("star" + std::to_string(i + 1),
                                          K("rotate").rotate(0, 0).rotate(0.8, i % 2 ? -12 : 12).rotate(1.6, 0)));
        // Two ways to leave: out1 carries everything 700 upwards, out2 shrinks it on the spot.
        Anim out1{"out1", 0.5, {bone("root", K("translate").move(0, 0, 0).move(0.5, 0, -700))}};
        Anim out2{"out2", 0.5, {bone("root", K("scale").scale(0, 1, 1).scale(0.5, 0, 0))}};
        s.anims = {popIn("intro", 0.6), loop, out1, out2};
        specs.push_back(std::move(s));
    }
    {
        SkeletonSpec s{"animations/navigationpopupbtn", "navigationpopupbtn.xml", "skeleton.json",
                       "animation/navigationpopupbtn"};
        s.parts.push_back({"button", 56, 56, 0, 0, [](cairo_t* cr, double w, double h) { circle(cr, w, h, GREEN); }});
        s.parts.push_back({"arrow", 30, 30, 0, 0, [](cairo_t* cr, double w, double h) {
                               drawIcon(cr, 0xf078, w / 2, h / 2, h * 0.8, WHITE);
                           }});
        // Closing carries on from 180 to 360 instead of turning back. At 360 the arrow looks as it
        // does at 0, where the next opening starts.
        s.anims = {popIn("intro", 0.3), Anim{"opening", 0.25, {bone("arrow", K("rotate").rotate(0, 0).rotate(0.25, 180))}},
                   Anim{"closing", 0.25, {bone("arrow", K("rotate").rotate(0, 180).rotate(0.25, 360))}}};
        specs.push_back(std::move(s));
    }
    for (const char* unused : {"score", "trophy", "stars"}) {
        std::string n = unused;
        SkeletonSpec s{"animations/" + n, n + ".xml", "skeleton.json", "animation/" + n};
        Rgb c = n == "score" ? BLUE : n == "trophy" ? YELLOW : ORANGE;
        // The name is captured by value because drawing happens in the later loop, after n is
        // gone.
        s.parts.push_back({n, 96, 96, 0, 0, [c, n](cairo_t* cr, double w, double h) {
                               circle(cr, w, h, c);
                               drawIcon(cr, n == "score" ? 0xf080 : n == "trophy" ? 0xf091 : 0xf005, w / 2, h / 2,
                                        h * 0.55, WHITE);
                           }});
        s.anims = {bob("idle", 1.0, 6)};
        specs.push_back(std::move(s));
    }

    for (auto& s : specs) {
        std::vector<Picture> pics;
        for (auto& p : s.parts) pics.push_back(draw(p.region, p.w, p.h, p.fn));
        // The pictures are moved into the packer; the part list stays whole because the JSON below
        // still needs its names, sizes and positions.
        Sheet sheet = packSheet(s.sheetTexture.empty() ? "load" : s.sheetTexture, std::move(pics), 512);
        std::filesystem::path dir = assets / s.dir;
        if (s.sheetTexture.empty()) {
            writePng(dir / "load.png", sheet.picture);
            writeAtlasXml(dir / s.atlasFile, "load.png", sheet.regions);
        } else {
            writeAtlasXml(dir / s.atlasFile, s.sheetTexture, sheet.regions);
            // The picture is moved out here, so sheet.picture must not be used after this line.
            out.sheets.emplace(s.sheetTexture, std::move(sheet.picture));
        }
        writeText(dir / s.jsonFile, skeletonJson(s.parts, s.anims));
    }

    // The achievement birds: one atlas of parts in several plumages, one skin per achievement type.
    static const Rgb plumage[] = {BLUE, GREEN, ORANGE, RED, PURPLE, YELLOW, TEAL, hex(0xF28DB2)};
    std::vector<Picture> pics;
    std::vector<Part> baseParts;
    // The count of eight must agree with the plumage list and with the hash remainder that picks a
    // skin's bird.
    for (int v = 0; v < 8; ++v) {
        auto parts = birdParts("bird" + std::to_string(v + 1) + "/", plumage[v]);
        // A tile sets the bird's origin on its branch: the bird stands on it, its feet at the origin.
        for (auto& p : parts) p.y -= 26;
        for (auto& p : parts) pics.push_back(draw(p.region, p.w, p.h, p.fn));
        // One set of bones is enough: the plumages share piece names, sizes and positions and
        // differ only in colour. The first also supplies the default skin.
        if (v == 0) baseParts = parts;
    }
    Sheet birds = packSheet("achievements", std::move(pics), 1024);
    writePng(assets / "achievements.png", birds.picture);
    writeAtlasXml(assets / "achievements.xml", "achievements.png", birds.regions);
    std::map<std::string, std::map<std::string, std::string>> skins;
    for (auto& skin : birdSkins) {
        // The hash gives a skin name the same plumage on every run, though two names may share
        // one. A remainder of 3 selects "bird4", as the birds count from 1.
        int v = static_cast<int>(stableHash(skin) % 8) + 1;
        for (const char* piece : {"tail", "body", "wing", "head", "beak"})
            skins[skin][piece] = "bird" + std::to_string(v) + "/" + piece;
    }
    // Each animation ends in the pose it began with, so any of them can follow another. Turning
    // the root in toque3 swings the bird around its feet, since its body was raised 26 above the
    // origin.
    std::vector<Anim> birdAnims = {
        Anim{"default", 2.0, {bone("head", K("rotate").rotate(0, 0).rotate(1, 6).rotate(2, 0)),
                              bone("root", K("translate").move(0, 0, 0).move(1, 0, -3).move(2, 0, 0))}},
        // The idle loops the tiles and the info popup pick at random.
        Anim{"default1", 2.0, {bone("head", K("rotate").rotate(0, 0).rotate(1, 6).rotate(2, 0)),
                               bone("root", K("translate").move(0, 0, 0).move(1, 0, -3).move(2, 0, 0))}},
        Anim{"default2", 1.6, {bone("head", K("rotate").rotate(0, 0).rotate(0.4, -10).rotate(0.8, 0).rotate(1.6, 0))}},
        Anim{"default3", 2.4, {bone("wing", K("rotate").rotate(0, 0).rotate(0.3, -20).rotate(0.6, 0).rotate(2.4, 0)),
                               bone("root", K("translate").move(0, 0, 0).move(1.2, 0, -2).move(2.4, 0, 0))}},
        Anim{"toque1", 0.6, {bone("root", K("translate").move(0, 0, 0).move(0.3, 0, -30).move(0.6, 0, 0))}},
        Anim{"toque2", 0.8, {bone("wing", K("rotate").rotate(0, 0).rotate(0.2, -50).rotate(0.4, 0).rotate(0.6, -50).rotate(0.8, 0))}},
        Anim{"toque3", 0.8, {bone("root", K("rotate").rotate(0, 0).rotate(0.4, 180).rotate(0.8, 360))}}};
    // The prefix must be that of baseParts, the first bird, so that its slots get the plain piece
    // names used as keys in skins and as targets in birdAnims.
    writeText(assets / "animations/achievements/conquistas_passaros.json",
              skeletonJson(baseParts, birdAnims, skins, "bird1/"));
    return out;
}

}  // namespace vindel::assetgen
