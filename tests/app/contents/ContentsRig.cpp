/*
 * Builds the themed stage the contents tests run on, records the bus events they assert on, and
 * supplies the module, trail and attempt fixtures. The constructor points the static
 * Model::DISPATCHER at the rig's bus and the destructor sets it back to null, so two rigs must not
 * be alive at once. Frames come from the event loop: advancing it calls back into the stage. Each
 * fixture call builds new objects, so a test can change its module without touching another's.
 */
#include "ContentsRig.h"

#include "AppResources.h"
#include "TempDir.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "platform/display/AssetManager.h"
#include "platform/display/TouchEvent.h"

namespace vindel::contentstest {

using control::event::MenuEvent;
using vo::evaluation::GraphicItemDataVO;

ContentsRig::ContentsRig() : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
    // The order matters: assets and locale are set before the theme initializes, and both skin
    // sets receive the theme pointer before they register. Tests add their widgets after all this,
    // when the skins are in place.
    theme = std::make_unique<theme::Theme>(*stage);
    theme->assets = &apptest::sharedAssets();
    theme->locale = &apptest::sharedLocale();
    theme->initialize();
    contentTheme.theme = theme.get();
    contentTheme.assetsDir = theme::resources::EmbeddedResources::assetsDir(apptest::appDir());
    contentTheme.registerInitializers();
    popupsTheme.theme = theme.get();
    popupsTheme.postConstruct();
    model::Model::DISPATCHER = &bus;
    for (const auto* type : {&MenuEvent::CONTENTSELECTED, &MenuEvent::CONTENT_EVALUATION_START,
                             &MenuEvent::BACKTOMENUMODULES, &MenuEvent::SHOW_ACHIEVEMENT,
                             &control::event::MenuContentAchievementsEvent::ID})
        subs_.push_back(bus.on(*type, [this](platform::events::Event& e) {
            // The type and data are copied for all events; the extra and the responder are filled
            // in only when the event is of the class that carries them, and otherwise stay empty
            // and null.
            Heard h{e.type(), e.data, {}, nullptr};
            if (auto* m = dynamic_cast<MenuEvent*>(&e)) h.extra = m->extra;
            if (auto* r = dynamic_cast<control::event::MenuContentAchievementsEvent*>(&e)) h.responder = r->responder;
            log.push_back(std::move(h));
        }));
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

ContentsRig::~ContentsRig() {
    // Widgets are disposed of first, while the bus and its subscriptions still exist for anything
    // they do on the way out; the static pointer is cleared last.
    stage->removeChildren(platform::display::Dispose::Yes);
    subs_.clear();
    model::Model::DISPATCHER = nullptr;
}

bool ContentsRig::snapshot(const std::string& name) {
    // The renderer is created on the first snapshot and kept for later ones. Where none can be
    // created the result is false, which fails the calling test's expectation.
    if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("contents") / (name + ".png"));
}

void ContentsRig::tap(platform::display::Point p) {
    // Both phases arrive at the same point with no clock step between them, so callers can look at
    // the log straight away.
    stage->processTouch(0, platform::display::TouchPhase::Began, p);
    stage->processTouch(0, platform::display::TouchPhase::Ended, p);
}

void ContentsRig::tapCentreOf(const platform::display::DisplayObject& o) {
    // The touch goes to the stage as a point, not to the object itself, so the object must already
    // be laid out. Bounds at x 100 with width 50 are tapped at x 125.
    auto b = o.bounds(nullptr);
    tap({b.x + b.width / 2, b.y + b.height / 2});
}

platform::display::TexturePtr ContentsRig::texture(const std::string& name) const { return theme->assets->texture(name); }

std::vector<ContentsRig::Heard> ContentsRig::heard(const std::string& type) const {
    // Returns copies in the order heard, which stay usable after a test clears the log.
    std::vector<Heard> out;
    for (const auto& h : log)
        if (h.type == type) out.push_back(h);
    return out;
}

// ---- Fixtures -------------------------------------------------------------------------------------

std::shared_ptr<vo::navigation::ConteudoVO> content(int type, const std::string& title, bool blocked) {
    auto c = std::make_shared<vo::navigation::ConteudoVO>();
    c->ContentType = type;
    c->MediaType = type;
    c->MediaName = title;
    c->Blocked = blocked;
    return c;
}

std::shared_ptr<GraphicItemDataVO> item(int typeId, int levelId, int contentTypeId, bool optional) {
    auto i = std::make_shared<GraphicItemDataVO>();
    i->TypeId = typeId;
    i->LevelId = levelId;
    i->ContentTypeId = contentTypeId;
    i->Optional = optional;
    return i;
}

Step step(std::shared_ptr<GraphicItemDataVO> main, std::shared_ptr<GraphicItemDataVO> attached) {
    // A step holds one item, or two when something is attached; a null attachment adds no entry.
    Step s{std::move(main)};
    if (attached) s.push_back(std::move(attached));
    return s;
}

std::shared_ptr<vo::navigation::ModuloVO> module(int evaluationType) {
    auto m = std::make_shared<vo::navigation::ModuloVO>();
    // The achievements tests depend on these values: 1234 is shown as "1.234", two stars leave the
    // third hidden, and kind 7 selects bird "007".
    m->NodeScore = 1234;
    m->StarsCount = 2;
    m->LastEvaluationProficiency = 1;
    m->ConquistaDesbloqueada = true;
    m->idTipoConquista = 7;
    m->TrofeuLiberado = true;
    m->AvaliacaoConteudo = content(evaluationType, "Avaliação");
    auto list = std::make_shared<std::vector<std::shared_ptr<vo::navigation::ConteudoVO>>>();
    list->push_back(content(19, "Vídeo: frações no dia a dia"));
    list->push_back(content(21, "Áudio: a reta numérica"));
    // The blocked card, at index 2; the other three can be tapped.
    list->push_back(content(28, "Jogo das metades", true));
    list->push_back(content(23, "Texto: comparar frações com denominadores diferentes, passo a passo, com muitos exemplos"));
    m->setConteudos(list);
    return m;
}

std::shared_ptr<vo::evaluation::NextResultDataVO> progress() {
    using G = GraphicItemDataVO;
    std::vector<Step> steps = {
        step(item(G::TYPE_CORRECT, G::LEVEL_MAIN)),
        step(item(G::TYPE_WRONG, G::LEVEL_MAIN), item(G::TYPE_CONTENT, G::LEVEL_CONTENT, 19, true)),
        step(item(G::TYPE_CORRECT, G::LEVEL_REINFORCEMENT)),
        step(item(G::TYPE_WRONG, G::LEVEL_REINFORCEMENT), item(G::TYPE_CONTENT, G::LEVEL_CONTENT, 21)),
        step(item(G::TYPE_CONTENT, G::LEVEL_CONTENT, 23)),
        step(item(G::TYPE_CORRECT, G::LEVEL_CHALLENGE)),
        step(item(G::TYPE_WRONG, G::LEVEL_CHALLENGE)),
        step(item(G::TYPE_NEW, G::LEVEL_MAIN)),
    };
    auto p = std::make_shared<vo::evaluation::NextResultDataVO>();
    p->setGraphicData(steps);
    return p;
}

std::shared_ptr<vo::report::StudentResumeEvaluationVO> attempt(double tryDateMs, int proficiency, int score) {
    auto a = std::make_shared<vo::report::StudentResumeEvaluationVO>();
    a->TryDateMS = tryDateMs;
    a->Proficiency = proficiency;
    a->Score = score;
    // Uses the same eight steps as progress(), copied into a vector of its own, so a row's chart
    // has eight columns.
    auto trail = progress()->GraphicDataGetter();
    a->setEvaluation(std::vector<Step>(trail->begin(), trail->end()));
    return a;
}

}  // namespace vindel::contentstest
