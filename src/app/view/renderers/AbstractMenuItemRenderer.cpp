/*
 * Holds the behaviour shared by the menu cards: when a change of item, owner or selection marks a
 * card for redrawing, and in which order a redraw runs the card's own steps. The setters ignore a
 * value that is already set, then mark what changed, and draw() turns the marks into calls of
 * commitData(), resizeContent() and layoutContent(). Failed fills go through a set of class names
 * that all cards share, so one broken list does not raise an alert for every row.
 */
#include "app/view/renderers/AbstractMenuItemRenderer.h"

#include <set>

#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/HabilidadeVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ListCollection.h"
#include "platform/ioc/Container.h"

namespace vindel::view::renderers {

namespace nav = business::service::vo::navigation;
using platform::controls::itemEquals;

namespace {

// Records are compared by identity, so "the same item again" means the same object.
const bool kIdentitiesRegistered = [] {
    platform::controls::registerItemIdentity<nav::DisciplinaVO>();
    platform::controls::registerItemIdentity<nav::DisciplinaSerieVO>();
    platform::controls::registerItemIdentity<nav::DisciplinaSerieEixoVO>();
    platform::controls::registerItemIdentity<nav::HabilidadeVO>();
    platform::controls::registerItemIdentity<nav::ModuloVO>();
    platform::controls::registerItemIdentity<nav::ConteudoVO>();
    platform::controls::registerItemIdentity<platform::controls::Array>();
    return true;
}();

// Created on first use and shared by all cards; a name is in it from the throw until the alert's
// callback runs.
std::set<std::string>& openAlerts() {
    static std::set<std::string> classes;
    return classes;
}

}  // namespace

AbstractMenuItemRenderer::~AbstractMenuItemRenderer() = default;

void AbstractMenuItemRenderer::inject(platform::ioc::Container& c) { dispatcher = &c.dispatcher(); }

void AbstractMenuItemRenderer::dispose() {
    BrevioControl::dispose();
    // Code that can run after dispose() has to check dispatcher for null.
    dispatcher = nullptr;
}

void AbstractMenuItemRenderer::setData(std::any data) {
    (void)kIdentitiesRegistered;
    if (itemEquals(_data, data)) return;
    _data = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void AbstractMenuItemRenderer::setOwner(platform::controls::List* owner) {
    if (_owner == owner) return;
    _owner = owner;
    // A new owner counts as new data, so commitData() runs again even for the same item.
    invalidate(INVALIDATION_FLAG_DATA);
}

void AbstractMenuItemRenderer::setItemSelected(bool selected) {
    if (_isSelected == selected) return;
    _isSelected = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    // Sent after the state is stored, so a listener that asks isItemSelected() gets the new value.
    dispatchEventWith(platform::controls::ControlEvents::CHANGE);
}

void AbstractMenuItemRenderer::draw() {
    // The marks are read before any step runs, so a step that invalidates something does not
    // change what this pass does.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    if (dataInvalid) commitData();
    if (dataInvalid || sizeInvalid) resizeContent();
    if (dataInvalid || sizeInvalid || layoutInvalid) layoutContent();
}

// May throw or return, so a card must finish its own clean-up before the call. The first failing
// row of a class throws, the next rows of that class return quietly, and a row of another class
// still throws.
void AbstractMenuItemRenderer::reportCommitFailure(const std::exception& cause) {
    const std::string cardClass = className();
    if (openAlerts().count(cardClass)) return;
    // Entered before the throw, since nothing after it runs. The callback holds a copy of the name
    // and not the card, which may be gone when the alert closes.
    openAlerts().insert(cardClass);
    throw control::error::ItemRendererError("[" + cardClass + ".commitData] " + cause.what(),
                                            control::error::ErrorCodes::TYPE_UNDEFINED,
                                            [cardClass] { openAlerts().erase(cardClass); });
}

bool AbstractMenuItemRenderer::isAlertOpen(const std::string& cardClass) { return openAlerts().count(cardClass) != 0; }

void AbstractMenuItemRenderer::resetAlertFlags() { openAlerts().clear(); }

}  // namespace vindel::view::renderers
