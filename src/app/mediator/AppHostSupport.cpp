/*
 * Looks up the viewer server in the model's router and returns its address, or an empty string
 * when the model, router or entry is null.
 */
#include "app/mediator/AppHostSupport.h"

#include "app/business/service/ServerRouter.h"
#include "app/model/Model.h"

namespace vindel::mediator {

std::string viewerBaseUrl(const model::Model* model) {
    auto viewer = model && model->serverRouter
                      ? model->serverRouter->getServerByName(business::service::ServerRouter::VIEWER_SERVER)
                      : nullptr;
    return viewer ? viewer->url() : std::string();
}

}  // namespace vindel::mediator
