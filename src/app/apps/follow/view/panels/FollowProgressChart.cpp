/*
 * Draws a trail of steps as chart points: a step's first item gives the icon and band, and a
 * second one, when present, can give a balloon above or below. initialize() hooks buildPoint()
 * into the base chart as the function that fills a row, and showContentOnTop carries the side of
 * the balloon from one call to the next. Tapping a point with a content sends a CONTENTSELECTED
 * event through bus(), and the selection is cleared again whether or not anything was sent.
 */
#include "app/apps/follow/view/panels/FollowProgressChart.h"

#include "app/apps/follow/view/render/CustomProgressItemRenderer.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/NavigationVO.h"
#include "app/business/service/vo/navigation/NodeVO.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/model/Model.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/ioc/Container.h"

namespace vindel::apps::follow::view::panels {

using business::service::vo::evaluation::GraphicItemDataVO;
using business::service::vo::evaluation::GraphicStep;
using business::service::vo::navigation::ConteudoVO;
using business::service::vo::navigation::NavigationVO;
using business::service::vo::navigation::NodeVO;
using platform::display::DisplayObject;
using platform::display::Image;
using render::CustomProgressItemRenderer;

namespace {
// Returns null both past the end and for an empty entry. The pointer is borrowed: it lasts only as
// long as something keeps the item alive.
const GraphicItemDataVO* itemAt(const GraphicStep& step, std::size_t i) {
    return i < step.size() ? step[i].get() : nullptr;
}

// An image showing `texture` at its own size: the one given (re-textured) when there is one.
std::unique_ptr<DisplayObject> imageOf(DisplayObject* existing, const FollowProgressChart::Texture& texture,
                                       bool pivotMiddleLeft = false) {
    // The wrapped image still belongs to the row, so the result must go back to that row, through
    // the matching setter or as its returned icon; letting the pointer run out would delete an
    // image in use.
    if (auto* image = dynamic_cast<Image*>(existing)) {
        image->setTexture(texture);
        image->readjustSize();
        return std::unique_ptr<DisplayObject>(image);  // the row keeps it (same object again)
    }
    auto made = std::make_unique<Image>(texture);
    if (pivotMiddleLeft) made->setPivotY(made->height() / 2);
    return made;
}
}  // namespace

// Does nothing while the button or texture is missing, or when this button already has its skin,
// so it can be called for each layout and each point. skinned is kept for comparison only and is
// not dereferenced; a different button gets skinned in turn. Each state needs its own image
// because the button takes ownership of both.
void skinBarButton(const platform::events::WeakRef<platform::controls::Button>& button,
                   const platform::display::Scale3Textures& skin, const platform::controls::Button*& skinned) {
    auto* b = button.get();
    if (!b || !skin.texture || b == skinned) return;
    b->setDefaultSkin(std::make_unique<platform::display::Scale3Image>(skin));
    b->setSkinForState(platform::controls::Button::STATE_DOWN, std::make_unique<platform::display::Scale3Image>(skin));
    skinned = b;
}

FollowProgressChart::FollowProgressChart() {
    chartItemRendererName = FOLLOW_CHART_ITEM_RENDER_NAME;
    setChartItemRendererType([] { return std::make_unique<CustomProgressItemRenderer>(); });
}

FollowProgressChart::~FollowProgressChart() = default;

void FollowProgressChart::inject(platform::ioc::Container& container) { dispatcher = &container.dispatcher(); }

// Falls back to the shared static dispatcher when nothing was injected. The result may still be
// null, so the caller tests it.
platform::events::EventDispatcher* FollowProgressChart::bus() const {
    return dispatcher ? dispatcher : model::Model::DISPATCHER;
}

void FollowProgressChart::initialize() {
    // The base call comes first because the lines below use chart_ without a null check.
    ProgressChart::initialize();
    refreshDisplayObjects = [this](brevio::charts::ProgressItemRenderer& row, const StepPtr& step) {
        return buildPoint(row, step);
    };
    chart_->isSelectable = true;
    chart_->horizontalScrollPolicy = platform::controls::ScrollPolicy::On;
    chart_->verticalScrollPolicy = platform::controls::ScrollPolicy::Off;
    chart_->floatingScrollBars = true;
    if (horizontalScrollBuilder) chart_->setHorizontalScrollBarFactory(horizontalScrollBuilder);
    triggeredSub_ = chart_->on(platform::controls::ControlEvents::TRIGGERED, [this](platform::events::Event& e) { onPointTriggered(e); });
    // A tapped point toggles its selection after the tap: no point stays selected.
    changeSub_ = chart_->on(platform::controls::ControlEvents::CHANGE, [this](platform::events::Event&) {
        // Setting -1 may raise CHANGE again; the test stops that second call from going round.
        if (chart_ && chart_->selectedIndex() != -1) chart_->setSelectedIndex(-1);
    });
}

void FollowProgressChart::refreshData() {
    ProgressChart::refreshData();
    // Balloon sides follow from the order in which points are built, so a data refresh starts the
    // alternation from the top again.
    showContentOnTop = true;
}

void FollowProgressChart::layoutContent() {
    ProgressChart::layoutContent();
    // Tried again here for buttons that did not exist yet, or were replaced, since the points were
    // built.
    skinBarButton(thumbButton, thumbSkin, skinnedThumb_);
    skinBarButton(trackButton, trackSkin, skinnedTrack_);
}

int FollowProgressChart::bandOf(const GraphicStep& step) {
    const auto* main = itemAt(step, 0);
    // A step whose main item is missing counts as band 2, like any level other than reinforcement.
    return main && main->LevelId == GraphicItemDataVO::LEVEL_REINFORCEMENT ? 1 : 2;
}

int FollowProgressChart::bandAt(std::size_t index) const {
    const auto& steps = dataProvider();
    if (!steps || index >= steps->size()) return 0;
    const StepPtr& step = (*steps)[index];
    return step ? bandOf(*step) : 0;
}

// buildPoint() compares the result with undoneTexture to tell whether the step is done, so a type
// without a case here also goes without a balloon.
FollowProgressChart::Texture FollowProgressChart::iconTextureFor(const GraphicItemDataVO& m) const {
    switch (m.TypeId) {
        case GraphicItemDataVO::TYPE_CORRECT:
            return m.LevelId == GraphicItemDataVO::LEVEL_CHALLENGE ? acertoChallengeTexture : acertoDefaultTexture;
        case GraphicItemDataVO::TYPE_WRONG:
            return m.LevelId == GraphicItemDataVO::LEVEL_CHALLENGE ? erroChallengeTexture : erroDefaultTexture;
        case GraphicItemDataVO::TYPE_CONTENT:
            switch (m.ContentTypeId) {
                case ConteudoVO::CONTENT_AUDIO: return contentAudio;
                case ConteudoVO::CONTENT_IMAGE: return contentImage;
                case ConteudoVO::CONTENT_TEXT: return contentDoc;
                case ConteudoVO::CONTENT_VIDEO:
                case ConteudoVO::CONTENT_YOUTUBE: return contentVideo;
                case ConteudoVO::CONTENT_GAME: return contentGame;
                case ConteudoVO::CONTENT_LINK: return contentLink;
                case ConteudoVO::CONTENT_CM_APP:
                case ConteudoVO::CONTENT_CM_LINK: return contentActivity;
                default: return contentLink;
            }
        default: return undoneTexture;
    }
}

FollowProgressChart::Texture FollowProgressChart::balloonIconFor(const GraphicItemDataVO& c) const {
    const bool green = c.Optional;
    switch (c.ContentTypeId) {
        case ConteudoVO::CONTENT_AUDIO: return green ? contentGreenIconAudio : contentRedIconAudio;
        case ConteudoVO::CONTENT_IMAGE: return green ? contentGreenIconImage : contentRedIconImage;
        case ConteudoVO::CONTENT_TEXT: return green ? contentGreenIconText : contentRedIconText;
        case ConteudoVO::CONTENT_VIDEO:
        case ConteudoVO::CONTENT_YOUTUBE: return green ? contentGreenIconVideo : contentRedIconVideo;
        case ConteudoVO::CONTENT_GAME: return green ? contentGreenIconGame : contentRedIconGame;
        case ConteudoVO::CONTENT_CM_APP:
        case ConteudoVO::CONTENT_CM_LINK: return green ? contentGreenIconApp : contentRedIconApp;
        default: return green ? contentGreenIconLink : contentRedIconLink;
    }
}

std::unique_ptr<DisplayObject> FollowProgressChart::buildPoint(brevio::charts::ProgressItemRenderer& row,
                                                               const StepPtr& step) {
    if (!step || step->empty() || !step->front()) return nullptr;
    const GraphicItemDataVO& main = *step->front();
    const GraphicItemDataVO* content = itemAt(*step, 1);

    bool onTop = true;
    // With contents on steps 0, 1 and 3, built in that order, the sides are top, bottom, top. The
    // turn is taken even when the balloon ends up hidden below, so a step going from undone to
    // done does not move the balloons of the steps after it.
    if (content) {
        onTop = showContentOnTop;
        showContentOnTop = !showContentOnTop;  // every step with a content takes a turn
    }

    // The scroll bar's thumb and track look the same pressed and not.
    skinBarButton(thumbButton, thumbSkin, skinnedThumb_);
    skinBarButton(trackButton, trackSkin, skinnedTrack_);

    const std::size_t index = row.index();
    row.setCurrentLevel(bandOf(*step));
    // For two steps, a main one and then a reinforcement one, the second point gets current 1,
    // previous 2 and next 0: bandAt() answers 0 past the end, so the next level needs no check
    // here.
    row.setPrevLevel(index > 0 ? bandAt(index - 1) : 0);
    row.setNextLevel(bandAt(index + 1));

    const Texture iconTexture = iconTextureFor(main);
    std::unique_ptr<DisplayObject> icon;
    if (iconTexture) icon = imageOf(row.iconDisplay(), iconTexture);

    if (lineDefaultTexture) {
        row.setLeftLineDisplay(imageOf(row.leftLineDisplay(), lineDefaultTexture, true));
        row.setRightLineDisplay(imageOf(row.rightLineDisplay(), lineDefaultTexture, true));
    }

    // A balloon needs a second item, a main item already done and both background textures, even
    // though only the one for its own side is used.
    if (content && iconTexture != undoneTexture && topBackgroundTexture && bottomBackgroundTexture) {
        if (const Texture mark = balloonIconFor(*content)) {
            if (onTop) {
                row.setTopBackgroundDisplay(imageOf(row.topBackgroundDisplay(), topBackgroundTexture));
                row.setTopIconDisplay(imageOf(row.topIconDisplay(), mark));
            } else {
                row.setBottomBackgroundDisplay(imageOf(row.bottomBackgroundDisplay(), bottomBackgroundTexture));
                row.setBottomIconDisplay(imageOf(row.bottomIconDisplay(), mark));
            }
            row.showTopContent = onTop;
            row.showBottomContent = !onTop;
        }
    } else {
        row.showTopContent = false;
        row.showBottomContent = false;
    }
    return icon;
}

void FollowProgressChart::onPointTriggered(platform::events::Event& event) {
    auto* row = dynamic_cast<brevio::charts::ProgressItemRenderer*>(event.target());
    // A non-empty from turns tapping off for the whole chart; the selection is still cleared.
    if (!row || !from.empty()) {
        if (chart_) chart_->setSelectedIndex(-1);
        return;
    }
    const StepPtr* step = pointOf(*row);
    const GraphicItemDataVO* c = step && *step ? itemAt(**step, 1) : nullptr;
    if (c) {
        auto content = std::make_shared<ConteudoVO>();
        content->Navigation = std::make_shared<NavigationVO>();
        content->Navigation->ChildNode = std::make_shared<NodeVO>();
        content->Navigation->ChildNode->NodeId = c->Id;
        content->Navigation->ChildNode->Code = c->ContentIdentifier;
        // The item's LevelId is its band in the trail (reinforcement, main, content, challenge), not
        // the school level that decides how a content opens.
        content->Navigation->Level = contentLevel;
        content->MediaName = c->ContentName;
        content->ContentType = c->ContentTypeId;
        content->MediaType = c->ContentTypeId;
        content->URL = c->Url;
        control::event::MenuEvent selected(control::event::MenuEvent::CONTENTSELECTED, false, content);
        selected.extra = control::event::TapOrigin::of(*row);
        // Cleared before the event goes out, so nothing here touches the chart after the listeners
        // have run; one of them may take this chart down.
        if (chart_) chart_->setSelectedIndex(-1);
        if (auto* target = bus()) target->dispatchEvent(selected);
        return;
    }
    if (chart_) chart_->setSelectedIndex(-1);
}

void FollowProgressChart::dispose() {
    // Dropped before the base is disposed of, because these handlers and refreshDisplayObjects
    // capture this.
    triggeredSub_ = {};
    changeSub_ = {};
    refreshDisplayObjects = nullptr;
    horizontalScrollBuilder = nullptr;
    ProgressChartOf::dispose();
}

}  // namespace vindel::apps::follow::view::panels
