// The look of every texture name: chosen from the words of the name (area, item, state and colour
// words), sized so each slicing grid fits, drawn flat with soft gradients and rounded corners.

#include <algorithm>
#include <cmath>
#include <optional>

#include "Gen.h"

namespace vindel::assetgen {

namespace {

// Turns the table of texture names into pictures: a ready sheet is copied where one exists, and
// otherwise a look is chosen from the name and drawn. drawTextures() walks the table; lookFor()
// works out colour, glyph, state and slicing need, then goes through a long list of rules where
// the first match returns a size and a drawing function. That function runs later, when draw()
// calls it, and uses the shared painters such as panel(), button(), bar() and badge(). Many words
// contain one another, so the order of the rules and of the word tables decides the result.
const Rgb BLUE = hex(0x4FA3E0), SKY = hex(0x9ED8F6), GREEN = hex(0x6CC24A), ORANGE = hex(0xF5A03C),
          RED = hex(0xEE6352), PURPLE = hex(0x9C7AE0), YELLOW = hex(0xFFD04A), GREY = hex(0xB9C2CC),
          CREAM = hex(0xFFF7E8), WHITE = hex(0xFFFFFF), INK = hex(0x3B4A5E), BROWN = hex(0xA66F43),
          TEAL = hex(0x3CBFAE);

// The constant field keeps the identifier's spelling, because the skin list names textures by
// identifier while the drawing rules work on the path in name.
struct TextureName {
    const char* constant;
    const char* name;
    bool fetched;
};
// Expanded from the .inc list: #constant turns the identifier into text and name goes in as
// written. The order of the list is also the order of the pictures that drawTextures() returns.
const TextureName kNames[] = {
#define VINDEL_TEXTURE_NAME(constant, name, fetched) {#constant, name, fetched},
#include "app/theme/resources/TextureNames.inc"
#undef VINDEL_TEXTURE_NAME
};

// Which sides the slicing fixes: Nine both, ThreeH the width, ThreeV the height, None neither.
// With None the rules in lookFor() are free to pick a size of their own.
enum class Slice { None, Nine, ThreeH, ThreeV };
// Sums up the skin entries that use one texture: the minimums grow to the largest demand and the
// caps shrink to the smallest. A cap of 0 means that no entry has set it yet, and lookFor() then
// falls back to 12.
struct SliceNeed {
    Slice kind = Slice::None;
    int minW = 0, minH = 0;  // the size that gives symmetric margins
    int capW = 0, capH = 0;  // how far a rounded corner may reach
};

// Linear search by the identifier's spelling. The std::string on the left makes == compare the
// text instead of two addresses. An identifier that is not in the table gives an empty string.
std::string nameOf(const char* constant) {
    for (auto& n : kNames)
        if (std::string(n.constant) == constant) return n.name;
    return {};
}

// Built on the first call and then shared: the initialiser of a local static runs once. A texture
// without a grid in the skin list has no entry, so callers look it up with find() and treat a miss
// as Slice::None.
const std::map<std::string, SliceNeed>& sliceNeeds() {
    static const std::map<std::string, SliceNeed> needs = [] {
        std::map<std::string, SliceNeed> m;
        struct Grid { int x, y, w, h; };
        // The skin list passes these grids by name through VINDEL_SKIN_SCALE9_CONST, which pastes
        // the name straight into a call to nine(). The locals must therefore be spelled exactly as
        // in the list; a new named grid there needs a local here or the expansion does not
        // compile.
        const Grid SCALE9_GRID_29X29x2{29, 29, 2, 2}, SCALE9_GRID_8X5x2{8, 5, 2, 2}, SCALE9_GRID_18X20x2{18, 20, 2, 2};
        // Merges one nine-slice grid into the texture's entry. If a texture is used with both
        // 29,29,2,2 and 18,20,2,2, the first asks for 2 * 29 + 2 = 60 by 60 and the second for 38
        // by 42. The minimum stays 60 by 60, while the caps fall to 18 and 20, since a larger
        // corner would reach into the part that the second grid stretches.
        auto nine = [&](const char* c, Grid g) {
            auto& n = m[nameOf(c)];
            // Set without a test, so a nine-slice use wins over a three-slice use of the same
            // texture whichever comes first in the list.
            n.kind = Slice::Nine;
            n.minW = std::max(n.minW, 2 * g.x + g.w);
            n.minH = std::max(n.minH, 2 * g.y + g.h);
            n.capW = n.capW ? std::min(n.capW, g.x) : g.x;
            n.capH = n.capH ? std::min(n.capH, g.y) : g.y;
        };
        // Merges one three-slice use. The far end is taken to be as long as the near one, so first
        // 20 with second 4 needs 2 * 20 + 4 = 44 pixels along the stretched side. The other side
        // is left alone, and lookFor() chooses it.
        auto three = [&](const char* c, int first, int second, bool vertical) {
            auto& n = m[nameOf(c)];
            // A kind that is already set stays: Nine is not turned into a three-slice, and of two
            // directions the first one listed wins.
            if (n.kind == Slice::None) n.kind = vertical ? Slice::ThreeV : Slice::ThreeH;
            int len = 2 * first + second;
            if (vertical) {
                n.minH = std::max(n.minH, len);
                n.capH = n.capH ? std::min(n.capH, first) : first;
            } else {
                n.minW = std::max(n.minW, len);
                n.capW = n.capW ? std::min(n.capW, first) : first;
            }
        };
// Group headings and plain textures carry no grid, so both macros expand to nothing and such
// entries leave the map untouched.
#define VINDEL_SKIN_GROUP(g)
#define VINDEL_SKIN_TEXTURE(member, c)
// #c hands over the identifier's spelling, which nine() resolves to a path through nameOf(). That
// path is the key lookFor() searches with.
#define VINDEL_SKIN_SCALE9(member, c, x, y, w, h) nine(#c, Grid{x, y, w, h});
#define VINDEL_SKIN_SCALE9_CONST(member, c, grid) nine(#c, grid);
// The direction is read from the first letter of its spelling: V means vertical, and anything else
// counts as horizontal.
#define VINDEL_SKIN_SCALE3(member, c, first, second, dir) three(#c, first, second, #dir[0] == 'V');
#include "app/theme/resources/SkinTextures.inc"
#undef VINDEL_SKIN_GROUP
#undef VINDEL_SKIN_TEXTURE
#undef VINDEL_SKIN_SCALE9
#undef VINDEL_SKIN_SCALE9_CONST
#undef VINDEL_SKIN_SCALE3
        return m;
    }();
    return needs;
}

// A case-sensitive substring test at any position, so "lock" is found in "clock" and in "unlocked"
// too. This is why the tables and rules depend on their order.
bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }
// Without a slash rfind() gives npos, and npos + 1 wraps round to 0, so the whole string comes
// back. A name that ends in a slash gives an empty segment.
std::string lastSegment(const std::string& s) { return s.substr(s.rfind('/') + 1); }

// Picks the main colour by words. The first table entry found wins, which is why "nao_conectado"
// stands before "conectado", the shorter word it contains. A new word must be placed ahead of any
// shorter word found inside it.
Rgb colorFor(const std::string& name) {
    struct W { const char* word; Rgb c; };
    static const W words[] = {
        {"nao_conectado", ORANGE}, {"verde", GREEN}, {"green", GREEN}, {"acerto", GREEN}, {"_ok", GREEN},
        {"conectado", GREEN}, {"_on", GREEN},
        {"perfect", BLUE}, {"good", GREEN}, {"regular", YELLOW}, {"bad", ORANGE}, {"advance", PURPLE},
        {"indicated", ORANGE}, {"azul", BLUE}, {"laranja", ORANGE}, {"orange", ORANGE}, {"roxo", PURPLE},
        {"amarela", YELLOW}, {"yellow", YELLOW}, {"red", RED}, {"erro", RED}, {"cancelar", RED}, {"excluir", RED},
        {"math", BLUE}, {"port", ORANGE}, {"late", RED}, {"gold", YELLOW}, {"cinza", GREY}, {"grey", GREY},
        {"gray", GREY}, {"conectar", BLUE}, {"entrar", GREEN}, {"prova", RED}, {"tarefa", BLUE},
        {"diagnostico", PURPLE}, {"reforco", ORANGE}, {"white", WHITE}, {"ranking", ORANGE}, {"task", TEAL},
        {"index", BLUE}, {"achievement", YELLOW}, {"evaluation", TEAL}, {"contentviewer", PURPLE},
        {"performance", GREEN}, {"academy", TEAL}, {"notification", BLUE}, {"follow", BLUE}};
    std::string item = lastSegment(name);
    // The last segment is searched against the whole table before the folders get a say.
    // "apps/task/prova" is RED through "prova"; a single pass over the full name gives the same
    // here, but a folder word that stands early in the table would otherwise beat a later word of
    // the item itself.
    for (auto& w : words)
        if (has(item, w.word)) return w.c;
    // Second pass over the full path, so an item without a colour word takes the colour of its
    // area: an unmatched item under a "ranking" folder becomes ORANGE.
    for (auto& w : words)
        if (has(name, w.word)) return w.c;
    // With no word at all, a hash of the full name spreads the textures over six colours. The 6
    // below is the length of this palette, and the two must change together.
    static const Rgb palette[] = {BLUE, GREEN, ORANGE, PURPLE, TEAL, YELLOW};
    return palette[stableHash(name) % 6];
}

// Looks at the last segment alone, so a folder name cannot grey out everything inside it. The
// capital "Off" is listed beside "_off" because the match is case-sensitive.
bool isDisabled(const std::string& name) {
    std::string item = lastSegment(name);
    for (const char* w : {"_off", "Off", "disable", "desabilitado", "_blur", "cinza", "_grey", "_gray", "inat", "lock"})
        if (has(item, w)) return true;
    return false;
}

// Pressed pictures are recognised by suffixes that differ from family to family. A final "2"
// counts just for the player and confirm buttons: "subbar_bt2", for instance, ends in 2 and is
// still drawn raised. The suffix "_ativa" marks the selected tab, which the tab looks also read
// through this flag.
bool isPressed(const std::string& name) {
    std::string item = lastSegment(name);
    if (has(item, "_down") || item.ends_with("_ativa")) return true;
    if (has(name, "bt_player_") && item.ends_with("2")) return true;
    if ((has(item, "confirmar_") ) && item.ends_with("2")) return true;
    if (has(name, "apps/common/bt_") && item.ends_with("b")) return true;
    return false;
}

// Finds the icon for a name, or nothing when no word fits; lookFor() uses that difference to tell
// icon buttons from plain ones. It searches the full path, so entries such as "achievement/icon"
// can join a folder to an item. The first entry found wins: "clock" has to stand before "lock", or
// a clock would show the lock's icon. The values lie in Unicode's private use area, so they have a
// meaning only in the font that drawIcon() uses.
std::optional<char32_t> glyphFor(const std::string& name) {
    struct G { const char* word; char32_t glyph; };
    static const G glyphs[] = {
        {"lupa", 0xf002}, {"icon_calendario", 0xf073}, {"clock", 0xf017}, {"lock", 0xf023}, {"home_icon", 0xf015},
        {"icon_user", 0xf007}, {"icon_password", 0xf084}, {"audio", 0xf028}, {"game", 0xf11b}, {"jogo", 0xf11b},
        {"activity", 0xf12e}, {"interativo", 0xf12e}, {"link", 0xf0c1}, {"video", 0xf03d}, {"youtube", 0xf16a},
        {"txt", 0xf0f6}, {"texto", 0xf0f6}, {"img", 0xf03e}, {"imagem", 0xf03e}, {"keyboard", 0xf11c},
        {"info", 0xf129}, {"alerta", 0xf071}, {"nao_conectado", 0xf1e6}, {"servidor", 0xf233},
        {"atualizar", 0xf021}, {"btn_copy", 0xf0c5}, {"btn_add", 0xf067}, {"excluir", 0xf1f8}, {"opcoes", 0xf013},
        {"modo_local", 0xf233}, {"modo_online", 0xf0ac}, {"ico_bt_entrar", 0xf090}, {"icon_modal", 0xf059},
        {"copyright", 0xf1f9}, {"sair", 0xf08b}, {"fechar", 0xf00d}, {"player_play", 0xf04b},
        {"player_pause", 0xf04c}, {"player_stop", 0xf04d}, {"seta_mais", 0xf067}, {"icon_indice", 0xf02d},
        {"icon_pratica", 0xf19d}, {"icon_ranking", 0xf080}, {"icon_agenda", 0xf073}, {"icon_conquistas", 0xf091},
        {"trophy", 0xf091}, {"trofeu", 0xf091}, {"medalha", 0xf0a3}, {"interrogacao", 0xf128}, {"novo", 0xf12a},
        {"icon_eixo", 0xf0e8}, {"icon_hab", 0xf0eb}, {"icon_mod", 0xf1b3}, {"bar_icon", 0xf0ae}, {"prova", 0xf040},
        {"tarefa", 0xf0ae}, {"diagnostico", 0xf0f1}, {"reforco", 0xf01e}, {"tentativas", 0xf01e},
        {"icon_play1", 0xf144}, {"check", 0xf00c}, {"next", 0xf061}, {"icone_tree", 0xf1bb},
        {"icone_disciplina", 0xf02d}, {"bt_truncate", 0xf141}, {"acerto", 0xf00c}, {"erro", 0xf00d},
        {"professor", 0xf19d}, {"ico_inat", 0xf05e}, {"bt_pontos_fortes", 0xf164}, {"bt_pontos_fracos", 0xf165},
        {"bt_visao_detalhada", 0xf06e}, {"info_credits", 0xf05a}, {"bt_voltar_p_menu", 0xf015},
        {"conteudo", 0xf15c}, {"empty", 0xf10c}, {"achievement/icon", 0xf091}, {"index/icon", 0xf02d},
        {"ranking/icon", 0xf080}, {"academy/icon", 0xf19d}, {"logo_mirto", 0xf19d}, {"lupa_ranking", 0xf002},
        {"icon_keyboard_2", 0xf11c}, {"bt_conectado", 0xf00c}, {"bt_conectar", 0xf1e6}, {"bt_info", 0xf129},
        {"btn_conectado", 0xf00c}, {"btn_conectar", 0xf1e6}};
    for (auto& g : glyphs)
        if (has(name, g.word)) return g.glyph;
    // Numbered icons that no word has claimed. substr(5) skips "icon_", and atoi() stops at the
    // first character that is not a digit, so a suffix after the number does not change the icon.
    if (has(name, "menu/icons/icon_")) {
        static const char32_t axes[] = {0xf1ec, 0xf02d, 0xf1ab, 0xf0c3, 0xf0ac, 0xf001, 0xf1fc, 0xf12e, 0xf06c, 0xf0c0};
        int n = std::atoi(lastSegment(name).substr(5).c_str());
        // Maps 1 to 10 onto indexes 0 to 9 and then starts again: 1 gives 10 % 10 = 0, 10 gives 9,
        // 11 gives 0. Adding 9 instead of subtracting 1 keeps the index from going negative when
        // atoi() finds no number and returns 0; that case gives 9.
        return axes[(n + 9) % 10];
    }
    return std::nullopt;
}

// ---- Looks --------------------------------------------------------------------------------------

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRect(cr, x + 1, y + 3, w - 2, h - 3, r);
    cairo_set_source_rgba(cr, 0.1, 0.15, 0.25, 0.18);
    cairo_fill(cr);
}

void panel(cairo_t* cr, double w, double h, Rgb body, double radius, bool framed, Rgb header = {-1, 0, 0},
           double band = 0) {
    softShadow(cr, 0, 0, w, h, radius);
    // The body ends at h - 3, which leaves the last 3 pixels for the shadow.
    roundedRect(cr, 1, 1, w - 2, h - 4, radius);
    fillVertical(cr, 0, h, lighter(body, 0.25), body);
    // fillVertical() leaves the outline as the current path, and the stroke uses it for the edge.
    // Without a frame the path has to be dropped by hand, or it would become part of the next
    // shape.
    if (framed) {
        cairo_set_line_width(cr, 2);
        Rgb edge = darker(body, 0.18);
        cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
    if (header.r >= 0) {
        // A coloured title band inside the top grid row.
        cairo_save(cr);
        // The band is a plain rectangle clipped to the board's outline, which gives it the board's
        // rounded top corners and a straight lower edge.
        roundedRect(cr, 1, 1, w - 2, h - 4, radius);
        cairo_clip(cr);
        // A tall unscaled top row holds a popup title (18 px down, about 34 high): the band spans it.
        const double bandH = band > 0 ? band : std::min(h * 0.4, radius * 2.2);
        // When the height is not given, a 200 by 150 board with radius 16 gets min(150 * 0.4, 16 *
        // 2.2) = 35.2 pixels, and a 60 by 60 one with radius 18 gets 24.
        cairo_rectangle(cr, 0, 0, w, bandH);
        fillVertical(cr, 0, bandH, lighter(header, 0.2), header);
        // cairo_restore() lifts the clip but does not touch the path, so the band's rectangle is
        // cleared here.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// `shine` scales the top highlight: skins under white labels keep it faint so the labels stay legible.
void button(cairo_t* cr, double w, double h, Rgb c, bool pressed, bool disabled, double radius,
            std::optional<char32_t> glyph, double shine = 1.0) {
    // Greying comes first, so the lip, the face and its shades, which are derived from c, follow
    // it.
    if (disabled) c = mix(c, GREY, 0.8);
    // The height of the darker lip that shows under the face. For h = 54 a raised face covers 1 to
    // 50 and leaves 4 pixels of lip; a pressed one covers 3 to 53 and leaves 1, so it looks pushed
    // down while the picture keeps its size.
    double drop = pressed ? 1 : 4;
    roundedRect(cr, 1, 2, w - 2, h - 2, radius);
    Rgb base = darker(c, 0.28);
    cairo_set_source_rgb(cr, base.r, base.g, base.b);
    cairo_fill(cr);
    roundedRect(cr, 1, pressed ? 3 : 1, w - 2, h - 1 - drop - (pressed ? 2 : 0), radius);
    // A raised face runs from light at the top to c. A pressed one is slightly darker than c over
    // its whole height, and shine has no effect on its gradient.
    Rgb top = pressed ? darker(c, 0.1) : lighter(c, 0.3 * shine);
    fillVertical(cr, 0, h - drop, top, pressed ? darker(c, 0.05) : c);
    // Drops the face's outline so that the gloss below is filled alone.
    cairo_new_path(cr);
    // A gloss band along the top edge.
    roundedRect(cr, 4, pressed ? 5 : 3, w - 8, std::max(2.0, (h - drop) * 0.3), radius * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, (pressed ? 0.08 : 0.22) * shine);
    cairo_fill(cr);
    if (glyph) {
        // The icon is half as high as the face or the width, whichever is smaller, and centred on
        // the face instead of on the whole picture. A 56 by 56 raised button gives 52 * 0.5 = 26
        // at y 26; when pressed the icon moves down with the face.
        double s = std::min(w, h - drop) * 0.5;
        drawIcon(cr, *glyph, w / 2, (h - drop) / 2 + (pressed ? 2 : 0), s, disabled ? hex(0xF2F4F6) : WHITE);
    }
}

// Draws a strip with rounded ends. The radius is limited both by the unscaled cap and by half the
// thickness, so a thin bar ends in half circles. A vertical bar is shaded from left to right,
// across its thickness like the horizontal one.
void bar(cairo_t* cr, double w, double h, Rgb c, double cap, bool vertical, bool disabled) {
    if (disabled) c = mix(c, GREY, 0.8);
    double r = std::min(cap, (vertical ? w : h) / 2);
    roundedRect(cr, 0, 0, w, h, r);
    if (vertical) {
        // fillVertical() shades from top to bottom, so the sideways gradient is built here. The
        // pattern belongs to this function: cairo_set_source() takes its own reference, and the
        // destroy call gives up ours.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, lighter(c, 0.25).r, lighter(c, 0.25).g, lighter(c, 0.25).b);
        cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        fillVertical(cr, 0, h, lighter(c, 0.3), c);
        cairo_new_path(cr);
        // A darker strip along the bottom, 12 percent of the height but at least 2 pixels: 5.28
        // for a 44 pixel bar. It starts and ends half a radius in, to keep clear of the rounded
        // ends.
        cairo_rectangle(cr, r * 0.5, h - std::max(2.0, h * 0.12), w - r, std::max(2.0, h * 0.12));
        Rgb d = darker(c, 0.15);
        cairo_set_source_rgba(cr, d.r, d.g, d.b, 0.6);
        cairo_fill(cr);
    }
}

// Draws a round icon. The 2 pixels taken off the radius make room for the shadow and the ring: at
// 56 pixels the radius is 26 and the shadow ends at 28 + 1.5 + 26 = 55.5.
void badge(cairo_t* cr, double w, double h, Rgb c, char32_t glyph, bool disabled) {
    if (disabled) c = mix(c, GREY, 0.8);
    double r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, w / 2, h / 2 + 1.5, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.1, 0.15, 0.25, 0.18);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    fillVertical(cr, h / 2 - r, h / 2 + r, lighter(c, 0.3), c);
    // The ring strokes the path that fillVertical() left behind. Its width follows the radius but
    // stops shrinking at 1.5, so the 18 pixel marks of the task rows, with a radius of 7, still
    // show one.
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    drawIcon(cr, glyph, w / 2, h / 2, r * 1.0, WHITE);
}

// A disabled star turns plain GREY, with nothing left of its own colour, unlike the other
// painters, which mix towards grey. The outline strokes the path that is still current after the
// fill.
void star(cairo_t* cr, double w, double h, Rgb c, bool disabled) {
    if (disabled) c = GREY;
    drawStar(cr, w / 2, h / 2 + 1, std::min(w, h) / 2 - 2, std::min(w, h) / 4.6);
    fillVertical(cr, 0, h, lighter(c, 0.35), c);
    Rgb d = darker(c, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, d.r, d.g, d.b);
    cairo_stroke(cr);
}

// Draws the bird facing right, with its parts measured from the body's centre and r so that it
// scales as one. In a 72 by 64 picture r is 23.04 and the tip of the beak reaches 34.56 + 1.55 *
// 23.04 = 70.3, just inside the right edge; a larger r or cx would cut it off.
void bird(cairo_t* cr, double w, double h, Rgb c) {
    double cx = w * 0.48, cy = h * 0.55, r = std::min(w, h) * 0.36;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The stretch turns the circle into an oval body. A path keeps the shape it had when it was
    // built, so the oval survives the restore, and the parts drawn afterwards are not stretched.
    cairo_scale(cr, 1.15, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    fillVertical(cr, cy - r, cy + r, lighter(c, 0.3), c);
    cairo_new_path(cr);
    // Angles grow clockwise on screen because y points down, so 0 to pi is the lower half of the
    // circle.
    cairo_arc(cr, cx, cy + r * 0.25, r * 0.6, 0, M_PI);  // belly
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, cx - r * 0.5, cy);  // wing
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.7, cx + r * 0.5, cy - r * 0.2, cx + r * 0.2, cy + r * 0.3);
    cairo_close_path(cr);
    Rgb d = darker(c, 0.2);
    cairo_set_source_rgb(cr, d.r, d.g, d.b);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.55, cy - r * 0.35, r * 0.16, 0, 2 * M_PI);  // eye
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.6, cy - r * 0.35, r * 0.08, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, INK.r, INK.g, INK.b);
    cairo_fill(cr);
    cairo_move_to(cr, cx + r * 1.1, cy - r * 0.2);  // beak
    cairo_line_to(cr, cx + r * 1.55, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 1.1, cy + r * 0.12);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, ORANGE.r, ORANGE.g, ORANGE.b);
    cairo_fill(cr);
}

// Draws a leaf lying on its side from x 2 to w - 2, with its midrib. The control points lie above
// and below the box, but the curve itself stays inside: half way along it is at about 0.11 h on
// one side and 0.89 h on the other.
void leaf(cairo_t* cr, double w, double h, Rgb c) {
    cairo_move_to(cr, 2, h / 2);
    cairo_curve_to(cr, w * 0.3, -h * 0.1, w * 0.8, h * 0.05, w - 2, h / 2);
    cairo_curve_to(cr, w * 0.8, h * 0.95, w * 0.3, h * 1.1, 2, h / 2);
    fillVertical(cr, 0, h, lighter(c, 0.25), darker(c, 0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, 4, h / 2);
    cairo_line_to(cr, w - 6, h / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The product's mark: the bird on its hill in a sky disc beside a stack of books with an apple,
// on a cream plate framed like the boards, in the palette of the rest of the art.
void logo(cairo_t* cr, double w, double h) {
    roundedRect(cr, 3, 6, w - 6, h - 8, 28);
    cairo_set_source_rgba(cr, 0.1, 0.15, 0.25, 0.18);
    cairo_fill(cr);
    roundedRect(cr, 3, 2, w - 6, h - 8, 28);
    fillVertical(cr, 2, h - 6, WHITE, CREAM);
    cairo_new_path(cr);
    // The 3 pixel frame runs 1.5 inside the plate's edge, with the radius smaller by the same 1.5,
    // so the outer side of the stroke falls exactly on the plate's outline.
    roundedRect(cr, 4.5, 3.5, w - 9, h - 11, 26.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, TEAL.r, TEAL.g, TEAL.b);
    cairo_stroke(cr);

    const double cx = 62, cy = h / 2 - 2, r = 44;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillVertical(cr, cy - r, cy + r, SKY, lighter(BLUE, 0.1));
    cairo_new_path(cr);
    cairo_save(cr);
    // Everything up to the restore is cut to the sky disc, because the hill is part of a circle
    // much larger than the part that shows.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    // With h = 120 the disc's centre is at y 58, so this circle is centred at 132 with radius 52.
    // Its top is at 80, where the gradient below starts, and the clip ends the hill at the disc's
    // lower edge, 102.
    cairo_arc(cr, cx - 10, cy + r + 30, 52, 0, 2 * M_PI);
    fillVertical(cr, cy + r - 22, cy + r, lighter(GREEN, 0.2), GREEN);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 22, cy - 20, 8, 0, 2 * M_PI);  // a small cloud
    cairo_arc(cr, cx - 12, cy - 24, 9, 0, 2 * M_PI);
    cairo_arc(cr, cx - 3, cy - 20, 7, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 34, cy - 22);
    bird(cr, 70, 62, YELLOW);
    cairo_restore(cr);
    // The white ring comes after the clip is lifted and covers the cut edges of the sky and the
    // hill.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, WHITE.r, WHITE.g, WHITE.b);
    cairo_stroke(cr);

    struct Book { double x, y, w; Rgb c; };
    // Listed from the bottom book to the top one. They stand 23 apart and are 21 high, which
    // leaves a gap of 2 between them.
    const Book books[] = {{124, 86, 172, PURPLE}, {134, 63, 156, ORANGE}, {128, 40, 164, GREEN}};
    for (const Book& b : books) {
        const double bh = 21;
        roundedRect(cr, b.x, b.y, b.w, bh, 6);
        fillVertical(cr, b.y, b.y + bh, lighter(b.c, 0.15), darker(b.c, 0.08));
        cairo_new_path(cr);
        roundedRect(cr, b.x + b.w - 14, b.y + 3, 11, bh - 6, 3);  // the pages' edge
        cairo_set_source_rgb(cr, 1, 0.98, 0.93);
        cairo_fill(cr);
        cairo_rectangle(cr, b.x + 14, b.y + 4, 5, bh - 8);  // a band on the cover
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
        cairo_rectangle(cr, b.x + 24, b.y + 4, 3, bh - 8);
        cairo_fill(cr);
    }
    // The centre at 28 plus the radius of 12 gives 40, the y of the top book, so the apple rests
    // on it. Moving either one means moving the other.
    const double ax = 244, ay = 28, ar = 12;  // the apple on the top book
    cairo_arc(cr, ax - 5, ay, ar, 0, 2 * M_PI);
    cairo_arc(cr, ax + 5, ay, ar, 0, 2 * M_PI);
    fillVertical(cr, ay - ar, ay + ar, lighter(RED, 0.2), darker(RED, 0.1));
    cairo_new_path(cr);
    cairo_arc(cr, ax - 7, ay - 4, 3.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, ax, ay - ar + 2);
    cairo_line_to(cr, ax + 1, ay - ar - 5);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, BROWN.r, BROWN.g, BROWN.b);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, ax + 2, ay - ar - 9);
    leaf(cr, 16, 9, GREEN);
    cairo_restore(cr);
}


// A brown branch with two leaves across the top `h` pixels of a picture `w` wide.
void branch(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h * 0.2);
    cairo_set_source_rgb(cr, BROWN.r, BROWN.g, BROWN.b);
    cairo_move_to(cr, 6, h * 0.7);
    cairo_curve_to(cr, w * 0.3, h * 0.5, w * 0.6, h * 0.8, w - 6, h * 0.5);
    cairo_stroke(cr);
    for (double x : {0.3, 0.65}) {
        cairo_save(cr);
        cairo_translate(cr, w * x, h * 0.2);
        leaf(cr, 36, 22, GREEN);
        cairo_restore(cr);
    }
}


// One bird tile's branch (the tiles stand 205 apart): it enters at `left` and leaves at `right`
// (heights of the wood's top), level where the bird perches at (px, py), so that neighbouring
// tiles join into one branch. A last tile's branch ends in a tip with a tuft of leaves.
void tileBranch(cairo_t* cr, double w, double left, double px, double py, double right, bool last) {
    const double t = 14, half = t / 2;
    cairo_set_source_rgb(cr, BROWN.r, BROWN.g, BROWN.b);
    cairo_set_line_width(cr, t);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, 0, left + half);
    cairo_curve_to(cr, px * 0.5, left + half, px * 0.5, py + half, px, py + half);
    // A last tile stops 28 pixels short of its right edge, which leaves room for the tip and its
    // leaves, and rises 8 there. Its right value is not used for the wood.
    const double end = last ? w - 28 : w, endY = last ? py + half - 8 : right + half;
    cairo_curve_to(cr, px + (end - px) * 0.5, py + half, px + (end - px) * 0.5, endY, end, endY);
    if (last) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, t * 0.7);
    }
    cairo_stroke(cr);
    // A lighter line along the top of the wood.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 0.9, 0.75, 0.35);
    cairo_move_to(cr, 0, left + 3);
    cairo_curve_to(cr, px * 0.5, left + 3, px * 0.5, py + 3, px, py + 3);
    // endY is the middle line of the wood, so half is taken off to get back to its top before the
    // same offset of 3 is added. On a last tile the line stops 6 before the tip.
    cairo_curve_to(cr, px + (end - px) * 0.5, py + 3, px + (end - px) * 0.5, endY - half + 3, end - (last ? 6 : 0),
                   endY - half + 3);
    cairo_stroke(cr);
    // Turns a leaf about its stem end: the point (x, y) is near where the leaf leaves the wood,
    // and a positive angle tips it downwards.
    auto leafAt = [&](double x, double y, double angle) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        leaf(cr, 34, 20, GREEN);
        cairo_restore(cr);
    };
    // Leaves hang below the wood away from the perch, where the tile's button and badge stand.
    const double away = px < w / 2 ? w - 45 : 20;
    const double awayY = px < w / 2 ? right : left;
    // A bird on the left half puts the leaf at the right edge, and the other way round. A last
    // tile with its bird on the left has no wood at the right edge and no height for it, so that
    // leaf is left out.
    if (!last || px >= w / 2) leafAt(away, awayY + t - 2, 0.5);
    if (last) {
        leafAt(end - 8, endY - 22, -0.6);
        leafAt(end - 4, endY - 4, 0.3);
    }
}

// The achievements app's own background, stretched to the app: a light sky behind the tabs and
// the branches, and a dark green ground under the counter's bird and its white count.
void achievementGround(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h * 0.8, CREAM, hex(0xDDF1FA));
    cairo_new_path(cr);
    // The sky gradient ends at 0.8 h, a little below the ground's top at 0.76 h, so its last part
    // is covered. The ground's edge waves within 6 pixels of this line, and its gradient starts at
    // top - 6 to take in the highest point.
    const double top = h * 0.76;
    cairo_move_to(cr, 0, top + 6);
    cairo_curve_to(cr, w * 0.25, top - 4, w * 0.4, top - 4, w * 0.5, top);
    cairo_curve_to(cr, w * 0.62, top + 5, w * 0.8, top - 6, w, top + 4);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillVertical(cr, top - 6, h, hex(0x5FA845), hex(0x2F6426));
}

// Draws a toothed seal: 24 corners that alternate between the outer and the inner radius. Starting
// at -pi / 2 puts a tooth at the very top. At 34 by 34 the radii are 16 and 12.48.
void newBadge(cairo_t* cr, double w, double h) {
    const int points = 12;
    const double cx = w / 2, cy = h / 2, outer = std::min(w, h) / 2 - 1, inner = outer * 0.78;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = M_PI * i / points - M_PI / 2, r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillVertical(cr, 0, h, lighter(RED, 0.2), darker(RED, 0.1));
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    drawIcon(cr, 0xf12a, cx, cy, outer * 0.95, WHITE);
}

// Mixes fractions of w and h for the trunk with fixed pixels for the branches' heights and the
// board, so it belongs to the 200 by 370 picture that lookFor() gives it.
void trunk(cairo_t* cr, double w, double h, bool twoBranches, bool blurred) {
    Rgb c = blurred ? mix(BROWN, GREY, 0.7) : BROWN;
    cairo_move_to(cr, w * 0.35, h);
    cairo_curve_to(cr, w * 0.42, h * 0.6, w * 0.38, h * 0.3, w * 0.44, 0);
    cairo_line_to(cr, w * 0.56, 0);
    cairo_curve_to(cr, w * 0.62, h * 0.3, w * 0.58, h * 0.6, w * 0.65, h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    // The branches reach into the crowns, which stand above the trunk's first 120 pixels.
    cairo_move_to(cr, w * 0.5, 130);
    cairo_line_to(cr, w * 0.15, 60);
    if (twoBranches) {
        cairo_move_to(cr, w * 0.5, 100);
        cairo_line_to(cr, w * 0.85, 40);
    }
    cairo_stroke(cr);
    // The small board nailed to the trunk under the level's points and their title (the card puts
    // them 58 to 138 across and 112 to 172 down the trunk): dark text on bark is lost.
    if (blurred) return;  // the cards aside show no points
    // Spans 56 to 138 across and 108 to 174 down, which takes in the area of the points and their
    // title.
    roundedRect(cr, 56, 108, 82, 66, 9);
    fillVertical(cr, 108, 174, WHITE, CREAM);
    cairo_new_path(cr);
    roundedRect(cr, 57, 109, 80, 64, 8);
    cairo_set_line_width(cr, 2);
    Rgb edge = darker(c, 0.1);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_stroke(cr);
}

// Four overlapping circles form one path with one fill, so the gradient runs over the whole crown
// instead of starting again in each circle. The rows are centre x, centre y and radius, as
// fractions of w, h and the smaller side.
void crown(cairo_t* cr, double w, double h, Rgb c) {
    const double blobs[][3] = {{0.3, 0.6, 0.28}, {0.7, 0.6, 0.28}, {0.5, 0.38, 0.34}, {0.5, 0.68, 0.3}};
    for (auto& b : blobs) {
        cairo_arc(cr, w * b[0], h * b[1], std::min(w, h) * b[2], 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    fillVertical(cr, 0, h, lighter(c, 0.25), darker(c, 0.1));
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.4, h * 0.3, std::min(w, h) * 0.12, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill(cr);
}

void sky(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0x7CC8F2), hex(0xE6F6FF));
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Five clouds, 0.2 of the width apart, at three heights that repeat: 0.15, 0.23 and 0.31
        // of h, then 0.15 and 0.23 again. Each has three puffs, with the middle one larger and
        // higher.
        double x = w * (0.1 + 0.2 * i), y = h * (0.15 + 0.08 * (i % 3)), r = w * 0.05;
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, x + k * r * 0.9, y - (k == 1 ? r * 0.4 : 0), r * (k == 1 ? 1.1 : 0.8), 0, 2 * M_PI);
            cairo_close_path(cr);
        }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    // The puffs are filled together. Filled one by one at this opacity, they would look denser
    // where they overlap.
    cairo_fill(cr);
    cairo_move_to(cr, 0, h * 0.75);
    cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.6, h * 0.85, w, h * 0.7);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillVertical(cr, h * 0.6, h, hex(0x9BD77A), hex(0x6CB84E));
}

// Draws earth with a jagged edge of 16 steps: even points lie at 0.18 h and odd ones at 0.1 h, so
// at 160 high the teeth run between 28.8 and 16. Above them the picture stays clear, and what lies
// behind it shows.
void ground(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_move_to(cr, 0, h * 0.18);
    for (int i = 0; i <= 16; ++i) cairo_line_to(cr, w * i / 16.0, h * (i % 2 ? 0.1 : 0.18));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, top, bottom);
}

// Points right, or down when vertical is set. The outline in the same colour, with round joins,
// softens the three corners.
void arrow(cairo_t* cr, double w, double h, Rgb c, bool vertical) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (vertical) {
        cairo_move_to(cr, w * 0.15, h * 0.3);
        cairo_line_to(cr, w * 0.85, h * 0.3);
        cairo_line_to(cr, w * 0.5, h * 0.8);
    } else {
        cairo_move_to(cr, w * 0.3, h * 0.15);
        cairo_line_to(cr, w * 0.8, h * 0.5);
        cairo_line_to(cr, w * 0.3, h * 0.85);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Draws a speech balloon whose body takes 78 percent of the height and whose tail takes the rest.
// At 56 high the body is about 43.7, so its middle lies near 22 with the tail below and near 34
// with the tail on top. The tail's base overlaps the body slightly so that no seam shows.
void balloon(cairo_t* cr, double w, double h, Rgb c, bool tailUp) {
    double body = h * 0.78;
    double top = tailUp ? h - body : 0;
    roundedRect(cr, 1, top, w - 2, body - 1, 10);
    if (tailUp) {
        cairo_move_to(cr, w * 0.42, top + 1);
        cairo_line_to(cr, w * 0.5, 1);
        cairo_line_to(cr, w * 0.58, top + 1);
    } else {
        cairo_move_to(cr, w * 0.42, body - 2);
        cairo_line_to(cr, w * 0.5, h - 1);
        cairo_line_to(cr, w * 0.58, body - 2);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
}

// c colours the edge alone; the board itself stays wood-coloured, and disabled greys both. The
// radius is limited by the cap and by half the height, as in bar().
void plate(cairo_t* cr, double w, double h, Rgb c, double cap, bool disabled) {
    // A wooden sign board with a coloured edge.
    Rgb wood = disabled ? mix(hex(0xD9A86C), GREY, 0.7) : hex(0xD9A86C);
    double r = std::min(cap, h / 2);
    softShadow(cr, 0, 0, w, h, r);
    roundedRect(cr, 0, 0, w, h - 3, r);
    fillVertical(cr, 0, h, lighter(wood, 0.2), wood);
    cairo_set_line_width(cr, 3);
    Rgb e = disabled ? GREY : c;
    cairo_set_source_rgb(cr, e.r, e.g, e.b);
    cairo_stroke(cr);
}

// The size of the picture and the function that fills it. The function runs after lookFor() has
// returned, so the lambdas stored here must capture by value; a reference to a local would no
// longer be valid.
struct Look {
    int w = 56, h = 56;
    DrawFn fn;
};

// Works out the facts about the name first and then tries the rules from the most particular to
// the most general. Exact names and narrow word tests come first, then sliced textures, buttons,
// icons and boxes, and a round badge at the end. A new rule must stand ahead of any broader one
// that would also match its names.
Look lookFor(const std::string& name, const std::map<std::string, Picture>& sheets) {
    std::string item = lastSegment(name);
    Rgb c = colorFor(name);
    bool disabled = isDisabled(name), pressed = isPressed(name);
    auto glyph = glyphFor(name);
    SliceNeed need;
    if (auto it = sliceNeeds().find(name); it != sliceNeeds().end()) need = it->second;
    // Replaces the sides that the slicing fixes and keeps the others as asked. A nine-slice with
    // grid 29,29,2,2 gives 60 by 60 whatever is passed, a ThreeH need replaces the width alone,
    // and without slicing both values come back as they were.
    auto fit = [&](int w, int h) {
        // Width and height that satisfy the grid and keep symmetric margins.
        if (need.kind == Slice::Nine || need.kind == Slice::ThreeH) w = need.minW;
        if (need.kind == Slice::Nine || need.kind == Slice::ThreeV) h = need.minH;
        if (need.kind == Slice::Nine) {
            w = std::max(w, need.minW);
            h = std::max(h, need.minH);
        }
        return std::pair{w, h};
    };
    double capW = need.capW ? need.capW : 12, capH = need.capH ? need.capH : 12;
    // One radius serves both directions, so the smaller cap sets it: caps of 18 and 20 give 18.
    double radius = std::min(capW, capH);

    // The login keyboard button: a key cap that fits inside a 40 px input, and a small keyboard
    // drawn over it at (its width / 2, its height), which centres it on the cap.
    if (name == "menu/bg_textarea_login")
        return {48, 37, [](cairo_t* cr, double w, double h) {
                    roundedRect(cr, 1, 1, w - 2, h - 2, 8);
                    fillVertical(cr, 0, h, hex(0xF4F7FA), hex(0xDCE4EC));
                    cairo_set_source_rgb(cr, GREY.r, GREY.g, GREY.b);
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                }};
    if (name == "menu/icon_keyboard")
        return {24, 12, [](cairo_t* cr, double w, double h) {
                    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 2);
                    cairo_set_source_rgb(cr, 0.3, 0.35, 0.42);
                    cairo_fill(cr);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    // Two rows of five keys, 4 apart, with a space bar below. They gather in one
                    // path and share one fill.
                    for (int row = 0; row < 2; ++row)
                        for (int k = 0; k < 5; ++k) cairo_rectangle(cr, 2.5 + k * 4, 2 + row * 3.5, 2.5, 2);
                    cairo_rectangle(cr, 6.5, 9, 11, 1.6);
                    cairo_fill(cr);
                }};
    // The connectivity levels 0 to 3: three rising signal bars, as many filled as the level.
    if (name.starts_with("menu/barra_conexao_")) {
        const int level = name.back() - '0';
        return {44, 32, [level](cairo_t* cr, double w, double h) {
                    for (int i = 0; i < 3; ++i) {
                        // At 32 high the bars are 10.8, 20.4 and 30 tall and stand on the same
                        // line, one pixel above the bottom edge. With i < level, level 0 leaves
                        // them all pale and level 3 fills all three.
                        const double bw = 10, gap = 5, bh = h * (0.4 + 0.3 * i) - 2;
                        roundedRect(cr, 2 + i * (bw + gap), h - 1 - bh, bw, bh, 3);
                        const Rgb fill = i < level ? GREEN : hex(0xD5DCE3);
                        cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
                        cairo_fill_preserve(cr);
                        cairo_set_source_rgb(cr, GREY.r, GREY.g, GREY.b);
                        cairo_set_line_width(cr, 1);
                        cairo_stroke(cr);
                    }
                }};
    }
    // The ranking list's frame is dark so that the white rows read on it.
    if (name == "apps/ranking/bg_ranking") {
        auto [w, h] = fit(68, 64);
        return {w, h, [](cairo_t* cr, double w, double h) {
                    roundedRect(cr, 1, 1, w - 2, h - 2, 8);
                    fillVertical(cr, 0, h, hex(0x4A7CC4), hex(0x2F5D9E));
                }};
    }
    // The text-interpretation box carries a white two-line label above a 15 px bottom margin.
    if (name == "menu/box_interpretacao_de_textos")
        return {200, 96, [](cairo_t* cr, double w, double h) { button(cr, w, h, PURPLE, false, false, 16, std::nullopt); }};
    // The tie popup's board: a blue band for the white place line, a white body for the black names.
    if (name == "apps/ranking/bg_popup") {
        auto [w, h] = fit(50, 106);
        return {w, h, [](cairo_t* cr, double w, double h) {
                    roundedRect(cr, 1, 1, w - 2, h - 2, 10);
                    fillVertical(cr, 0, h, hex(0x4A7CC4), hex(0x2F5D9E));
                    cairo_new_path(cr);
                    // The white field starts at 70 and ends at h - 6, so the picture has to be
                    // taller than 76 for it to exist; a height of 106 leaves 30 pixels of white.
                    roundedRect(cr, 6, 70, w - 12, h - 76, 6);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_fill(cr);
                }};
    }
    // The performance app's boards, title ribbons, tabs and place discs, at the sizes its layout uses.
    if (name.starts_with("apps/ranking/") && need.kind == Slice::None) {
        if (item == "placa")
            return {450, 480, [](cairo_t* cr, double w, double h) { plate(cr, w, h, hex(0xB9773A), 24, false); }};
        if (item.starts_with("texto_")) {
            char32_t icon = item == "texto_ranking" ? 0xf091 : 0xf080;
            return {240, 40, [icon](cairo_t* cr, double w, double h) {
                        roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
                        fillVertical(cr, 0, h, hex(0x6FB4EA), hex(0x3C86C8));
                        drawIcon(cr, icon, w / 2, h / 2, h * 0.6, WHITE);
                    }};
        }
        if (item.starts_with("aba_")) {
            const double tabW = item.starts_with("aba_2") ? 131 : 125;
            return {static_cast<int>(tabW), 50, [pressed](cairo_t* cr, double w, double h) {
                        // The shape is taller than the picture, so its lower corners are cut away
                        // and the tab stands flat: it ends at 2 + 60 = 62, and its 12 pixel
                        // corners begin at 50, the picture's height.
                        roundedRect(cr, 2, 2, w - 4, h + 10, 12);
                        if (pressed) fillVertical(cr, 0, h, hex(0x5B8FE0), hex(0x3A68B8));
                        else fillVertical(cr, 0, h, hex(0xFFF6E6), hex(0xF1DDB8));
                    }};
        }
        if (item == "circulo")
            return {34, 34, [](cairo_t* cr, double w, double h) {
                        cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
                        fillVertical(cr, 0, h, hex(0xFFE79A), hex(0xF2C14E));
                    }};
    }

    if (name == "particles/stars")
        return {32, 32, [](cairo_t* cr, double w, double h) {
                    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
                    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
                    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.95, 0.7, 0.7);
                    // The last stop is fully clear and sits at the picture's edge. Beyond the
                    // radius the gradient repeats that stop, so cairo_paint() leaves the corners
                    // empty.
                    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
                    cairo_set_source(cr, p);
                    cairo_paint(cr);
                    cairo_pattern_destroy(p);
                }};
    if (name == "background/fundo") return {512, 384, sky};
    if (name == "common/solo")
        return {512, 160, [](cairo_t* cr, double w, double h) { ground(cr, w, h, hex(0x8CD06A), hex(0x5FA845)); }};
    if (name == "common/bgTile")
        return {64, 64, [](cairo_t* cr, double w, double h) {
                    cairo_rectangle(cr, 0, 0, w, h);
                    cairo_set_source_rgb(cr, CREAM.r, CREAM.g, CREAM.b);
                    cairo_fill(cr);
                    // The dot is well clear of the edges, so the tiles can repeat without a cut
                    // dot or a seam.
                    cairo_arc(cr, w / 2, h / 2, 6, 0, 2 * M_PI);
                    cairo_set_source_rgba(cr, ORANGE.r, ORANGE.g, ORANGE.b, 0.25);
                    cairo_fill(cr);
                }};
    if (has(name, "menu/tree/caule")) {
        bool two = has(item, "2"), blur = has(item, "blur");
        // Placed at (135, 140) of the 461-wide tree: 200 wide centres it under the crowns and the
        // points, and 370 tall it reaches down to its shadow, whose bottom is at 520.
        return {200, 370, [two, blur](cairo_t* cr, double w, double h) { trunk(cr, w, h, two, blur); }};
    }
    if (has(name, "menu/tree/copa")) {
        // "off" is tested before "blur", so an item with both words is grey.
        Rgb cc = has(item, "off") ? GREY : has(item, "blur") ? mix(GREEN, GREY, 0.6) : GREEN;
        // Tall enough that the axis icon (55 down) stands above the label (centred, 15 lower).
        return {220, 250, [cc](cairo_t* cr, double w, double h) { crown(cr, w, h, cc); }};
    }
    // The tree's shadow stands at x 36 of the tree: 400 wide it is centred under the trunk.
    const bool treeShadow = name == "menu/tree/sombra";
    // A sliced shadow, such as a "sombra_linha" with a grid, must not become an ellipse; the test
    // on need sends it on to the three-slice rules.
    if (has(item, "sombra") && need.kind == Slice::None)
        return {treeShadow ? 400 : 160, treeShadow ? 44 : 40, [](cairo_t* cr, double w, double h) {
                    cairo_save(cr);
                    cairo_translate(cr, w / 2, h / 2);
                    // Scales a unit circle into an ellipse that stays 2 pixels inside the picture.
                    // The path is built under the scale and filled after the restore.
                    cairo_scale(cr, w / 2 - 2, h / 2 - 2);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                    cairo_set_source_rgba(cr, 0.2, 0.25, 0.2, 0.3);
                    cairo_fill(cr);
                }};
    if (has(item, "grama"))
        return {256, 64, [](cairo_t* cr, double w, double h) {
                    for (int i = 0; i < 24; ++i) {
                        double x = w * i / 24.0;
                        cairo_move_to(cr, x, h);
                        // The tips cycle through 0.1, 0.4 and 0.7 of the height, since (i * 7) % 3
                        // equals i % 3. The 24 blades touch at their feet, so the bottom edge has
                        // no gaps.
                        cairo_line_to(cr, x + w / 48, h * (0.1 + 0.3 * ((i * 7) % 3)));
                        cairo_line_to(cr, x + w / 24, h);
                    }
                    fillVertical(cr, 0, h, hex(0x9BD77A), hex(0x5FA845));
                }};
    if (has(item, "moita"))
        return {160, 90, [](cairo_t* cr, double w, double h) { crown(cr, w, h * 1.3, hex(0x5FB34A)); }};
    // The trail chart stands on the earth, ground height less 10, with its points 72 to 112 from its
    // top and its band centred 15 above its middle: 224 puts the band behind the points and leaves
    // room for the balloons above and below them.
    if (has(item, "terra"))
        // Flat on top: the grass stands on its upper edge with nothing showing between them.
        return {256, 224, [](cairo_t* cr, double w, double h) {
                    cairo_rectangle(cr, 0, 0, w, h);
                    fillVertical(cr, 0, h, hex(0xC89A66), hex(0x9C6E42));
                }};
    if (has(item, "passarinho") || has(item, "indicacao_") || has(item, "icon_bird") || has(name, "animation/bird"))
        return {72, 64, [c](cairo_t* cr, double w, double h) { bird(cr, w, h, c); }};
    if (has(item, "corda"))
        return {12, 120, [](cairo_t* cr, double w, double h) {
                    cairo_rectangle(cr, w * 0.25, 0, w * 0.5, h);
                    fillVertical(cr, 0, h, hex(0xC9A26B), hex(0xA07A48));
                    cairo_new_path(cr);
                    cairo_set_source_rgba(cr, 0.4, 0.25, 0.1, 0.4);
                    for (double y = 4; y < h; y += 8) {
                        cairo_move_to(cr, w * 0.25, y);
                        cairo_line_to(cr, w * 0.75, y + 4);
                    }
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                }};
    if (has(item, "folha")) return {48, 30, [c](cairo_t* cr, double w, double h) { leaf(cr, w, h, mix(c, GREEN, 0.6)); }};
    // Has to stand before the "ovo" rule below: "novo" contains "ovo" and would be drawn as an
    // egg.
    if (name == "apps/achievement/novo") return {34, 34, newBadge};
    if (name == "apps/achievement/fundo50") return {256, 192, achievementGround};
    // Placed ahead of the button rules, because "bt" and the "info" glyph together would make it a
    // 56 pixel square button.
    if (name.starts_with("apps/achievement/bt_info")) {
        // Small, so it stands under the perch between the egg and the badge.
        return {36, 36, [c](cairo_t* cr, double w, double h) {
                    cairo_arc(cr, w / 2, h / 2 + 1, w / 2 - 1, 0, 2 * M_PI);
                    Rgb base = darker(c, 0.3);
                    cairo_set_source_rgb(cr, base.r, base.g, base.b);
                    cairo_fill(cr);
                    cairo_arc(cr, w / 2, h / 2 - 1, w / 2 - 2, 0, 2 * M_PI);
                    fillVertical(cr, 0, h, lighter(c, 0.3), c);
                    cairo_set_line_width(cr, 1.5);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_stroke(cr);
                    drawIcon(cr, 0xf129, w / 2, h / 2 - 1, h * 0.5, WHITE);
                }};
    }
    {
        // The bird tiles' branches: where each enters and leaves, and where its bird perches.
        struct TileBranch { const char* name; double left, px, py, right; bool last; };
        // Each right matches the left of the next tile: galho5 leaves at 150 and galho2 enters at
        // 150, then 120 leads to galho3, 130 to galho4 and 150 to galho5 again. A changed height
        // must be changed on both sides of the join. The 0 on the entries with last set is a
        // filler that tileBranch() does not draw from.
        static const TileBranch tiles[] = {
            {"apps/achievement/galho2", 150, 77, 176, 120, false}, {"apps/achievement/galho2b", 150, 77, 176, 0, true},
            {"apps/achievement/galho3", 120, 78, 70, 130, false},  {"apps/achievement/galho3b", 120, 78, 70, 0, true},
            {"apps/achievement/galho4", 130, 111, 179, 150, false}, {"apps/achievement/galho4b", 130, 111, 179, 0, true},
            {"apps/achievement/galho5", 150, 103, 104, 150, false}, {"apps/achievement/galho5b", 150, 103, 104, 0, true}};
        for (const auto& tb : tiles)
            if (name == tb.name)
                return {205, 273, [tb](cairo_t* cr, double w, double) {
                            tileBranch(cr, w, tb.left, tb.px, tb.py, tb.right, tb.last);
                            // The prefix covers both galho5 and galho5b. The twig's coordinates
                            // are absolute within the 205 by 273 tile.
                            if (std::string(tb.name).starts_with("apps/achievement/galho5")) {
                                // The first tile's bird perches on a twig above and left of the branch's.
                                cairo_set_source_rgb(cr, BROWN.r, BROWN.g, BROWN.b);
                                cairo_set_line_width(cr, 10);
                                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                                cairo_move_to(cr, 128, 112);
                                cairo_curve_to(cr, 112, 96, 100, 83, 83, 83);
                                cairo_curve_to(cr, 72, 83, 62, 81, 54, 76);
                                cairo_stroke(cr);
                                cairo_save(cr);
                                cairo_translate(cr, 30, 62);
                                cairo_rotate(cr, -0.3);
                                leaf(cr, 30, 18, GREEN);
                                cairo_restore(cr);
                            }
                        }};
    }
    if (has(name, "apps/task/") &&
        (item == "tarefa" || item == "prova" || item == "diagnostico" || item == "reforco" || item == "tentativas"))
        // The task row's info line: a small mark before each text.
        return {18, 18, [c, glyph](cairo_t* cr, double w, double h) { badge(cr, w, h, c, glyph.value_or(0xf111), false); }};
    if (has(item, "ovo"))
        return {40, 50, [c](cairo_t* cr, double w, double h) {
                    cairo_save(cr);
                    // An egg with its centre a little below the middle: at 40 by 50 the half axes
                    // are 18 and 21.5, so it spans 6 to 49. The outline is stroked after the
                    // restore, which keeps the line equally wide all round.
                    cairo_translate(cr, w / 2, h * 0.55);
                    cairo_scale(cr, w / 2 - 2, h * 0.45 - 1);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                    fillVertical(cr, 0, h, CREAM, hex(0xF1DDB8));
                    cairo_set_source_rgb(cr, YELLOW.r, YELLOW.g, YELLOW.b);
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                }};
    // The contents screen's achievements area is as tall as its branch picture: the branch is on
    // top and the sign, stars, points and trophy stand in the clear space below it.
    if (name == "menu/content/galho_achievement")
        return {220, 200, [](cairo_t* cr, double w, double) { branch(cr, w, 60); }};
    // Its proficiency sign: a plaque in the proficiency's colour that holds the three stars.
    if (name.starts_with("menu/content/proficiencia_")) {
        const char digit = name.back();
        const Rgb pc = digit == '1' ? GREEN : digit == '2' ? YELLOW : digit == '3' ? ORANGE : digit == '4' ? PURPLE : GREY;
        return {141, 60, [pc](cairo_t* cr, double w, double h) { plate(cr, w, h, pc, 14, false); }};
    }
    if (has(item, "galho")) return {220, 60, [](cairo_t* cr, double w, double h) { branch(cr, w, h); }};
    if (has(name, "overview/") && item.size() == 1) {
        // The cast to unsigned char keeps a byte above 127 from turning into a huge code point
        // where char is signed.
        char32_t letter = static_cast<unsigned char>(item[0]);
        return {56, 56, [c, letter](cairo_t* cr, double w, double h) {
                    cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                    fillVertical(cr, 0, h, lighter(c, 0.3), c);
                    cairo_new_path(cr);
                    drawIcon(cr, letter, w / 2, h / 2, h * 0.55, WHITE, true);
                }};
    }
    if ((has(item, "star") || has(item, "estrela")) && need.kind == Slice::None) {
        Rgb sc = has(item, "unlocked") || has(item, "estrela") ? YELLOW : has(item, "white") ? WHITE : GREY;
        // The star has its own test instead of isDisabled(), which finds "lock" inside "unlocked"
        // and would grey the stars that are meant to be yellow.
        bool off = has(item, "_off") || has(item, "gray");
        // The module cards' bottom line holds three stars, a trophy, an icon and the score in 236 px.
        const int side = has(name, "menu/module/") ? 24 : 40;
        return {side, side, [sc, off](cairo_t* cr, double w, double h) { star(cr, w, h, sc, off); }};
    }
    if ((has(item, "trophy") || has(item, "trofeu")) && need.kind == Slice::None) {
        Rgb tc = has(item, "unlocked") || has(item, "trofeu") ? YELLOW : has(item, "white") ? WHITE : GREY;
        const int side = has(name, "menu/module/") ? 28 : 44;
        return {side, side, [tc](cairo_t* cr, double w, double h) {
                    // Of the colours tc can have, just WHITE has all three channels at 1. A white
                    // trophy gets a faint dark disc behind it so that it shows on a light ground.
                    if (tc.r == 1 && tc.g == 1 && tc.b == 1) {
                        cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
                        cairo_set_source_rgba(cr, 0.3, 0.4, 0.5, 0.35);
                        cairo_fill(cr);
                    }
                    drawIcon(cr, 0xf091, w / 2, h / 2, h * 0.72, tc);
                }};
    }
    // Exact names, so that they get the bare padlock here and not the disc that the glyph rules
    // would put behind it.
    if (item == "lock" || item == "lock_avancado")
        return {36, 44, [item](cairo_t* cr, double w, double h) {
                    drawIcon(cr, 0xf023, w / 2, h / 2, h * 0.85, item == "lock" ? hex(0xE6EAEE) : PURPLE);
                }};
    // The trail stretches its line pieces to the distance between two points plus half their own
    // width: a short piece, so they end at the points' centres.
    if (name.starts_with("apps/follow/screens/traco"))
        return {6, 4, [c, item](cairo_t* cr, double w, double h) {
                    Rgb lc = has(item, "cinza") ? GREY : darker(c, 0.1);
                    cairo_rectangle(cr, 0, 0, w, h);
                    cairo_set_source_rgb(cr, lc.r, lc.g, lc.b);
                    cairo_fill(cr);
                }};
    if (need.kind == Slice::None &&
        (has(item, "separador") || has(item, "separator") || has(item, "traco") || has(item, "linha")))
        return {200, 8, [c, item](cairo_t* cr, double w, double h) {
                    // "separa" covers both spellings, "separador" and "separator".
                    Rgb lc = has(item, "separa") ? hex(0xD5DCE4) : has(item, "cinza") ? GREY : c;
                    roundedRect(cr, 0, h / 2 - 2, w, 4, 2);
                    cairo_set_source_rgb(cr, lc.r, lc.g, lc.b);
                    cairo_fill(cr);
                }};
    // The trail's balloons stand over or under a 40-wide point and hold their icon 22 from their
    // left edge and 22 (above) or 35 (below) from their top.
    if (name.starts_with("apps/follow/screens/balao"))
        return {44, 56, [c, item](cairo_t* cr, double w, double h) { balloon(cr, w, h, c, has(item, "baixo")); }};
    if (has(item, "balao"))
        return {120, 80, [c, item](cairo_t* cr, double w, double h) {
                    balloon(cr, w, h, has(item, "balao1") ? WHITE : c, has(item, "baixo"));
                }};
    if (has(item, "degrade")) {
        auto [w, h] = fit(64, 64);
        return {w, h, [](cairo_t* cr, double w, double h) {
                    cairo_rectangle(cr, 0, 0, w, h);
                    fillVertical(cr, 0, h, hex(0xFFFFFF), hex(0xE4EEF6), 0.9);
                }};
    }
    if (has(item, "seta") && need.kind == Slice::None) {
        // The capitals matter here: "Cinza" is the spelling tested for grey, while a lower-case
        // "cinza" gets GREY through colorFor() unless another word comes first.
        bool vertical = has(item, "2") || has(item, "baixo") || has(item, "tooltip");
        Rgb ac = has(item, "Cinza") ? GREY : has(item, "Verde") || has(item, "verde") ? GREEN : c;
        return {32, 32, [ac, vertical](cairo_t* cr, double w, double h) { arrow(cr, w, h, ac, vertical); }};
    }
    if (item == "callout_ponto")
        return {28, 18, [](cairo_t* cr, double w, double h) {
                    // The triangle is flush with the top edge and points down, in the white of the
                    // "callout_box" panel, so the two can join without a line between them.
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, w, 0);
                    cairo_line_to(cr, w / 2, h);
                    cairo_close_path(cr);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_fill(cr);
                }};
    if (need.kind == Slice::None &&
        (has(item, "proficien") || has(item, "legenda_") || has(item, "marcador") || item == "taskCounterBg" ||
         item == "default" || item == "empty"))
        return {28, 28, [c, item](cairo_t* cr, double w, double h) {
                    Rgb dc = has(item, "default") || has(item, "empty") || has(item, "_0") ? GREY : c;
                    cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                    fillVertical(cr, 0, h, lighter(dc, 0.3), dc);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                }};

    // From here on a button is recognised by its name. Pictures with "bt" in the name that need a
    // look of their own have already returned above.
    bool isButton = item.starts_with("bt") || item.starts_with("btn") || has(item, "_bt") || item.starts_with("cb_") ||
                    has(name, "apps/common/bt_") || has(item, "subbar_bt");
    if (need.kind == Slice::ThreeH || need.kind == Slice::ThreeV) {
        bool vertical = need.kind == Slice::ThreeV;
        // Module cards of the skill screen are 147 tall: their name and bottom line share the card.
        int cross = has(name, "menu/module/module_") ? 147 : has(item, "topbar") ? 64 : has(item, "subbar") || has(item, "barra_navegacao") ? 52
                  : item.starts_with("cb_") ? 72 : has(item, "placa") ? 70 : has(item, "sombra_linha") ? 6
                  : has(item, "scroll") || has(item, "rolagem") ? 10 : has(name, "performance/screens/graphic") ? 24
                  : has(item, "barra_ranking") ? 28 : has(item, "bar") && vertical ? 24 : 44;
        // The 64 is a placeholder for the stretched side, which fit() replaces with the grid's
        // minimum. A horizontal "topbar" with first 20 and second 4 comes out 44 wide and 64 high.
        auto [w, h] = fit(vertical ? cross : 64, vertical ? 64 : cross);
        double cap = vertical ? need.capH : need.capW;
        if (has(item, "placa") && !has(item, "nome"))
            return {w, h, [c, cap, disabled](cairo_t* cr, double w, double h) { plate(cr, w, h, c, cap, disabled); }};
        if (has(item, "box_txt") || has(item, "box_fundo_branco") || has(item, "servidor_lista") ||
            has(item, "servico_lista") || has(item, "lista"))
            return {w, h, [cap, disabled](cairo_t* cr, double w, double h) {
                        double r = std::min(cap, h / 2);
                        roundedRect(cr, 1, 1, w - 2, h - 2, r);
                        Rgb fill = disabled ? hex(0xEEF1F4) : WHITE;
                        fillVertical(cr, 0, h, hex(0xF6F8FA), fill);
                        cairo_set_line_width(cr, 2);
                        cairo_set_source_rgb(cr, 0.78, 0.82, 0.87);
                        cairo_stroke(cr);
                    }};
        // The server row's name tag carries a white bold name: a dark pill.
        if (has(item, "barra_nome"))
            return {w, h, [cap](cairo_t* cr, double w, double h) { bar(cr, w, h, darker(TEAL, 0.4), cap, false, false); }};
        // A later crumb overlaps the one before it by more than its left cap: a notch cut into that cap
        // lets the earlier crumb's end show through, so its label is not covered.
        if (item == "subbar_bt2")
            return {w, h, [c, cap, pressed, disabled](cairo_t* cr, double w, double h) {
                        button(cr, w, h, c, pressed, disabled, std::min(cap, h / 2), std::nullopt);
                        // The notch is a little shallower than the cap. Past the cap it would
                        // enter the stretched middle and be pulled out with the label's width.
                        const double d = cap * 0.92;
                        cairo_save(cr);
                        cairo_move_to(cr, 0, 0);
                        cairo_line_to(cr, d, h / 2);
                        cairo_line_to(cr, 0, h);
                        cairo_close_path(cr);
                        // The CLEAR operator erases what the button has already painted inside the
                        // triangle. The restore brings the normal operator back; without it the
                        // edge line below would erase too.
                        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                        cairo_fill(cr);
                        cairo_restore(cr);
                        cairo_move_to(cr, 0, 1);
                        cairo_line_to(cr, d, h / 2);
                        cairo_line_to(cr, 0, h - 1);
                        Rgb edge = darker(c, 0.3);
                        cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
                        cairo_set_line_width(cr, 2);
                        cairo_stroke(cr);
                    }};
        if (isButton) {
            const double shine = item.starts_with("cb_") ? 0.3 : 1.0;  // the apps bar's white labels
            return {w, h, [c, cap, pressed, disabled, shine](cairo_t* cr, double w, double h) {
                        // The radius stays within the unscaled cap, so stretching does not distort
                        // the corners.
                        button(cr, w, h, c, pressed, disabled, std::min(cap, h / 2), std::nullopt, shine);
                    }};
        }
        // The breadcrumb's labels are green and white: a dark bar carries both.
        Rgb bc = has(item, "black_label") || has(item, "barra_navegacao") ? INK : has(item, "sombra_linha") ? hex(0xC9D2DC)
               : has(item, "label") || has(item, "tooltip") ? mix(c, WHITE, 0.1) : c;
        // The skill screen sets its 296-wide cards 274 apart, so the last 24 pixels of a card's right
        // cap stay clear and neighbours do not cover each other.
        // A blocked card's name is light grey: it stands on a dark slate card, with a light lock.
        if (has(name, "menu/module/module_lock"))
            return {64, h, [cap](cairo_t* cr, double w, double h) { bar(cr, w - 24, h, hex(0x66707C), cap, false, false); }};
        if (has(name, "menu/module/module_") && !vertical)
            return {64, h, [bc, cap, disabled](cairo_t* cr, double w, double h) {
                        bar(cr, w - 24, h, bc, cap, false, disabled);
                    }};
        return {w, h, [bc, cap, vertical, disabled](cairo_t* cr, double w, double h) {
                    bar(cr, w, h, bc, cap, vertical, disabled);
                }};
    }
    if (need.kind == Slice::Nine) {
        // A nine-slice fixes both sides, so the zeros are replaced by the grid's minimum.
        auto [w, h] = fit(0, 0);
        if (isButton || has(item, "entrar"))
            return {w, h, [c, radius, pressed, disabled](cairo_t* cr, double w, double h) {
                        button(cr, w, h, c, pressed, disabled, std::min(radius, 14.0), std::nullopt);
                    }};
        // Sliced "proficiency_" pictures reach this point because the dot rule above takes
        // unsliced names alone. They are flat blocks of colour with a small radius.
        if (has(name, "proficiency_"))
            return {w, h, [c](cairo_t* cr, double w, double h) {
                        roundedRect(cr, 0, 0, w, h, 3);
                        cairo_set_source_rgb(cr, c.r, c.g, c.b);
                        cairo_fill(cr);
                    }};
        bool titled = has(item, "box_button") || has(item, "box_servers") || has(item, "popup_conquistas") ||
                      has(item, "bg_popup") || item == "box_white";
        Rgb body = has(item, "callout_box") || has(item, "white") || has(item, "branco") || has(item, "moldura") ||
                           has(item, "box_cont") || has(item, "box_white") || has(item, "fundo_app_tile")
                       ? WHITE : has(item, "chanfro") || has(item, "box_pts") || has(item, "base") ? lighter(c, 0.75)
                       : CREAM;
        // "popup_conquistas_100" must be asked before "popup_conquistas", which it contains. The
        // header is used just when titled is set.
        Rgb header = has(item, "popup_conquistas_100") ? YELLOW : has(item, "popup_conquistas") ? GREEN
                   : has(item, "box_servers") ? TEAL : has(item, "bg_popup") ? ORANGE : BLUE;
        if (has(item, "background_login")) body = hex(0xFFFDF7);
        // The band has to stay inside the unscaled top row: a cap of 50 gives 47, and a cap of 70
        // stops at 58. Below 40 the value 0 leaves the choice to panel(), which for a 60 by 60
        // board with radius 18 takes 24.
        const double band = titled && capH >= 40 ? std::min(capH - 3, 58.0) : 0;
        return {w, h, [body, header, titled, radius, band](cairo_t* cr, double w, double h) {
                    panel(cr, w, h, body, std::min(radius, 18.0), true, titled ? header : Rgb{-1, 0, 0}, band);
                }};
    }
    if (isButton && !glyph) {
        bool square = has(item, "area");
        int w = square ? 96 : 150, h = square ? 96 : 54;
        return {w, h, [c, pressed, disabled](cairo_t* cr, double w, double h) {
                    button(cr, w, h, c, pressed, disabled, 14, std::nullopt);
                }};
    }
    // The server row's connect and remove buttons are shown at half size near the row's top edge:
    // round buttons drawn inside a clear margin, so they stand clear of the row's border.
    if (isButton && glyph && (has(item, "btn_conect") || item == "btn_excluir_server")) {
        Rgb bc = has(item, "excluir") ? RED : c;
        return {88, 88, [bc, glyph, pressed](cairo_t* cr, double w, double h) {
                    // Moves the origin in by 10, so a 68 pixel button sits in the middle of 88.
                    // Half its width as the radius makes it round.
                    cairo_translate(cr, 10, 10);
                    button(cr, w - 20, h - 20, bc, pressed, false, (w - 20) / 2, glyph);
                }};
    }
    if (isButton && glyph) {
        // These words mark buttons that are 120 wide instead of square. The height stays 56, and
        // button() sizes the icon by the smaller side.
        bool wide = has(item, "modo_") || has(item, "pontos") || has(item, "visao") || has(item, "voltar");
        int w = wide ? 120 : 56, h = 56;
        Rgb bc = has(item, "fechar") || has(item, "excluir") ? RED : c;
        return {w, h, [bc, glyph, pressed, disabled](cairo_t* cr, double w, double h) {
                    button(cr, w, h, bc, pressed, disabled, 14, glyph);
                }};
    }
    if (glyph) {
        // Names whose icon is drawn alone in the name's colour, or in GREY when disabled, without
        // the disc that badge() puts behind the others.
        bool plain = item.starts_with("ico_") || has(item, "icon_user") || has(item, "icon_password") ||
                     has(name, "login/icon") || item == "check" || item == "check_off" || has(item, "clock");
        // Both checkbox looks come before the plain rule, which also accepts "check" and
        // "check_off" and would draw a bare tick. The unchecked one is an empty white box.
        if (item == "check_off")
            return {36, 36, [](cairo_t* cr, double w, double h) {
                        roundedRect(cr, 2, 2, w - 4, h - 4, 6);
                        cairo_set_source_rgb(cr, 1, 1, 1);
                        cairo_fill_preserve(cr);
                        cairo_set_source_rgb(cr, GREY.r, GREY.g, GREY.b);
                        cairo_set_line_width(cr, 2.5);
                        cairo_stroke(cr);
                    }};
        if (item == "check" && has(name, "alert/"))
            return {36, 36, [](cairo_t* cr, double w, double h) {
                        roundedRect(cr, 2, 2, w - 4, h - 4, 6);
                        cairo_set_source_rgb(cr, GREEN.r, GREEN.g, GREEN.b);
                        cairo_fill(cr);
                        drawIcon(cr, 0xf00c, w / 2, h / 2, h * 0.6, WHITE);
                    }};
        // White icons sit on coloured bars: the glyph alone, no disc behind it.
        if (item.ends_with("_white"))
            return {56, 56, [glyph](cairo_t* cr, double w, double h) {
                        drawIcon(cr, *glyph, w / 2, h / 2, h * 0.6, WHITE);
                    }};
        if (plain)
            return {40, 40, [c, glyph, disabled](cairo_t* cr, double w, double h) {
                        drawIcon(cr, *glyph, w / 2, h / 2, h * 0.75, disabled ? GREY : darker(c, 0.1));
                    }};
        // App icons sit inside the 55-high bar buttons; the trail's points fit its 40-wide cells and
        // the icons of its balloons fit inside the balloons.
        int s = has(item, "logo") ? 80 : has(name, "menu/apps/") ? 46 : name.starts_with("apps/follow/screens/") ? 32
              : name.starts_with("menu/content/trilha/") ? 28 : 56;
        return {s, s, [c, glyph, disabled](cairo_t* cr, double w, double h) { badge(cr, w, h, c, *glyph, disabled); }};
    }
    // The painter's coordinates are made for exactly this 320 by 120.
    if (item == "logo") return {320, 120, [](cairo_t* cr, double w, double h) { logo(cr, w, h); }};
    if (has(item, "aba"))
        return {150, 48, [c, pressed](cairo_t* cr, double w, double h) {
                    // As with the ranking tabs, the lower corners fall outside the picture: the
                    // shape ends at 61, and its corners begin at 49, just past the height of 48.
                    // The selected tab has the full colour and the others a paler one.
                    roundedRect(cr, 1, 1, w - 2, h + 12, 12);
                    Rgb tc = pressed ? c : mix(c, WHITE, 0.55);
                    fillVertical(cr, 0, h, lighter(tc, 0.2), tc);
                }};
    // The last broad group, for names that suggest a container. It is worked out here but used at
    // the end, after the more particular looks below have had their turn.
    bool boxy = has(item, "box") || has(item, "bg") || has(item, "fundo") || has(item, "moldura") ||
                has(item, "popup") || has(item, "background") || has(item, "placa") || has(item, "molde") ||
                has(item, "chanfro") || has(item, "base") || has(item, "label") || has(item, "texto_") ||
                has(item, "circulo") || has(item, "bar") || has(item, "lista") || has(item, "textarea") ||
                has(item, "tile") || has(item, "conteudo");
    if (has(item, "circulo"))
        return {64, 64, [c](cairo_t* cr, double w, double h) {
                    cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                    fillVertical(cr, 0, h, lighter(c, 0.3), c);
                }};
    // The question board holds its 200 x 78 button 10 below its top (two buttons on the double one),
    // flush with its left edge: the plate is as wide as the button, so the word stands centred on it.
    if (name == "menu/content/placa_02")
        return {220, 190, [c, disabled](cairo_t* cr, double w, double h) { plate(cr, w - 20, h, c, 14, disabled); }};
    if (name.starts_with("menu/content/placa_01"))
        return {220, 110, [c, disabled](cairo_t* cr, double w, double h) { plate(cr, w - 20, h, c, 14, disabled); }};
    // The contents screen's way back: a sign pointing left.
    if (name == "menu/content/placa_voltar")
        return {200, 70, [c](cairo_t* cr, double w, double h) {
                    plate(cr, w, h, c, 14, false);
                    drawIcon(cr, 0xf060, w / 2, h / 2, h * 0.55, WHITE);
                }};
    if (has(item, "placa"))
        return {200, 70, [c, disabled](cairo_t* cr, double w, double h) { plate(cr, w, h, c, 14, disabled); }};
    if (has(item, "bar") || has(item, "label") || has(item, "texto_"))
        return {220, 44, [c](cairo_t* cr, double w, double h) { bar(cr, w, h, c, 14, false, false); }};
    // The module cards' names are white with a dark green shadow: a green box carries them.
    if (name == "menu/box_mod" || name == "menu/box_mod_desabilitado") {
        Rgb bc = disabled ? mix(GREEN, GREY, 0.75) : darker(GREEN, 0.1);
        return {200, 150, [bc](cairo_t* cr, double w, double h) {
                    softShadow(cr, 0, 0, w, h, 16);
                    roundedRect(cr, 1, 1, w - 2, h - 4, 16);
                    fillVertical(cr, 0, h, lighter(bc, 0.15), bc);
                    cairo_new_path(cr);
                    roundedRect(cr, 2, 2, w - 4, h - 6, 15);
                    cairo_set_line_width(cr, 2);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                    cairo_stroke(cr);
                }};
    }
    if (boxy)
        return {200, 150, [c](cairo_t* cr, double w, double h) {
                    // A pale tint of the name's colour with a title band in the full colour. No
                    // band height is passed, so panel() takes 35.2 here.
                    panel(cr, w, h, mix(c, WHITE, 0.85), 16, true, c);
                }};
    // Anything else: a round badge in its area colour with a simple mark.
    return {48, 48, [c, disabled](cairo_t* cr, double w, double h) { badge(cr, w, h, c, 0xf111, disabled); }};
}

}  // namespace

// Returns the pictures in table order. A sheet wins over the drawing rules, so a name found in
// sheets never reaches lookFor().
std::vector<Picture> drawTextures(const std::map<std::string, Picture>& sheets) {
    std::vector<Picture> out;
    for (auto& n : kNames) {
        std::string name = n.name;
        if (name.find('/') == std::string::npos) continue;  // the loose image is written on its own
        if (auto it = sheets.find(name); it != sheets.end()) {
            const Picture& s = it->second;
            out.push_back(draw(name, s.width, s.height, [&](cairo_t* cr, double, double) {
                // Painted at 0, 0 onto a picture of the sheet's own size, so the copy is one to
                // one. The sheet stays in the caller's map and is not changed.
                cairo_set_source_surface(cr, s.surface, 0, 0);
                cairo_paint(cr);
            }));
            continue;
        }
        Look look = lookFor(name, sheets);
        out.push_back(draw(name, look.w, look.h, look.fn));
    }
    return out;
}

}  // namespace vindel::assetgen
