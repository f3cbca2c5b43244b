/*
 * Turns a request to open an app into a filled App frame, and registers this layer's makers with
 * the container. The frame is returned unattached, with its fields set before the caller adds it.
 */
#include "app/view/AppFrameMaker.h"

#include "app/view/App.h"
#include "app/view/popups/CommandPopups.h"
#include "platform/ioc/Container.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::view {

std::unique_ptr<platform::display::DisplayObject> AppFrameMaker::frameFor(Request request) {
    auto frame = std::make_unique<App>();
    frame->animationStartPoint = request.from;
    frame->main = std::move(request.app);
    // The frame keeps a bare pointer, so the loop must outlive it.
    frame->loop = container_.find<platform::runtime::EventLoop>().get();
    frame->errorCallbackHandler = std::move(request.afterSetupError);
    // Other looks keep the style names App starts with.
    if (request.look == Look::Achievements) {
        frame->interactionPanelName = App::INTERACTION_PANEL_NAME_APPACHIEVEMENT;
        frame->descriptionLabelName = App::HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT;
    }
    return frame;
}

void addCommandViews(platform::ioc::Container& c) {
    // Each maker is converted to its interface pointer first, so it is added under the interface
    // type.
    c.addBean(std::shared_ptr<control::command::Popups>(std::make_shared<popups::CommandPopups>(c)));
    c.addBean(std::shared_ptr<control::command::AppFrames>(std::make_shared<AppFrameMaker>(c)));
}

}  // namespace vindel::view
