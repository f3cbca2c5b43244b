/*
 * Registers the looks of the popups: alerts, confirmations, credits, module attempts, links, the
 * timed notice, the question popup and the ranking list. Most entries are bound to a style name,
 * and controls with the same look share one initialiser method. Message popups go through
 * messageFrame, and textured buttons through buttonWithTexture, which leaves the button as it was
 * when its texture is missing. The settings popup has its own theme object, created here and given
 * a pointer back to this one. The stored lambdas capture this object and read the theme when a
 * control is styled, so it must outlive them.
 */
#include "app/theme/popups/PopupsTheme.h"

#include <string>

#include "app/brevio/controls/TrackScrollBar.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/base/EventPayload.h"
#include "app/model/Constants.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/popups/settings/SettingsPopupTheme.h"
#include "app/theme/resources/T.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/CreditsPopup.h"
#include "app/view/popups/KhanPopup.h"
#include "app/view/popups/LinkPopup.h"
#include "app/view/popups/MenuContentAchievementsPopup.h"
#include "app/view/popups/PopupQuestion.h"
#include "app/view/popups/RankingPopup.h"
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"

namespace vindel::theme::popups {

using namespace platform;
using resources::Fonts;
using resources::T;
using namespace view::popups;

namespace {
// Skins cut before "init_theme" are empty: such a popup keeps no frame rather than an empty image.
std::unique_ptr<display::DisplayObject> scale9(const display::Scale9Textures& t) {
    if (!t.texture) return nullptr;
    return std::make_unique<display::Scale9Image>(t);
}

// Starts from the renderer the fonts supply and overrides only the shadow's colour and offset.
// With the offsets -1, -1 used in this file the shadow falls one unit up and to the left of the
// letters.
std::unique_ptr<display::BitmapTextRenderer> shadowRenderer(const Fonts& fonts, std::uint32_t color, double dx, double dy) {
    auto r = fonts.dropShadowRendererFactory();
    r->dropShadowColor = color;
    r->dropShadowOffsetX = dx;
    r->dropShadowOffsetY = dy;
    return r;
}
}  // namespace

// Gives an empty string when there is no locale manager. There is no built-in fallback text, so
// the locale has to be in place before the popups are styled if their captions are to appear.
std::string PopupsTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

PopupsTheme::PopupsTheme() = default;
PopupsTheme::~PopupsTheme() = default;

// Needs theme to be set. The order matters for the settings theme, which must have both of its
// pointers before its own postConstruct is called.
void PopupsTheme::postConstruct() {
    auto& t = *theme;
    // The alert, confirm and restart popups share a frame, gap and padding and differ in minimum
    // width: 400, 300 and 450.
    t.registerInitializer<AlertPopup>([this](AlertPopup& p) {
        messageFrame(p, theme->textures.alertBackground, MESSAGE_GAP, 400);
    });
    // These three lambdas only forward to member methods and are copied into each registration
    // below. A change in one of those methods therefore reaches the alert, confirm and link popups
    // together.
    auto title = [this](controls::Label& l) { defaultTitleInitializer(l); };
    auto message = [this](controls::Label& l) { defaultMessageInitializer(l); };
    // One initialiser serves buttons with different captions, because it looks at the button's
    // style name to choose the text. A new popup button needs a branch there as well as a
    // registration here.
    auto button = [this](controls::Button& b) { defaultPopupButtonInitializer(b); };
    t.registerInitializer<controls::Label>(title, AlertPopup::LBLTITLE_NAME);
    t.registerInitializer<controls::Button>(button, AlertPopup::BTNOK_NAME);
    t.registerInitializer<controls::Button>(button, AlertPopup::BTNTRYAGAIN_NAME);
    t.registerInitializer<controls::Button>(button, AlertPopup::BTNBACK_NAME);
    t.registerInitializer<controls::Label>(message, AlertPopup::LBLMESSAGE_NAME);
    t.registerInitializer<ConfirmPopup>([this](ConfirmPopup& p) {
        messageFrame(p, theme->textures.alertBackground, MESSAGE_GAP, 300);
    });
    t.registerInitializer<RestartModuleConfirmPopup>([this](RestartModuleConfirmPopup& p) {
        messageFrame(p, theme->textures.alertBackground, MESSAGE_GAP, 450);
    });
    t.registerInitializer<controls::Label>(title, ConfirmPopup::LBLTITLE_NAME);
    t.registerInitializer<controls::Label>(message, ConfirmPopup::LBLMESSAGE_NAME);
    t.registerInitializer<controls::Button>(button, ConfirmPopup::BTNOK_NAME);
    t.registerInitializer<controls::Button>(button, ConfirmPopup::BTNCANCEL_NAME);

    // The settings and connection popup, whose generic buttons are this bean's.
    settingsTheme = std::make_unique<settings::SettingsPopupTheme>();
    settingsTheme->theme = theme;
    settingsTheme->popupsTheme = this;
    settingsTheme->postConstruct();

    // Credits.
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            // The texture is looked up when the button is styled. With no asset manager or no such
            // texture the button keeps the skin it already had.
            if (auto tex = theme->assets ? theme->assets->texture(T::APPS_BT_FECHAR_POPUP) : nullptr)
                b.setDefaultSkin(std::make_unique<display::Image>(tex));
        },
        CreditsPopup::BTN_CLOSE_POP);
    t.registerInitializer<CreditsPopup>([this](CreditsPopup& p) {
        p.setBackground(scale9(theme->textures.popupCreditsBackground));
        p.setPadding(15);
        p.setMinWidth(700);
        p.setMinHeight(600);
    });

    // Module attempts.
    t.registerInitializer<MenuContentAchievementsPopup>([this](MenuContentAchievementsPopup& p) {
        p.separator = theme->textures.menuContentAchivementLineSeparator;
        p.background = scale9(theme->textures.alertBackgroundWhite);
        p.setPadding(18);
        p.setMinWidth(SIZE_POP_MENU_CONTENT_ACHIEVEMENT);
        p.setMinHeight(380);
    });
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            if (auto tex = theme->assets ? theme->assets->texture(T::APPS_BT_FECHAR_POPUP) : nullptr)
                b.setDefaultSkin(std::make_unique<display::Image>(tex));
        },
        MenuContentAchievementsPopup::BTN_CLOSE_POP);
    t.registerInitializer<controls::List>(
        [](controls::List& list) {
            auto layout = std::make_unique<controls::VerticalLayout>();
            layout->paddingLeft = layout->paddingRight = 4;
            layout->horizontalAlign = controls::HorizontalAlign::Justify;
            layout->verticalAlign = controls::VerticalAlign::Top;
            // Virtual layout is off, so a renderer exists for each attempt and not just for the
            // rows in view.
            layout->useVirtualLayout = false;
            list.setLayout(std::move(layout));
            hideScrollBars(list);
            list.setItemRendererFactory(
                [] { return std::make_unique<view::renderers::MenuContentAchievementsPopupItemRenderer>(); });
        },
        MenuContentAchievementsPopup::TRY_LIST);
    // Pairs a label's style name with the locale key of its caption. The array is local, but the
    // lambdas outlive it without harm because they keep only the key pointer, which refers to a
    // string literal.
    const std::pair<const std::string*, const char*> headers[] = {
        {&MenuContentAchievementsPopup::TRY_HEADER_LABEL, "popup_achievement_content_lbl_header_try"},
        {&MenuContentAchievementsPopup::QUESTIONS_HEADER_LABEL, "popup_achievement_content_lbl_header_Questions"},
        {&MenuContentAchievementsPopup::PROFICIENCY_HEADER_LABEL, "popup_achievement_content_lbl_header_Proficiency"},
        {&MenuContentAchievementsPopup::SCORE_HEADER_LABEL, "popup_achievement_content_lbl_header_Score"},
        {&MenuContentAchievementsPopup::WARNING_LABEL, "popup_achievement_content_lbl_warning"}};
    for (const auto& [style, key] : headers)
        t.registerInitializer<controls::Label>(
            [this, key = key](controls::Label& l) {
                l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
                l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 22, 0x555555, "center"));
                // The caption is set as part of the look, so a label styled before a change of
                // language keeps its old text until it is styled again.
                l.setText(text(key));
            },
            *style);
    using Row = view::renderers::MenuContentAchievementsPopupItemRenderer;
    t.registerInitializer<Row>([this](Row& row) {
        // Maps the states "1", "2" and "3" to the green, yellow and orange pictures. Without an
        // asset manager the row still gets a selector, but one with no pictures in it, so the
        // field is not null.
        auto selector = std::make_shared<controls::ImageStateValueSelector>();
        if (auto* a = theme->assets) {
            selector->setValueForState(a->texture(T::MENU_CONTENT_POPUP_PROFICIENCY_GREEN), "1");
            selector->setValueForState(a->texture(T::MENU_CONTENT_POPUP_PROFICIENCY_YELLOW), "2");
            selector->setValueForState(a->texture(T::MENU_CONTENT_POPUP_PROFICIENCY_ORANGE), "3");
        }
        row.proficiencyTypeSelector = selector;
        row.separator = theme->textures.menuContentAchivementLineSeparator;
        row.setHeight(Row::RENDER_HEIGHT - 1);
        row.setPaddingTop(5);
        row.setPaddingLeft(30);
        row.setPaddingRight(60);
    });
    // The three label styles of a row differ only in size: the date and time text is 17, the other
    // two are 26. As above, the size is copied into each closure.
    const std::pair<const std::string*, double> rowLabels[] = {
        {&Row::LABELS, 26}, {&Row::LABELS_DATE_HOURS, 17}, {&Row::LABELS_TRY, 26}};
    for (const auto& [style, size] : rowLabels)
        t.registerInitializer<controls::Label>(
            [this, size = size](controls::Label& l) {
                l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
                l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, size, 0x555555, "center"));
            },
            *style);

    // Link popup.
    t.registerInitializer<LinkPopup>([this](LinkPopup& p) {
        messageFrame(p, theme->textures.connectBackground, LINK_POPUP_GAP, 400);
    });
    t.registerInitializer<controls::Label>(title, LinkPopup::LBLTITLE_NAME);
    t.registerInitializer<controls::Label>(message, LinkPopup::LBLMESSAGE_NAME);
    // Link buttons do not use the shared button lambda directly. Their initialisers call the same
    // default method and then put a coloured skin over its result.
    t.registerInitializer<controls::Button>([this](controls::Button& b) { linkPopupGreenButtonInitializer(b); },
                                            LinkPopup::BTNLINK_NAME);
    t.registerInitializer<controls::Button>([this](controls::Button& b) { linkPopupRedButtonInitializer(b); },
                                            LinkPopup::BTNCANCEL_NAME);

    // Timed notice.
    t.registerInitializer<KhanPopup>([this](KhanPopup& p) {
        p.setPaddingTop(15);
        p.setPaddingRight(15);
        if (auto tex = theme->textures.khanIcon) {
            auto icon = std::make_unique<display::Image>(tex);
            // The icon sets the minimum size of the notice. Its width and height are read before
            // the move, because the pointer is null afterwards.
            p.setMinWidth(icon->width());
            p.setMinHeight(icon->height());
            p.setIcon(std::move(icon));
        }
    });
    t.registerInitializer<controls::Label>(
        [this](controls::Label& l) {
            l.setTextRendererFactory([this] { return shadowRenderer(theme->fonts, 0x000000, -1, -1); });
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 26, 0xFFFFFF));
        },
        KhanPopup::LABEL_TIMER);

    // Question popup.
    t.registerInitializer<PopupQuestion>([this](PopupQuestion& p) {
        p.setBackground(scale9(theme->textures.appTileTextures));
        // The cast succeeds only while the theme's root is attached to a stage. Otherwise the
        // minimum width is left alone, and the popup does not stretch to the stage width.
        if (auto* s = dynamic_cast<display::Stage*>(theme->root().root())) p.setMinWidth(s->stageWidth());
        p.setMinHeight(200);
        p.headerHeight = model::Constants::POPUP_HEADER_HEIGHT;
        p.border = model::Constants::POPUP_BORDER;
    });
    t.registerInitializer<controls::Header>([this](controls::Header& h) { popupQuestionHeaderInitializer(h); },
                                            PopupQuestion::HEADER);
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            if (auto tex = theme->assets ? theme->assets->texture(T::APPS_BT_FECHAR_TOPBAR) : nullptr)
                b.setDefaultSkin(std::make_unique<display::Image>(tex));
        },
        PopupQuestion::HEADER_BTN_CLOSE);

    // Tied pupils of a ranking place.
    t.registerInitializer<RankingPopup>([this](RankingPopup& p) {
        p.background = scale9(theme->textures.appRankingPopupBackground);
        p.setSize(525, 345);
        p.setPaddingLeft(45);
        p.setPaddingRight(20);
        p.setPaddingTop(23);
        // The two skins are stored on the popup and not put on the bar directly. The bar gets them
        // later through takeThumbButton and takeTrackButton, when its factories run.
        p.thumbSkin = std::make_unique<display::Quad>(2, 2, 0x535353);
        p.trackSkin = std::make_unique<display::Quad>(2, 2, 0xDCDCDC);
        // The builder captures nothing and receives the popup as an argument, so it does not tie
        // the popup's own field to a pointer back to the popup.
        p.verticalScrollBuilder = [](RankingPopup& popup) -> std::unique_ptr<controls::ScrollBar> {
            auto bar = std::make_unique<brevio::controls::TrackScrollBar>();
            bar->direction = display::Direction::Vertical;
            bar->setWidth(2);
            bar->thickness = 2;
            // The factories belong to the scroll bar and may run when the popup no longer exists.
            // The weak reference then gives null, and a plain button is returned so that the bar
            // still gets a thumb and a track.
            events::WeakRef<RankingPopup> owner(&popup);
            bar->setThumbFactory([owner] {
                auto* p = owner.get();
                return p ? p->takeThumbButton() : std::make_unique<controls::Button>();
            });
            bar->setTrackFactory([owner] {
                auto* p = owner.get();
                return p ? p->takeTrackButton() : std::make_unique<controls::Button>();
            });
            return bar;
        };
    });
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            // The transparent square gives the button a 45 by 45 area to touch, while the visible
            // cross is set as the icon and can be smaller.
            auto area = std::make_unique<display::Quad>(45, 45, 0xFFFFFF);
            area->setAlpha(0);  // the touch area only
            b.setDefaultSkin(std::move(area));
            if (auto tex = theme->assets ? theme->assets->texture(T::APPS_BT_FECHAR_TOPBAR) : nullptr)
                b.setDefaultIcon(std::make_unique<display::Image>(tex));
            b.horizontalAlign = controls::HorizontalAlign::Center;
            b.useHandCursor = true;
        },
        RankingPopup::BTN_CLOSE_NAME);
    t.registerInitializer<controls::Label>(
        [this](controls::Label& l) {
            l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 30, 0xFFFFFF, "left"));
        },
        RankingPopup::POSITION_LABEL_NAME);
    t.registerInitializer<controls::Label>(
        [this](controls::Label& l) {
            l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 30, 0xFFFFFF, "left"));
        },
        RankingPopup::SCORE_LABEL_NAME);
    t.registerInitializer<controls::List>(
        [this](controls::List& list) {
            auto layout = std::make_unique<controls::VerticalLayout>();
            layout->horizontalAlign = controls::HorizontalAlign::Justify;
            layout->verticalAlign = controls::VerticalAlign::Top;
            // Unlike the attempts list, this one uses a virtual layout, so renderers are made for
            // the rows in view and reused while scrolling. A row must therefore take its text from
            // its item and not keep state of its own.
            layout->useVirtualLayout = true;
            list.setLayout(std::move(layout));
            list.verticalScrollPolicy = controls::ScrollPolicy::On;
            list.floatingScrollBars = true;
            // The list is for reading only: a tap on a pupil does not select the row.
            list.isSelectable = false;
            list.setItemRendererFactory([this] {
                auto row = std::make_unique<controls::DefaultListItemRenderer>();
                // An item that does not hold a BIResultItem gives an empty row text and not an
                // error.
                row->labelFunction = [](const std::any& item) {  // the toolkit's label hook takes the untyped item
                    const auto pupil = mediator::recordIn<business::service::vo::bi::BIResultItem>(item);
                    return pupil ? business::service::vo::textOf(pupil->XAxisName) : std::string();
                };
                row->horizontalAlign = controls::HorizontalAlign::Left;
                row->setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
                row->setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 23, 0x000000, "left"));
                return row;
            });
        },
        RankingPopup::STUDENT_LIST_NAME);
}

// Applies the common shape of the message popups; callers vary the frame, the gap and the minimum
// width. An empty frame becomes a null background, and the padding and minimum sizes still apply.
void PopupsTheme::messageFrame(MessagePopup& popup, const display::Scale9Textures& frame, double gap, double minWidth) {
    popup.setBackground(scale9(frame));
    popup.gap = gap;
    popup.setPadding(MESSAGE_PADDING);
    popup.setMinWidth(minWidth);
    popup.setMinHeight(200);
}

// Gives the button one skin at rest and another when pressed or selected. Without an up texture it
// returns at once and leaves the earlier skin in place, which the link buttons use to fall back on
// the generic one. Without a down texture the up texture serves both states.
void PopupsTheme::buttonWithTexture(controls::Button& button, const display::Scale9Textures& up,
                                    const display::Scale9Textures& down) {
    if (!up.texture) return;
    auto selector = std::make_shared<controls::Scale9ImageStateValueSelector>();
    selector->defaultValue = up;
    selector->defaultSelectedValue = down.texture ? down : up;
    selector->setValueForState(down.texture ? down : up, controls::Button::STATE_DOWN, false);
    button.setStateToSkinFunction(selector->asStateFunction(selector));
}

// Sets the full generic look first: skin, font, padding and cursor. The style name then decides
// the caption and any exceptions. The branches are tried in order and the first match wins, and a
// button that matches none keeps the label it had.
void PopupsTheme::defaultPopupButtonInitializer(controls::Button& button) {
    buttonWithTexture(button, theme->textures.btGenericDefault, theme->textures.btGenericDown);
    button.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    button.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBoldCond, 25, 0x333333));
    button.paddingTop = button.paddingBottom = 8;
    button.paddingLeft = button.paddingRight = 16;
    button.useHandCursor = true;

    if (button.hasStyleName(AlertPopup::BTNOK_NAME)) {
        button.setLabel(text("btn_alert_ok"));
    } else if (button.hasStyleName(AlertPopup::BTNTRYAGAIN_NAME)) {
        button.setLabel(text("popup_tryagain_lbl"));
        // This caption gets a fixed width of 200, while the other captioned buttons are not given
        // one here.
        button.setWidth(200);
    } else if (button.hasStyleName(AlertPopup::BTNBACK_NAME)) {
        button.setLabel(text("btn_alert_back"));
    } else if (button.hasStyleName(ConfirmPopup::BTNOK_NAME)) {
        button.setLabel(text("btn_confirm_exit_ok"));
    } else if (button.hasStyleName(ConfirmPopup::BTNCANCEL_NAME)) {
        button.setLabel(text("btn_confirm_exit_cancel"));
    } else if (button.hasStyleName("Korvel-Vindel-Settings-Popup-Name-Server-List-Button")) {
        button.setLabel(text("btn_settings_server_list"));
    } else if (button.hasStyleName("Korvel-Vindel-Settings-Popup-Name-Restore-Config-Button")) {
        button.setLabel(text("btn_settings_restore_config"));
    } else if (button.hasStyleName("Korvel-Vindel-Settings-Popup-Name-Info-Button")) {
        if (auto tex = theme->assets ? theme->assets->texture(T::ALERT_INFO_ICON) : nullptr)
            button.setDefaultIcon(std::make_unique<display::Image>(tex));
        // The information button shows an icon and no text, so it drops the 8 and 16 padding set
        // above and takes a fixed 36 by 36 size.
        button.paddingTop = button.paddingBottom = button.paddingLeft = button.paddingRight = 0;
        button.setSize(36, 36);
    }
}

// Titles are white with a black shadow so that they stand out from the frame; message text below
// uses the plain renderer in grey.
void PopupsTheme::defaultTitleInitializer(controls::Label& label) {
    label.setTextRendererFactory([this] { return shadowRenderer(theme->fonts, 0x000000, -1, -1); });
    label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBoldCond, 28, 0xFFFFFF));
}

void PopupsTheme::defaultMessageInitializer(controls::Label& label) {
    label.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
    label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x666666));
    // Wrapping lets a long message grow downwards within the width of the popup.
    label.setWordWrap(true);
}

// The generic look comes first because it also sets a skin; the green one must follow to replace
// it. If the green texture is missing, the generic skin stays. The caption depends on a second
// style name that tells a link from an installation, and with neither name no caption is set here.
void PopupsTheme::linkPopupGreenButtonInitializer(controls::Button& button) {
    defaultPopupButtonInitializer(button);
    buttonWithTexture(button, theme->textures.btGenericGreen, theme->textures.btGenericGreenDown);
    if (button.hasStyleName(LinkPopup::TYPE_LINK)) button.setLabel(text("btn_link_access"));
    else if (button.hasStyleName(LinkPopup::TYPE_INSTALL)) button.setLabel(text("btn_link_install"));
}

// The caption is set before the generic look is applied. It survives because that method changes
// the label only for the style names it lists. As with the green button, the red skin has to come
// last.
void PopupsTheme::linkPopupRedButtonInitializer(controls::Button& button) {
    button.setLabel(text("lbl_cancel"));
    defaultPopupButtonInitializer(button);
    buttonWithTexture(button, theme->textures.btGenericRed, theme->textures.btGenericRedDown);
}

void PopupsTheme::popupQuestionHeaderInitializer(controls::Header& header) {
    header.gap = 0;
    header.paddingTop = header.paddingRight = header.paddingBottom = 0;
    header.paddingLeft = 10;
    header.titleAlign = controls::TitleAlign::PreferLeft;
    // Runs whenever the header needs a title renderer, so each header gets its own object with its
    // own shadow offset.
    header.setTitleRendererFactory([this]() -> std::unique_ptr<display::BitmapTextRenderer> {
        auto r = theme->fonts.dropShadowRendererFactory();
        r->dropShadowOffsetX = 2;  // in the renderer's own shadow colour
        r->dropShadowOffsetY = 2;
        return r;
    });
    header.titleFormat = theme->fonts.bitmapFont(Fonts::MyriadProBold, 30, 0xFFFFFF);
    header.setTitle(text("lbl_popup_question_title"));
    // With no header texture the background skin is left unset, and the title and spacing above
    // still apply.
    if (theme->textures.popupQuestionHeaderTextures.texture)
        header.setBackgroundSkin(std::make_unique<display::Scale3Image>(theme->textures.popupQuestionHeaderTextures));
}

}  // namespace vindel::theme::popups
