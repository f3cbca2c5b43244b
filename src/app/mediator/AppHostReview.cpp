/*
 * Walks through the question ids in the model and shows the current one as a page in the review
 * app. The position is kept in the model: start, load, next and previous write it and pass it to
 * the bar, and requestQuestion turns it into the page's address. Reload goes the same way without
 * moving. The flag _nextPreviousPressed links stepReview with the list's handlers, so that a
 * selection made by a step is not taken for a pick by the user.
 */
#include "app/mediator/AppHostReview.h"

#include <algorithm>

#include "app/apps/evaluation/AppEvaluationReview.h"
#include "app/error/VDLError.h"
#include "app/control/util/Util.h"
#include "app/mediator/AppHostSupport.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using control::error::VDLError;

apps::evaluation::AppEvaluationReview* AppHostReview::reviewApp() const {
    return dynamic_cast<apps::evaluation::AppEvaluationReview*>(mainApp());
}

// The frame, its header and the panel may each be absent, so the result can be null and callers
// test it.
view::panels::QuestionReviewPanel* AppHostReview::reviewBar() const {
    view::App* frame = host_.frame();
    auto* header = frame ? frame->interaction() : nullptr;
    return header ? header->review : nullptr;
}

// The bar exists only in test builds; without it the review still shows its first question.
void AppHostReview::initializeReviewBar(apps::evaluation::AppEvaluationReview&) {
    auto* bar = reviewBar();
    if (!bar) return;
    namespace ControlEvents = platform::controls::ControlEvents;
    using Picker = view::panels::components::QuestionReviewPickerList;
    // The controls are optional one by one: a missing list or button just goes without its
    // listener.
    if (bar->list) {
        listeners().addMap(*bar->list, ControlEvents::CHANGE, this, &AppHostReview::onAppReviewLoad);
        listeners().addMap(*bar->list, Picker::LIST_CLOSED_EVENT, this, &AppHostReview::onPickerListClosedTriggered);
        listeners().addMap(*bar->list, Picker::BUTTON_TRIGGERED_EVENT, this, &AppHostReview::onPickerListButtonTriggered);
    }
    if (bar->btnLoad) listeners().addMap(*bar->btnLoad, ControlEvents::TRIGGERED, this, &AppHostReview::onAppReviewReload);
    if (bar->btnNext) listeners().addMap(*bar->btnNext, ControlEvents::TRIGGERED, this, &AppHostReview::onAppReviewNext);
    if (bar->btnPrevious)
        listeners().addMap(*bar->btnPrevious, ControlEvents::TRIGGERED, this, &AppHostReview::onAppReviewPrevious);
    // The picker gets a new array of the ids, which stays empty when the model has no questions.
    auto items = std::make_shared<platform::controls::Array>();
    if (model() && model()->reviewQuestions)
        for (const auto& id : *model()->reviewQuestions) items->push_back(id);
    bar->setDataProvider(std::make_shared<platform::controls::ListCollection>(items));
    bar->setVisible(true);
    bar->invalidate(brevio::core::BrevioControl::INVALIDATION_FLAG_DATA);
}

void AppHostReview::onAppReviewStart(platform::events::Event*) {
    removeBusy([this] {
        // The position starts at 0 here, so one left over from an earlier review does not carry
        // over.
        model()->reviewQuestionIndex = 0;
        if (auto* bar = reviewBar()) bar->setIndex(0);
        requestQuestion();
    });
}

void AppHostReview::requestQuestion() {
    auto* app = reviewApp();
    if (!app) return;
    const auto& questions = model()->reviewQuestions;
    // An empty list has to stop here: its last index would be -1, and std::clamp needs a lower
    // bound that is not above the upper one.
    if (!questions || questions->empty()) {
        raiseLater([] { throw VDLError("Não existe um conjunto de questões para esse módulo!", 30); });
        return;
    }
    const int last = static_cast<int>(questions->size()) - 1;
    // With 5 questions the last index is 4, so 7 becomes 4 and -1 becomes 0. The clamped value is
    // written back, and the lookup below stays in range.
    model()->reviewQuestionIndex = std::clamp(model()->reviewQuestionIndex, 0, last);
    const std::string& identifier = (*questions)[static_cast<std::size_t>(model()->reviewQuestionIndex)];
    // The identifier comes from the server: encoded, it cannot add query parameters.
    app->setData(viewerBaseUrl(model().get()) + "question/fornavigation?Identifier=" +
                 control::util::Util::encodeURIComponent(identifier));
    app->showQuestion();
}

void AppHostReview::onAppReviewLoad(platform::events::Event&) {
    // This change comes from stepReview, which moves the position and requests the page itself.
    // Going on would clear the app and load the same question twice.
    if (_nextPreviousPressed) {
        _nextPreviousPressed = false;
        return;
    }
    auto* bar = reviewBar();
    auto* app = reviewApp();
    if (!bar || !bar->list || !app) return;
    // The list's index is stored as it comes; requestQuestion brings it into range before it reads
    // an identifier.
    model()->reviewQuestionIndex = bar->list->selectedIndex();
    bar->setIndex(model()->reviewQuestionIndex);
    app->clear();
    requestQuestion();
}

void AppHostReview::onAppReviewReload(platform::events::Event&) {
    auto* app = reviewApp();
    if (!app) return;
    app->clear();
    requestQuestion();
}

void AppHostReview::onAppReviewNext(platform::events::Event&) { stepReview(1); }

void AppHostReview::onAppReviewPrevious(platform::events::Event&) { stepReview(-1); }

void AppHostReview::stepReview(int delta) {
    auto* app = reviewApp();
    const auto& questions = model()->reviewQuestions;
    if (!app || !questions || questions->empty()) return;
    const int index = model()->reviewQuestionIndex + delta;
    // Steps do not wrap around. With 3 questions, next at index 2 gives 3 and previous at index 0
    // gives -1, and both leave the page as it is.
    if (index < 0 || index >= static_cast<int>(questions->size())) return;  // the bar disables these ends
    model()->reviewQuestionIndex = index;
    if (auto* bar = reviewBar()) {
        bar->setIndex(index);
        // The flag is set only when the selection will really move. Setting an equal index might
        // bring no change event, and the flag would then swallow the user's next pick.
        if (bar->list && bar->list->selectedIndex() != index) {
            // The selection's own "change" reaches onAppReviewLoad, which only clears the flag.
            _nextPreviousPressed = true;
            bar->list->setSelectedIndex(index);
        }
    }
    app->clear();
    requestQuestion();
}

void AppHostReview::onPickerListButtonTriggered(platform::events::Event&) {
    auto* app = reviewApp();
    if (!app) return;
    // The list opens from the callback, once the snapshot is taken, and the callback does nothing
    // if this role is gone by then.
    app->showSnapshot(platform::events::whileAlive(*this, [this] { onSnapShotTaken(); }));
}

void AppHostReview::onSnapShotTaken() {
    if (auto* bar = reviewBar(); bar && bar->list) bar->list->openList();
}

void AppHostReview::onPickerListClosedTriggered(platform::events::Event&) {
    if (_nextPreviousPressed) {
        _nextPreviousPressed = false;
        return;
    }
    // The live question takes its place again after the snapshot that stood behind the open list.
    if (auto* app = reviewApp()) app->showQuestion();
}

}  // namespace vindel::mediator
