/*
 * Draws one row that holds a whole line of progress points. draw() reads the untyped row data into
 * points_, which is shared with the chart, and the chart's per-item hook, refreshDisplayObjects(),
 * looks up an item's neighbours there to choose lines and levels. A point that wants a burst calls
 * back into showFeedback(), which plays the one shared animation until endFeedback() hides it.
 * Chart and burst are owned as children of this renderer, so chart_ and feedback_ are plain
 * pointers that dispose() must clear.
 */
#include "app/apps/evaluation/renderers/AppEvaluationProgressChartItemRenderer.h"

#include <algorithm>
#include <vector>

#include "app/business/service/vo/evaluation/GraphicItemDataVO.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::apps::evaluation::renderers {

using business::service::vo::evaluation::GraphicItemDataVO;
using platform::controls::Array;
using platform::controls::ListCollection;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::TexturePtr;
using theme::resources::T;
using Item = AppEvaluationProgressChartItemRenderer::Item;

namespace {

// LevelId picks between two icons for an answer: a right one gets ICON_C1 at level 2 and ICON_C2
// at level 1. Unlisted content types share the CO icon.
const std::string& iconName(const GraphicItemDataVO& item) {
    switch (item.TypeId) {
        case GraphicItemDataVO::TYPE_CONTENT:
            switch (item.ContentTypeId) {
                case 21: return T::APPS_EVALUATION_PROGRESS_ICON_AUDIO;
                case 20: return T::APPS_EVALUATION_PROGRESS_ICON_IMAGE;
                case 23: return T::APPS_EVALUATION_PROGRESS_ICON_DOC;
                case 19: return T::APPS_EVALUATION_PROGRESS_ICON_VIDEO;
                case 27: return T::APPS_EVALUATION_PROGRESS_ICON_YOUTUBE;
                case 28: return T::APPS_EVALUATION_PROGRESS_ICON_GAME;
                case 22: return T::APPS_EVALUATION_PROGRESS_ICON_LINK;
                case 25:
                case 26: return T::APPS_EVALUATION_PROGRESS_ICON_ACTIVITY;
                default: return T::APPS_EVALUATION_PROGRESS_ICON_CO;
            }
        case GraphicItemDataVO::TYPE_CORRECT:
            return item.LevelId > 1 ? T::APPS_EVALUATION_PROGRESS_ICON_C1 : T::APPS_EVALUATION_PROGRESS_ICON_C2;
        case GraphicItemDataVO::TYPE_WRONG:
            return item.LevelId > 1 ? T::APPS_EVALUATION_PROGRESS_ICON_E1 : T::APPS_EVALUATION_PROGRESS_ICON_E2;
        default: return T::APPS_EVALUATION_PROGRESS_ICON_EMPTY;
    }
}

Item itemAt(const std::vector<Item>& items, std::size_t i) { return i < items.size() ? items[i] : nullptr; }

// The progress list's entries as points; an entry of another type is an empty point.
AppEvaluationProgressChartItemRenderer::Chart::Points pointsOf(const ListCollection* list) {
    // A null list gives an empty set of points, not a null one. Entries of another type keep their
    // place, so point and list indices stay equal.
    auto points = std::make_shared<std::vector<Item>>();
    for (std::size_t i = 0; list && i < list->length(); ++i)
        points->push_back(mediator::recordIn<GraphicItemDataVO>(list->getItemAt(i)));
    return points;
}

AppEvaluationProgressChartItemRenderer::Chart::Points pointsOf(const Array& entries) {
    auto points = std::make_shared<std::vector<Item>>();
    for (const auto& entry : entries) points->push_back(mediator::recordIn<GraphicItemDataVO>(entry));
    return points;
}

platform::controls::HorizontalAlign alignOf(const std::string& name) {
    if (name == "left") return platform::controls::HorizontalAlign::Left;
    if (name == "right") return platform::controls::HorizontalAlign::Right;
    return platform::controls::HorizontalAlign::Center;
}

}  // namespace

AppEvaluationProgressChartItemRenderer::AppEvaluationProgressChartItemRenderer() {
    // setData() compares std::any values, which have no equality of their own, so the types they
    // may hold are registered first. The static makes this happen once per process, with the first
    // renderer built.
    static const bool registered = [] {
        platform::controls::registerItemIdentity<GraphicItemDataVO>();
        platform::controls::registerItemIdentity<ListCollection>();
        platform::controls::registerItemIdentity<Array>();
        return true;
    }();
    (void)registered;
}

AppEvaluationProgressChartItemRenderer::~AppEvaluationProgressChartItemRenderer() = default;

void AppEvaluationProgressChartItemRenderer::setData(std::any data) {
    // The has_value() test makes a step between no data and some data count as a change, whatever
    // itemEquals() says.
    if (platform::controls::itemEquals(data, this->data()) && data.has_value() == this->data().has_value()) return;
    DefaultListItemRenderer::setData(std::move(data));
    invalidate(INVALIDATION_FLAG_DATA);
}

void AppEvaluationProgressChartItemRenderer::inject(platform::ioc::Container& c) {
    if (auto m = c.find<model::Model>()) model = m;
    if (auto t = c.find<theme::Theme>(); t && t->assets) assets = t->assets;
}

void AppEvaluationProgressChartItemRenderer::initialize() {}  // draws itself: no button label or skin

void AppEvaluationProgressChartItemRenderer::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool data = isInvalid(INVALIDATION_FLAG_DATA), size = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layout = isInvalid(INVALIDATION_FLAG_LAYOUT);
    // Invalidate::No keeps this size change from asking for another redraw in the middle of a
    // draw.
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (all) createChart();
    if (!chart_) return;
    if (data) {
        // The row's data comes untyped: a list collection or an array of items, or a single item.
        const auto& value = this->data();
        // Data of an unknown type leaves points_ null, and the chart is given that null. A null
        // array gives an empty list, while a single null item gives a list with one empty point.
        points_ = nullptr;
        if (const auto* list = mediator::payloadAs<std::shared_ptr<ListCollection>>(value)) {
            points_ = pointsOf(list->get());
        } else if (const auto* array = mediator::payloadAs<std::shared_ptr<Array>>(value)) {
            points_ = *array ? pointsOf(**array) : std::make_shared<std::vector<Item>>();
        } else if (const auto* single = mediator::payloadAs<Item>(value)) {
            points_ = std::make_shared<std::vector<Item>>(1, *single);
        }
        chart_->setDataProvider(points_);
    }
    if (size) {
        // The height is capped at 350: a row 500 high without paddings asks for a chart of 350,
        // which is then centred at y = 75 if the chart keeps that height.
        chart_->setSize(actualWidth() - paddingLeft - paddingRight,
                        std::min(350.0, actualHeight() - paddingTop - paddingBottom));
    }
    if (size || layout || data) {
        chart_->validate();
        chart_->setPosition(paddingLeft, (actualHeight() - chart_->actualHeight()) / 2);
    }
    if (data && alwaysShowLast && points_ && !points_->empty()) {
        chart_->scrollToDisplayIndex(points_->size() - 1, 0);
    }
}

void AppEvaluationProgressChartItemRenderer::createChart() {
    // A later full invalidation comes through here again and must not add a second chart.
    // chartHorizontalAlign and feedbackSkeletonData are thus read once; setting them afterwards
    // changes nothing.
    if (chart_) return;
    auto chart = std::make_unique<Chart>();
    chart->refreshDisplayObjects = [this](brevio::charts::ProgressItemRenderer& row, const Item& item) {
        return refreshDisplayObjects(row, item);
    };
    auto layout = std::make_unique<platform::controls::HorizontalLayout>();
    layout->useVirtualLayout = false;  // every point is laid out
    layout->gap = 0;
    layout->horizontalAlign = alignOf(chartHorizontalAlign);
    layout->verticalAlign = platform::controls::VerticalAlign::Justify;
    chart->setLayout(std::move(layout));
    chart->setChartItemRendererType([] { return std::make_unique<ProgressCharItemRenderer>(); });
    // Points get a weak reference, so a callback still held by a point does nothing once this
    // renderer is gone.
    chart->chartItemProperties = [self = weakRef()](brevio::charts::ProgressItemRenderer& row) {
        auto* point = dynamic_cast<ProgressCharItemRenderer*>(&row);
        if (!point) return;
        point->feedbackDisplayFunction = [self](platform::display::Point p, ProgressCharItemRenderer& at) {
            if (auto* me = dynamic_cast<AppEvaluationProgressChartItemRenderer*>(self.get())) me->showFeedback(p, at);
        };
    };
    chart_ = &addChild(std::move(chart));
    if (feedbackSkeletonData) {
        // Added after the chart, so it is drawn above it; not touchable, so taps still reach the
        // points underneath.
        auto burst = std::make_unique<platform::skeleton::SkeletonAnimation>(feedbackSkeletonData);
        burst->setVisible(false);
        burst->setTouchable(false);
        feedback_ = &addChild(std::move(burst));
    }
}

std::unique_ptr<DisplayObject> AppEvaluationProgressChartItemRenderer::refreshDisplayObjects(
    brevio::charts::ProgressItemRenderer& row, const Item& value) {
    const Item* itemPtr = &value;
    if (!*itemPtr) return nullptr;
    const GraphicItemDataVO& item = **itemPtr;
    Item prev, next;
    bool hasNext = false;
    if (points_) {
        const auto& points = *points_;
        // The row's index is used when it points at this very item. Otherwise the last match in
        // the list wins, and with no match the index stays as it was.
        std::size_t i = row.index();
        if (i >= points.size() || points[i] != *itemPtr) {
            // The row's index may lag behind its data: find the item itself.
            for (std::size_t k = 0; k < points.size(); ++k)
                if (points[k] == *itemPtr) i = k;
        }
        if (i > 0) prev = itemAt(points, i - 1);
        // Kept apart from next, because the next point may exist with a null item: the right line
        // is still chosen then, and only the next level falls back to 0.
        hasNext = i + 1 < points.size();
        if (hasNext) next = itemAt(points, i + 1);
    }
    auto lineFor = [this](const Item& of) -> TexturePtr {
        if (!of) return nullptr;
        switch (of->TypeId) {
            case GraphicItemDataVO::TYPE_CONTENT: return lineContentTexture;
            case GraphicItemDataVO::TYPE_CORRECT: return lineCorectTexture;
            case GraphicItemDataVO::TYPE_WRONG: return lineErrorTexture;
            default: return nullptr;
        }
    };
    TexturePtr iconTexture = assets ? assets->texture(iconName(item)) : nullptr;
    // A line takes the look of the point it leaves. For a right item followed by a wrong one, the
    // first point's right line and the second point's left line both use lineCorectTexture, so the
    // two pieces match. The last point gets no right line.
    TexturePtr left = lineFor(prev);
    TexturePtr right = hasNext ? lineFor(*itemPtr) : nullptr;

    // The row keeps one icon image and re-textures it; ownership goes back to the row.
    std::unique_ptr<DisplayObject> icon;
    if (auto* existing = dynamic_cast<Image*>(row.iconDisplay()); existing && existing->parent() == &row) {
        existing->setTexture(iconTexture);
        existing->readjustSize();
        icon = row.removeChild(*existing);
    } else {
        auto made = std::make_unique<Image>(iconTexture);
        made->setScale(iconScale);
        icon = std::move(made);
    }
    // An Amount of 2 shows as "3"; an Amount of 0 shows no badge, and neither does an item that is
    // not content.
    row.setLabelText(item.TypeId == GraphicItemDataVO::TYPE_CONTENT && item.Amount > 0 ? std::to_string(item.Amount + 1)
                                                                                        : std::string());
    // Returns null when an existing image was re-textured in place, so the setter runs for new
    // images only. tex must not be null, since its height is read. With the pivot at half height,
    // the left line's negative scale mirrors it about its own middle.
    auto line = [](DisplayObject* existing, const TexturePtr& tex, double scaleY) -> std::unique_ptr<Image> {
        if (auto* image = dynamic_cast<Image*>(existing)) {
            image->setTexture(tex);
            image->readjustSize();
            return nullptr;
        }
        auto made = std::make_unique<Image>(tex);
        made->setScaleY(scaleY);
        made->setPivotY(tex->height() / 2);
        return made;
    };
    if (left)
        if (auto made = line(row.leftLineDisplay(), left, -lineScale)) row.setLeftLineDisplay(std::move(made));
    if (right)
        if (auto made = line(row.rightLineDisplay(), right, lineScale)) row.setRightLineDisplay(std::move(made));

    // Without a model the answer stays hidden unless TEST_MODE is on.
    const bool showAnswer = model::Constants::TEST_MODE || (model && !model->isStudent);
    row.setTip(showAnswer && item.TypeId == GraphicItemDataVO::TYPE_NEW ? item.CorrectAnswer.value_or("") : std::string());
    row.setCurrentLevel(item.LevelId);
    row.setNextLevel(next ? next->LevelId : 0);
    row.setPrevLevel(prev ? prev->LevelId : 0);
    return icon;
}

void AppEvaluationProgressChartItemRenderer::showFeedback(platform::display::Point point, ProgressCharItemRenderer& row) {
    if (!feedback_) return;
    // The point comes in the row's coordinates but the burst is a child of this renderer, so it
    // goes through global coordinates, which take in the containers between the two.
    const auto global = row.localToGlobal(point);
    const auto local = globalToLocal(global);
    feedback_->setPosition(local.x, local.y);
    feedback_->setVisible(true);
    feedback_->skeleton().setToSetupPose();
    // One burst serves all points: if a new one starts while another runs, the old listener must
    // go, or endFeedback() would be hooked twice.
    feedback_->removeEventListeners(platform::skeleton::SkeletonAnimation::ANIMATION_END);
    feedback_->addEventListener(platform::skeleton::SkeletonAnimation::ANIMATION_END,
                                [this](platform::events::Event&) { endFeedback(); });
    feedback_->state().setAnimation(0, FEEDBACK_ANIMATION, platform::skeleton::Loop::Once);
    if (auto* s = stage(); s && !s->juggler().contains(feedback_)) s->juggler().add(*feedback_);
}

void AppEvaluationProgressChartItemRenderer::endFeedback() {
    if (!feedback_) return;
    feedback_->setVisible(false);
    feedback_->removeEventListeners(platform::skeleton::SkeletonAnimation::ANIMATION_END);
    feedback_->state().clearTracks();
    if (auto* s = stage()) s->juggler().remove(feedback_);
}

void AppEvaluationProgressChartItemRenderer::dispose() {
    if (chart_) chart_->setDataProvider(Chart::Points{});
    // Must run while the burst is still on the stage and feedback_ is still set, otherwise the
    // juggler could keep a pointer to an object about to be destroyed.
    if (feedback_)
        if (auto* s = stage()) s->juggler().remove(feedback_);
    chart_ = nullptr;
    feedback_ = nullptr;
    points_.reset();
    lineCorectTexture = lineErrorTexture = lineContentTexture = nullptr;
    DefaultListItemRenderer::setData({});
    DefaultListItemRenderer::dispose();
}

}  // namespace vindel::apps::evaluation::renderers
