/*
 * Shows the service versions in a list, with refresh and copy buttons, two version labels and a
 * rights notice below it. setProvider() marks the data invalid and the next draw() replaces the
 * rows, while copying reads the provider directly and so does not depend on what has been drawn.
 * Parts supplied by the theme are handed over to the screen in initialize(), which must run before
 * draw().
 */
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"

#include <cmath>

#include "platform/controls/Button.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/runtime/Clipboard.h"

namespace vindel::view::popups::advancesettings {

using namespace platform::controls;

// Defined here rather than in the header because the class owns Label objects through unique_ptr,
// and destroying them needs the full Label type, which the header only declares.
ScreenServiceVersion::ScreenServiceVersion() = default;
ScreenServiceVersion::~ScreenServiceVersion() = default;

void ScreenServiceVersion::setProvider(VersionList list) {
    if (list == provider_) return;
    provider_ = std::move(list);
    invalidate(INVALIDATION_FLAG_DATA);
}

std::optional<std::string> ScreenServiceVersion::tableText(const VersionList& rows) {
    const auto items = itemsOf(rows);
    // The table needs exactly COPIED_ROWS items: with three there is no text at all, with six the
    // last two are left out. Each row brings its own leading line break, so four rows give five
    // lines with no break at the end.
    if (items.size() < COPIED_ROWS) return std::nullopt;
    std::string text = "|_. Serviço |_. Versão |_. BD |";
    for (std::size_t i = 0; i < COPIED_ROWS; ++i)
        text += "\n| " + items[i]->name + " | " + items[i]->serviceVersion + " | " + items[i]->databaseVersion + " |";
    return text;
}

// Below four rows (the pings still under way) the clipboard is left as it was.
void ScreenServiceVersion::onCopyTriggered() {
    auto text = tableText(provider_);
    if (!text) return;
    platform::runtime::Clipboard::clear();
    platform::runtime::Clipboard::setText(*text);
}

void ScreenServiceVersion::initialize() {
    auto list = std::make_unique<List>();
    list->addStyleName(NAME_SERVICE_LIST);
    list_ = &addChild(std::move(list));
    auto button = [this](const char* name) -> Button& {
        auto b = std::make_unique<Button>();
        b->addStyleName(name);
        return addChild(std::move(b));
    };
    refreshBtn_ = &button(NAME_REFRESH_BUTTON);
    subs_.push_back(refreshBtn_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) {
        if (refreshHandler) refreshHandler();
    }));
    copyBtn_ = &button(NAME_COPY_BUTTON);
    subs_.push_back(copyBtn_->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onCopyTriggered(); }));
    // A label given by the theme is used as it is, without the style name; only one made here
    // receives it. Either way the public member is null afterwards, and the returned pointer is
    // the one to keep.
    auto label = [this](std::unique_ptr<Label>& given, const char* name) -> Label* {
        if (!given) {
            given = std::make_unique<Label>();
            given->addStyleName(name);
        }
        return &addChild(std::move(given));
    };
    v1_ = label(versionLbl1, NAME_VERSION1_LABEL);
    v2_ = label(versionLbl2, NAME_VERSION2_LABEL);
    if (copyrightIcon) icon_ = &addChild(std::move(copyrightIcon));
    copyright_ = label(copyrightLbl, NAME_COPYRIGHT_LABEL);
}

void ScreenServiceVersion::draw() {
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    // Without a provider the list keeps its rows and the rebuild count stands still.
    if (dataInvalid && provider_) {
        list_->setDataProvider(std::make_shared<ListCollection>());
        list_->validate();
        list_->setDataProvider(std::make_shared<ListCollection>(std::make_shared<Array>(provider_->begin(), provider_->end())));
        ++rebuilds_;
    }
    if (sizeInvalid) {
        // The scales are set before layout() runs, because it positions the refresh button by its
        // width.
        refreshBtn_->setScale(0.8);
        copyBtn_->setScale(1.1);
        // Keeps 95 units free under the list for the buttons and the lines of text. With a height
        // of 600 and headerHeight 60 the list is 445 high and ends at 505.
        list_->setSize(actualWidth(), actualHeight() - headerHeight - 95);
    }
    if (dataInvalid || sizeInvalid) layout();
}

void ScreenServiceVersion::layout() {
    const double W = actualWidth(), H = actualHeight();
    for (Control* c : std::initializer_list<Control*>{list_, refreshBtn_, copyBtn_, v1_, v2_, copyright_}) c->validate();
    list_->setPosition(0, headerHeight);
    const double below = headerHeight + list_->height();
    refreshBtn_->setPosition(W - paddingRight - refreshBtn_->width(), below);
    // paddingRight also serves as the left margin, so the two buttons stand at equal distances
    // from the sides.
    copyBtn_->setPosition(paddingRight, below + 3);

    double y = H - gap;
    if (icon_) {
        const double pair = icon_->width() + 2 + copyright_->width();
        const double x = std::round((W - pair) / 2);
        copyright_->setPosition(x + icon_->width() + 2, y - gap - copyright_->height());
        icon_->setPosition(x, copyright_->y() + (copyright_->height() - icon_->height()) / 2);
        y -= copyright_->height();
    }
    // The two version labels are centred as one line without a space between them: widths 90 and
    // 60 in a screen 400 wide put them at 125 and 215.
    const double pair = v1_->width() + v2_->width();
    const double x = std::round((W - pair) / 2);
    v1_->setPosition(x, y - gap - v1_->height());
    v2_->setPosition(x + v1_->width(), y - gap - v2_->height());
}

}  // namespace vindel::view::popups::advancesettings
