// The menu's frames on the software renderer at 1024x768, the whole app in this process (headless,
// against the school server), every loop turn drawing as the running app does.
//
//   bench_menu_frames transitions [walks]   (default 3)
//     Walks every screen change (login -> areas -> levels -> skills -> contents and back up, and an
//     app's frame opened and closed from the levels) twice per walk, interleaved: with the engine's
//     frames (only what changed is drawn) and with whole frames (the stage's partial frames off).
//     Per change: the longest loop turn and the turns' total CPU (and of them the longest and total
//     drawing), the median over the walks, and whole / engine.
//   bench_menu_frames snapshots [dir]
//     Pictures of levels -> skills and back every few turns, each frame drawn as the engine draws
//     it and whole (every object live), and how many pixels differ between the two.
//   bench_menu_frames growth [scales...]    (default 1 100 1000)
//     The school server answers the fixture's disciplines copied scale times. Per scale and screen
//     change (login -> areas, levels, skills, contents, back to the areas): the longest loop turn,
//     and the memory the menu took, per area. Each scale twice: with every board of the areas made
//     (VINDEL_WHOLE_BUTTON_GROUPS=1, as before) and with the boards made when shown, and the ratio.
//
// A turn is timed on the loop thread's CPU clock (the machine may be shared: wall time also counts
// other processes); the longest turn's wall time is printed beside it. The clock advances 16 ms a
// turn; a short untimed pause per turn lets the server answer.

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AppUnderTest.h"
#include "BenchSupport.h"
#include "app/Core.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/Login.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "app/view/renderers/MenuSkillItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using vindel::e2etest::AppUnderTest;
using vindel::e2etest::SchoolServer;
namespace pd = vindel::platform::display;
using vindel::view::menus::AbstractMenu;

namespace {

// Heap in use, MiB (what the process holds, not what the allocator kept of apps gone before).
double heapMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
    double longestCpu = 0, longestWall = 0, totalCpu = 0;
    double longestDraw = 0, totalDraw = 0;  // of it, drawing the frame
    int mostTriangles = 0;                  // rasterised triangles in one frame (not copies or fills)
    int turns = 0, over = 0;  // turns, of them over 16.7 ms of CPU
};

// One app with its loop turns timed.
struct Run {
    explicit Run(bool partial, std::vector<std::string> serverArgs = {})
        : app(SchoolServer::Present, {}, std::move(serverArgs)) {
        // The bench draws each turn's frame itself, right after the turn ran the engine's frame, so
        // that drawing is timed apart from the rest.
        app.stage().setPartialFrames(partial);
    }
    AppUnderTest app;

    void turn(Figures* f) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        app.loop.runUntil([] { return false; }, 16, 16);
        const double c1 = threadCpuMs();
        auto& stage = app.stage();
        auto* renderer = app.core->engine()->renderer();
        const bool drawn = app.core->engine()->isStarted() && stage.needsRender();
        if (drawn) stage.renderFrame(*renderer);
        const double cpu = threadCpuMs() - c0, draw = threadCpuMs() - c1;
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
        if (f) {
            f->totalCpu += cpu;
            if (cpu > f->longestCpu) f->longestCpu = cpu, f->longestWall = wall;
            f->totalDraw += draw;
            f->longestDraw = std::max(f->longestDraw, draw);
            if (drawn) f->mostTriangles = std::max(f->mostTriangles, renderer->triangleCount());
            ++f->turns;
            if (cpu > 16.7) ++f->over;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // Turns (timed into f) until pred holds; false after 20 s of loop time.
    bool until(const std::function<bool()>& pred, Figures* f) {
        for (int i = 0; i < 1250; ++i) {
            if (pred()) return true;
            turn(f);
        }
        return pred();
    }
    void settle(int ms) {
        for (int t = 0; t < ms; t += 16) turn(nullptr);
    }

    vindel::view::menus::Menu* menu() { return app.menu(); }
    AbstractMenu* screen() {
        return menu() ? dynamic_cast<AbstractMenu*>(menu()->navigator->activeScreen()) : nullptr;
    }
    bool at(const std::string& id) {
        auto* m = menu();
        return m && m->navigator->activeScreenID() == id && !m->navigator->isTransitionActive() && m->touchable() &&
               screen() && screen()->isListOnScreen() && !app.overlayUp();
    }
    void tapAt(pd::Point p) {
        app.loop.atBoundary([&] {
            app.stage().processTouch(0, pd::TouchPhase::Began, p);
            app.stage().processTouch(0, pd::TouchPhase::Ended, p);
        });
    }
    static pd::Point centre(const pd::DisplayObject& o) {
        const auto b = o.bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    vindel::view::App* frame() { return vindel::e2etest::first<vindel::view::App>(app.stage()); }

    // ---- The steps of the walk; each false when it did not end where it should.
    bool login(Figures* f) {
        auto* v = app.login();
        if (!v) return false;
        app.type(*v->inputUser, "ana");
        app.type(*v->inputPass, "ana123");
        app.tap(*v->btLogin);
        return until([&] { return at(AbstractMenu::MENU_DISCIPLINE) && !app.login(); }, f);
    }
    bool toLevels(Figures* f) {
        std::vector<vindel::view::renderers::MenuDisciplineItemRenderer*> cards;
        vindel::e2etest::collect(*screen(), cards);
        vindel::view::renderers::MenuDisciplineItemRenderer* card = nullptr;
        for (auto* c : cards)
            if (!c->disciplines().empty()) card = c;
        if (!card) return false;
        const auto disciplines = card->disciplines();
        for (std::size_t i = 0; i < disciplines.size(); ++i)
            if (disciplines[i]->Codigo() == "MAT") {
                auto* board = card->btnGroup()->buttonAt(i);
                if (!board) return false;
                app.tap(*board);
            }
        return until([&] { return at(AbstractMenu::MENU_LEVEL); }, f);
    }
    bool toSkills(Figures* f) {
        std::vector<vindel::view::renderers::MenuLevelItemRenderer*> cards;
        vindel::e2etest::collect(*screen(), cards);
        for (auto* card : cards) {
            if (card->currentState() != vindel::view::renderers::MenuLevelItemRenderer::STATE_ACTIVE) continue;
            for (int k = 0; k < 4; ++k)
                if (card->crown(k) && card->crown(k)->visible() && card->crownRaisesTap(k)) {
                    app.tap(*card->crown(k));
                    return until([&] { return at(AbstractMenu::MENU_SKILL); }, f);
                }
        }
        return false;
    }
    bool toContents(Figures* f) {
        using ModuloPtr = std::shared_ptr<vindel::business::service::vo::navigation::ModuloVO>;
        std::vector<vindel::view::renderers::MenuSkillItemRenderer*> cards;
        vindel::e2etest::collect(*screen(), cards);
        for (auto* card : cards) {
            auto* m = std::any_cast<ModuloPtr>(&card->data());
            if (!card->visible() || !m || !*m || (*m)->Bloqueado() || card->proficiencyHitArea()->visible()) continue;
            tapAt(centre(*card->background()));
            return until([&] { return at(AbstractMenu::MENU_CONTENT); }, f);
        }
        return false;
    }
    // Up one step by the breadcrumb.
    bool back(int step, const std::string& to, Figures* f) {
        auto slots = app.core->model()->navigationData;
        if (!slots || !slots->count(step)) return false;
        app.loop.atBoundary([&] { slots->at(step)->callback(); });
        return until([&] { return at(to); }, f);
    }
    bool openApp(int appId, Figures* f) {
        std::vector<vindel::view::renderers::AppListItemRenderer*> all;
        vindel::e2etest::collect(*menu()->apps, all);
        for (auto* b : all)
            if (b->app() && b->app()->id == appId) {
                tapAt(centre(*b->button()));
                return until([&] {
                    auto* fr = frame();
                    return fr && fr->appControl() && fr->active && fr->touchable() && !app.overlayUp();
                }, f);
            }
        return false;
    }
    bool closeApp(Figures* f) {
        auto* fr = frame();
        if (!fr || !fr->interaction() || !fr->interaction()->btnClose) return false;
        app.tap(*fr->interaction()->btnClose);
        return until([&] { return !frame() && menu()->visible() && menu()->touchable(); }, f);
    }
};

const std::vector<std::string> kChanges = {"login -> areas",    "areas -> levels",   "levels -> skills",
                                           "skills -> contents", "contents -> skills", "skills -> levels",
                                           "levels -> areas",   "app frame open",    "app frame close"};

// One walk; the figures of each change by name. Empty when the walk went astray.
std::map<std::string, Figures> walk(bool partial) {
    Run r(partial);
    std::map<std::string, Figures> out;
    if (!r.until([&] { return r.app.loginReady(); }, nullptr)) return {};
    r.settle(1500);
    auto step = [&](const std::string& name, const std::function<bool(Figures*)>& fn, int settleMs) {
        if (!fn(&out[name])) {
            std::fprintf(stderr, "bench_menu_frames: \"%s\" did not end where it should\n", name.c_str());
            return false;
        }
        r.settle(settleMs);
        return true;
    };
    const bool ok = step(kChanges[0], [&](Figures* f) { return r.login(f); }, 800) &&
                    step(kChanges[1], [&](Figures* f) { return r.toLevels(f); }, 800) &&
                    step(kChanges[2], [&](Figures* f) { return r.toSkills(f); }, 800) &&
                    step(kChanges[3], [&](Figures* f) { return r.toContents(f); }, 800) &&
                    step(kChanges[4], [&](Figures* f) { return r.back(3, AbstractMenu::MENU_SKILL, f); }, 800) &&
                    step(kChanges[5], [&](Figures* f) { return r.back(1, AbstractMenu::MENU_LEVEL, f); }, 800) &&
                    step(kChanges[6], [&](Figures* f) { return r.back(0, AbstractMenu::MENU_DISCIPLINE, f); }, 800) &&
                    step(kChanges[1] + " ", [&](Figures* f) { return r.toLevels(f); }, 800) &&
                    step(kChanges[7], [&](Figures* f) { return r.openApp(5, f); }, 800) &&
                    step(kChanges[8], [&](Figures* f) { return r.closeApp(f); }, 800);
    if (!ok) return {};
    out.erase(kChanges[1] + " ");
    return out;
}

double medianOf(const std::vector<std::map<std::string, Figures>>& walks, const std::string& name,
                double Figures::*field) {
    std::vector<double> v;
    for (const auto& w : walks) v.push_back(w.at(name).*field);
    return vindel::bench::median(v);
}

int transitions(int walks) {
    std::vector<std::map<std::string, Figures>> engine, whole;
    for (int i = 0; i < walks; ++i) {
        auto a = walk(true);
        auto b = walk(false);
        if (a.empty() || b.empty()) return 1;
        engine.push_back(std::move(a));
        whole.push_back(std::move(b));
    }
    std::printf("screen changes, software renderer, 1024x768, median of %d walks a mode (CPU ms of the loop thread)\n",
                walks);
    std::printf("%-20s | %8s %8s %5s %8s %8s %8s | %8s %8s %5s %8s %8s %8s | %7s %7s\n", "change", "longest", "(wall)",
                ">16.7", "total", "drawmax", "drawsum", "longest", "(wall)", ">16.7", "total", "drawmax", "drawsum",
                "longest", "total");
    std::printf("%-20s | %51s | %51s | %15s | %s\n", "", "engine frames", "whole frames", "whole / engine",
                "triangles");
    for (const auto& name : kChanges) {
        const double el = medianOf(engine, name, &Figures::longestCpu), et = medianOf(engine, name, &Figures::totalCpu);
        const double wl = medianOf(whole, name, &Figures::longestCpu), wt = medianOf(whole, name, &Figures::totalCpu);
        std::vector<double> eo, wo;
        for (const auto& w : engine) eo.push_back(w.at(name).over);
        for (const auto& w : whole) wo.push_back(w.at(name).over);
        std::vector<double> tri;
        for (const auto& w : engine) tri.push_back(w.at(name).mostTriangles);
        std::printf("%-20s | %8.2f %8.2f %5.0f %8.1f %8.2f %8.1f | %8.2f %8.2f %5.0f %8.1f %8.2f %8.1f | %6.2fx %6.2fx | %5.0f\n",
                    name.c_str(), el, medianOf(engine, name, &Figures::longestWall), vindel::bench::median(eo), et,
                    medianOf(engine, name, &Figures::longestDraw), medianOf(engine, name, &Figures::totalDraw), wl,
                    medianOf(whole, name, &Figures::longestWall), vindel::bench::median(wo), wt,
                    medianOf(whole, name, &Figures::longestDraw), medianOf(whole, name, &Figures::totalDraw),
                    el > 0 ? wl / el : 0, et > 0 ? wt / et : 0, vindel::bench::median(tri));
    }
    return 0;
}

// Mid-change pictures of the screen, each frame drawn twice at the same moment: as the engine draws it
// (groups as pictures) and whole (every object live), with how many pixels differ between them.
int snapshots(const std::string& dir) {
    Run r(true);
    if (!r.until([&] { return r.app.loginReady(); }, nullptr)) return 1;
    r.settle(1500);
    auto& stage = r.app.stage();
    auto* renderer = r.app.core->engine()->renderer();
    auto shoot = [&](const std::string& change, int turn) {
        const std::string base = dir + "/" + change + "-" + std::to_string(turn);
        stage.renderFrame(*renderer, pd::Stage::Present::No);
        const auto engine = renderer->readPixels();
        renderer->endFrame();
        stage.setPartialFrames(false);
        stage.renderFrame(*renderer, pd::Stage::Present::No);
        const auto whole = renderer->readPixels();
        renderer->endFrame();
        stage.setPartialFrames(true);
        engine.savePng(base + "-engine.png");
        whole.savePng(base + "-whole.png");
        long long differ = 0;
        for (int y = 0; y < engine.height(); ++y)
            for (int x = 0; x < engine.width(); ++x) {
                const std::uint32_t a = engine.pixel(x, y), b = whole.pixel(x, y);
                for (int shift : {24, 16, 8})
                    if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 8) {
                        ++differ;
                        break;
                    }
            }
        std::printf("%-20s turn %2d: %lld pixels differ by more than 8 (%s-*.png)\n", change.c_str(), turn, differ,
                    base.c_str());
    };
    // Starts a change and pictures it at a few turns into it.
    auto during = [&](const std::string& name, const std::function<void()>& start, const std::function<bool()>& done) {
        start();
        for (int turn = 1; turn <= 40 && !done(); ++turn) {
            r.turn(nullptr);
            if (turn % 6 == 0) shoot(name, turn);
        }
        return r.until(done, nullptr);
    };
    bool ok = r.login(nullptr) && (r.settle(800), true) && r.toLevels(nullptr);
    r.settle(800);
    ok = ok && during("levels-skills", [&] {
        std::vector<vindel::view::renderers::MenuLevelItemRenderer*> cards;
        vindel::e2etest::collect(*r.screen(), cards);
        for (auto* card : cards) {
            if (card->currentState() != vindel::view::renderers::MenuLevelItemRenderer::STATE_ACTIVE) continue;
            for (int k = 0; k < 4; ++k)
                if (card->crown(k) && card->crown(k)->visible() && card->crownRaisesTap(k)) {
                    r.app.tap(*card->crown(k));
                    return;
                }
        }
    }, [&] { return r.at(AbstractMenu::MENU_SKILL); });
    r.settle(800);
    ok = ok && during("skills-levels", [&] {
        auto slots = r.app.core->model()->navigationData;
        if (slots && slots->count(1)) r.app.loop.atBoundary([&] { slots->at(1)->callback(); });
    }, [&] { return r.at(AbstractMenu::MENU_LEVEL); });
    return ok ? 0 : 1;
}

int growth(const std::vector<int>& scales) {
    struct Row {
        int scale = 1;
        bool whole = false;
        std::map<std::string, Figures> screens;
        double rssBeforeMiB = 0, rssMiB = 0, areas = 0;
        double menuMiB() const { return rssMiB - rssBeforeMiB; }
    };
    const std::vector<std::string> names = {"login -> areas", "areas -> levels", "levels -> skills",
                                            "skills -> contents", "contents -> areas"};
    auto once = [&](int scale, bool whole, Row& row) {
        row.scale = scale;
        row.whole = whole;
        if (whole) setenv("VINDEL_WHOLE_BUTTON_GROUPS", "1", 1);
        else unsetenv("VINDEL_WHOLE_BUTTON_GROUPS");
        Run r(true, {"--curriculum-scale", std::to_string(scale)});
        if (!r.until([&] { return r.app.loginReady(); }, nullptr)) return false;
        r.settle(1000);
        row.rssBeforeMiB = heapMiB();
        bool ok = r.login(&row.screens[names[0]]);
        r.settle(800);
        if (ok) {
            row.rssMiB = heapMiB();
            auto disciplines = r.app.core->model()->loginDisciplines;
            row.areas = disciplines ? double(disciplines->size()) : 0;
        }
        ok = ok && r.toLevels(&row.screens[names[1]]);
        r.settle(800);
        ok = ok && r.toSkills(&row.screens[names[2]]);
        r.settle(800);
        ok = ok && r.toContents(&row.screens[names[3]]);
        r.settle(800);
        ok = ok && r.back(0, AbstractMenu::MENU_DISCIPLINE, &row.screens[names[4]]);
        unsetenv("VINDEL_WHOLE_BUTTON_GROUPS");
        return ok;
    };
    std::vector<std::pair<Row, Row>> rows;  // every board made, boards made when shown
    for (int scale : scales) {
        Row whole, shown;
        if (!once(scale, true, whole) || !once(scale, false, shown)) {
            std::fprintf(stderr, "bench_menu_frames: the walk at scale %d went astray\n", scale);
            return 1;
        }
        rows.emplace_back(std::move(whole), std::move(shown));
    }
    std::printf("menu growth, software renderer, 1024x768: longest loop turn per screen change, CPU ms (wall)\n");
    std::printf("%-6s %6s %-9s", "scale", "areas", "boards");
    for (const auto& n : names) std::printf(" %19s", n.c_str());
    std::printf(" %9s %11s\n", "menu MiB", "KiB / area");
    const Row& base = rows.front().second;
    for (const auto& [whole, shown] : rows) {
        for (const Row* row : {&whole, &shown}) {
            std::printf("%-6d %6.0f %-9s", row->scale, row->areas, row->whole ? "all" : "shown");
            for (const auto& n : names) {
                const Figures& f = row->screens.at(n);
                char cell[64];
                std::snprintf(cell, sizeof cell, "%.1f (%.1f)", f.longestCpu, f.longestWall);
                std::printf(" %19s", cell);
            }
            const Row& b = row->whole ? rows.front().first : base;
            const double perArea =
                row->areas > b.areas ? (row->menuMiB() - b.menuMiB()) * 1024 / (row->areas - b.areas) : 0;
            std::printf(" %9.1f %11.1f\n", row->menuMiB(), perArea);
        }
        std::printf("%-6s %6s %-9s", "", "", "all/shown");
        for (const auto& n : names) {
            const double a = whole.screens.at(n).longestCpu, b = shown.screens.at(n).longestCpu;
            char cell[32];
            std::snprintf(cell, sizeof cell, "%.2fx", b > 0 ? a / b : 0);
            std::printf(" %19s", cell);
        }
        std::printf("\n");
    }
    std::printf("(\"all\": every board made, VINDEL_WHOLE_BUTTON_GROUPS=1; \"shown\": boards made when a frame shows "
                "them. menu MiB: heap in use after the areas came in less before the login; KiB / area: its "
                "growth over the first scale's, per added area)\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("VINDEL_BUILD_DIR", VINDEL_BENCH_BUILD_DIR, 0);
    const std::string what = argc > 1 ? argv[1] : "transitions";
    if (what == "transitions") return transitions(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3);
    if (what == "snapshots") return snapshots(argc > 2 ? argv[2] : ".");
    if (what == "growth") {
        std::vector<int> scales;
        for (int i = 2; i < argc; ++i) scales.push_back(std::max(1, std::atoi(argv[i])));
        if (scales.empty()) scales = {1, 100, 1000};
        return growth(scales);
    }
    std::fprintf(stderr, "usage: bench_menu_frames transitions [walks] | snapshots [dir] | growth [scales...]\n");
    return 2;
}
