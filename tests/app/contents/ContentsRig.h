#pragma once
// A headless 1024 x 768 stage on a manual clock, themed with the contents and popup skins over the
// generated assets, a bus standing in for the container's (Model::DISPATCHER) that logs what it
// hears, a Model for the screen's reads, and the fixtures of one module.

#include <memory>
#include <string>
#include <vector>

#include "app/business/service/vo/evaluation/ResultDataRecords.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/business/service/vo/report/AttemptRecords.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Model.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenuContentTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::contentstest {

namespace vo = business::service::vo;
using Step = vo::evaluation::GraphicStep;

class ContentsRig {
public:
    ContentsRig();
    ~ContentsRig();
    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    bool snapshot(const std::string& name);  // <build>/test-output/contents/<name>.png
    void tap(platform::display::Point p);
    void tapCentreOf(const platform::display::DisplayObject& o);
    platform::display::TexturePtr texture(const std::string& name) const;
    struct Heard {
        std::string type;
        std::any data;
        control::event::MenuEvent::Extra extra;
        business::service::ServiceResponderPtr responder;  // request events
    };
    std::vector<Heard> heard(const std::string& type) const;

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::menus::MenuContentTheme contentTheme;
    theme::popups::PopupsTheme popupsTheme;
    platform::events::EventDispatcher bus;
    std::shared_ptr<model::Model> model = std::make_shared<model::Model>();
    std::vector<Heard> log;  // what the bus heard, in order

private:
    std::vector<platform::events::Subscription> subs_;
    std::unique_ptr<platform::render::Renderer> renderer_;
};

// ---- Fixtures -------------------------------------------------------------------------------------

std::shared_ptr<vo::navigation::ConteudoVO> content(int type, const std::string& title, bool blocked = false);
std::shared_ptr<vo::evaluation::GraphicItemDataVO> item(int typeId, int levelId, int contentTypeId = 0,
                                                        bool optional = false);
Step step(std::shared_ptr<vo::evaluation::GraphicItemDataVO> main,
          std::shared_ptr<vo::evaluation::GraphicItemDataVO> attached = nullptr);
// A module with cards of several kinds, its evaluation item of `evaluationType` and 1234 points.
std::shared_ptr<vo::navigation::ModuloVO> module(int evaluationType = 29);
// A trail of eight steps: right and wrong answers in both bands, contents attached and shown.
std::shared_ptr<vo::evaluation::NextResultDataVO> progress();
std::shared_ptr<vo::report::StudentResumeEvaluationVO> attempt(double tryDateMs, int proficiency, int score);

}  // namespace vindel::contentstest
