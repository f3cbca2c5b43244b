/*
 * Registers the initializers that dress a question session: the screen, its strips, the question
 * frame, the end panel and their buttons, labels and lists. postConstruct() first builds small
 * helper lambdas and then hands copies of them to the registrations, so textures, texts and files
 * are fetched when a control is styled. Several initializers also capture this object, for
 * animationsDir() and burstData(), so it must live as long as they can run. The skeleton data of
 * the progress line is the one thing cached here, and it is shared by the progress lines.
 */
#include "app/theme/apps/AppEvaluationTheme.h"

#include <fstream>
#include <iterator>

#include "app/apps/evaluation/AppEvaluation.h"
#include "app/apps/evaluation/InteractionPanel.h"
#include "app/apps/evaluation/ResumePanel.h"
#include "app/apps/evaluation/panel/QuestionPanel.h"
#include "app/apps/evaluation/renderers/AppEvaluationProgressChartItemRenderer.h"
#include "app/apps/evaluation/renderers/ProgressCharItemRenderer.h"
#include "app/brevio/charts/ProgressChart.h"
#include "app/brevio/charts/ProgressItemRenderer.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/base/Trace.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/panels/QuestionReviewPanel.h"
#include "app/view/panels/components/QuestionReviewPickerList.h"
#include "app/view/renderers/QuestionReviewPickerItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"

namespace vindel::theme::apps {

using namespace vindel::apps::evaluation;
using platform::controls::Button;
using platform::controls::Label;
using platform::display::BitmapTextFormat;
using platform::display::Image;
using resources::Animations;
using resources::Fonts;
using resources::T;

namespace {

// Reads the whole file in binary mode, so line ends arrive unchanged. A file that can't be opened
// gives an empty string, which the caller can't tell from an empty file.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) : std::string();
}

// Sets the shadow's offsets and colour and leaves its other settings at the renderer's own
// defaults. Each call makes a new renderer that the caller owns, as a label's factory needs.
std::unique_ptr<platform::display::BitmapTextRenderer> shadowRenderer(double offsetX, double offsetY, std::uint32_t color) {
    auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    r->dropShadowOffsetX = offsetX;
    r->dropShadowOffsetY = offsetY;
    r->dropShadowColor = color;
    return r;
}

}  // namespace

// assetsDir is read at each call, so a directory set after postConstruct() still counts for
// controls styled later.
std::filesystem::path AppEvaluationTheme::animationsDir() const {
    return assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
}

// Reads the skeleton data at the first call that finds a theme with an asset manager, and returns
// the same shared pointer from then on. A call made before the assets exist returns null and
// leaves the flag alone, so a later call can still do the read.
std::shared_ptr<const platform::skeleton::SkeletonData> AppEvaluationTheme::burstData() {
    if (!burstRead_ && theme && theme->assets) {
        // Set before the read, so a failed one is traced once and not repeated for each
        // notification area that is built.
        burstRead_ = true;
        auto read = Animations::read(*theme->assets, animationsDir(), Animations::FeedbacksXml, Animations::FeedbackAcertoJson,
                                     T::ANIMATION_FEEDBACKS, 0.2f);
        // A failure is not fatal: it is traced, and burst_ takes whatever the result holds in
        // data.
        if (!read) control::util::trace("[AppEvaluationTheme]", read.error);
        burst_ = read.data;
    }
    return burst_;
}

void AppEvaluationTheme::postConstruct() {
    // A copy of the pointer for the lambdas, which run after this method has returned; theme must
    // be set by now, since a later change of the member would not reach them.
    Theme* t = theme;
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };
    // Without a locale manager the texts become empty strings, so buttons and labels still get
    // styled, only without words.
    auto text = [t](const std::string& key) { return t->locale ? t->locale->getString("locale", key) : std::string(); };
    auto font = [t](const std::string& name, double size, std::uint32_t color, const std::string& align) {
        return t->fonts.bitmapFont(name, size, color, align);
    };
    // The format comes in by value and is moved on, so each label gets a format of its own. The
    // renderer factory asks the theme's fonts again whenever the label wants a renderer.
    auto plainLabel = [t](Label& l, BitmapTextFormat format) {
        l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(std::move(format));
    };
    auto shadowLabel = [](Label& l, BitmapTextFormat format, double dx, double dy, std::uint32_t color) {
        // The shadow values are captured by value because the factory is kept by the label and
        // outlives this call.
        l.setTextRendererFactory([dx, dy, color] { return shadowRenderer(dx, dy, color); });
        l.setTextFormat(std::move(format));
    };

    // The session screen (exact class: the review variant gets nothing).
    t->registerInitializer<AppEvaluation>([this, t, texture](AppEvaluation& app) {
        // The set's texture is tested first, so no image is built from an empty set; bgOption then
        // keeps the value it had.
        if (t->textures.appEvaluationBgOption.texture)
            app.bgOption = std::make_unique<platform::display::Scale3Image>(t->textures.appEvaluationBgOption);
        app.feedbackTexture = texture(T::ANIMATION_FEEDBACKS);
        // Both texts are read from disk each time a session screen is styled, unlike the parsed
        // data that burstData() keeps. The screen gets raw text here, and a missing file shows up
        // as an empty string.
        app.feedbackXML = readText(animationsDir() / Animations::FeedbacksXml);
        app.feedbackJSON = readText(animationsDir() / Animations::FeedbackAcertoJson);
    });

    // The two strips.
    t->registerInitializer<InteractionPanel>([this, t, texture](InteractionPanel& panel) {
        panel.optionExplicitHeight = 60;
        panel.notificationExplicitHeight = 64;
        panel.setPadding(10);
        // Kept by the panel and run when it passes in a notification area, so the textures are
        // looked up at that time, and this object must still exist then.
        panel.notificationAreaFunction = [this, t, texture](Notification& n) {
            if (t->textures.appEvaluationBgProgress.texture)
                n.setBgProgress(std::make_unique<platform::display::Scale9Image>(t->textures.appEvaluationBgProgress));
            if (t->textures.appEvaluationBgPoints.texture)
                n.setBgPoints(std::make_unique<platform::display::Scale3Image>(t->textures.appEvaluationBgPoints));
            n.pointsAreaWidth = 100;
            n.pointsValueHeight = 34;
            n.gap = 30;
            n.paddingRight = 30;
            n.pointsBorder = 10;
            // The chart renderer is filled in completely before it is moved into the notification
            // at the end; after that move line is null and must not be used.
            auto line = std::make_unique<renderers::AppEvaluationProgressChartItemRenderer>();
            line->assets = t->assets;
            line->lineScale = 0.5;
            line->iconScale = 1;
            line->paddingTop = line->paddingBottom = 5;
            line->paddingLeft = line->paddingRight = 2;
            line->chartHorizontalAlign = "left";
            line->alwaysShowLast = true;
            line->lineCorectTexture = texture(T::APPS_EVALUATION_LINHA1);
            line->lineErrorTexture = texture(T::APPS_EVALUATION_LINHA2);
            line->lineContentTexture = texture(T::APPS_EVALUATION_LINHA3);
            // Shared, not copied: the lines built here hold the same skeleton data. It may be null
            // when the assets or the files could not be read.
            line->feedbackSkeletonData = burstData();
            n.setChartRenderer(std::move(line));
        };
        panel.optionAreaFunction = [](Option& o) {
            o.affectedByPadding = false;
            o.gapConfirm = 30;
            o.paddingLeft = o.paddingRight = 20;
        };
    });

    // The question frame (exact class: the template panel has none).
    t->registerInitializer<panel::QuestionPanel>([t](panel::QuestionPanel& q) {
        q.border = 2;
        q.setPaddingTop(10);
        q.setPaddingLeft(10);
        q.setPaddingRight(10);
        q.setPaddingBottom(20);
        if (t->textures.appEvaluationBgQuestion.texture)
            q.setBackground(std::make_unique<platform::display::Scale9Image>(t->textures.appEvaluationBgQuestion));
    });

    // The end panel; s is taken from the stage when the panel is styled.
    t->registerInitializer<ResumePanel>([this, t, texture, text](ResumePanel& p) {
        // A panel styled before it is on a stage falls back to 1024 x 768, which gives s = 1. The
        // values below are not worked out again here if the stage changes size later.
        const double stageW = p.stage() ? p.stage()->stageWidth() : 1024, stageH = p.stage() ? p.stage()->stageHeight() : 768;
        const double s = stageW / 1024;
        p.setPaddingTop(55);
        p.messageWithAchievement = text("lbl_appevaluation_feedback_with_achievement");
        p.messageWithoutAchievement = text("lbl_appevaluation_feedback_witiout_achievement");
        p.messageNext = text("lbl_appevaluation_feedback_next");
        if (t->textures.appEvaluationBgEndText1.texture)
            p.backgroundLabel1 = std::make_unique<platform::display::Scale3Image>(t->textures.appEvaluationBgEndText1);
        if (t->textures.appEvaluationBgEndText2.texture)
            p.backgroundLabel2 = std::make_unique<platform::display::Scale3Image>(t->textures.appEvaluationBgEndText2);
        if (auto tex = texture(T::APPS_EVALUATION_MOLDE_PTS)) p.backgroundPoints = std::make_unique<Image>(tex);
        p.animationTexture = texture(T::ANIMATION_EVALUATION);
        p.animationXML = readText(animationsDir() / Animations::EvaluationXml);
        p.animationJSON = readText(animationsDir() / Animations::EvaluationJson);
        p.animationScale = s;
        p.pointAnimationScale = 0.7 * s;
        // The position is given for a stage 1024 wide and scaled by the width alone. At 1280 x
        // 800, s is 1.25, so the point lands at (633.75, 225) and pointAnimationScale is 0.875.
        p.animationPointsPosition = {507 * s, 180 * s};
        // Half of what the stage height leaves over once 768 is scaled by s. At 1024 x 768 it is
        // 0; at 1280 x 800 it is (800 - 960) * 0.5 = -80, so it goes negative on stages wider than
        // 4:3.
        p.animationAnchorPoints = {0, (stageH - 768 * s) * 0.5};
    });

    // Buttons of the answer strip and the review bar.
    auto stripButton = [t, font](Button& b, const resources::Scale3Set& up, const resources::Scale3Set& down,
                                 std::uint32_t shadow) {
        // A new selector for each button. The local pointer ends with this lambda, so the selector
        // is passed along to the state function that the button keeps.
        auto selector = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
        if (up.texture) selector->defaultValue = up;
        // Just the pressed state has an entry of its own; with no texture for it, nothing is set
        // and the default value is the one left.
        if (down.texture) selector->setValueForState(down, Button::STATE_DOWN);
        b.setStateToSkinFunction(selector->asStateFunction(selector));
        b.useHandCursor = true;
        b.setLabelFactory([shadow] { return shadowRenderer(0, -2, shadow); });
        b.setDefaultLabelFormat(font(Fonts::MyriadWebProBold, 22, 0xFFFFFF, "left"));
        b.setSize(200, 42);
    };
    t->registerInitializer<Button>(
        [t, text, stripButton](Button& b) {
            stripButton(b, t->textures.appEvaluationBtOKDefault, t->textures.appEvaluationBtOKDown, 0x0D7416);
            b.setLabel(text("lbl_confirm"));
        },
        Option::BUTTON_OK_NAME);
    t->registerInitializer<Button>(
        [t, text, stripButton](Button& b) {
            stripButton(b, t->textures.appEvaluationBtCancelDefault, t->textures.appEvaluationBtCancelDown, 0x990000);
            b.setLabel(text("lbl_cancel"));
        },
        Option::BUTTON_CANCEL_NAME);
    // The review bar's buttons and every picker list's button: the confirm button's look.
    auto barButton = [t, stripButton](Button& b) {
        // Sets no label text, unlike the confirm and cancel initializers, so the text has to come
        // from the code that owns the button.
        stripButton(b, t->textures.appEvaluationBtOKDefault, t->textures.appEvaluationBtOKDown, 0x0D7416);
    };
    t->registerInitializer<Button>(barButton, view::panels::QuestionReviewPanel::BUTTON);
    t->registerInitializer<Button>(barButton, view::panels::components::QuestionReviewPickerList::DEFAULT_CHILD_NAME_BUTTON);
    t->registerInitializer<Button>(
        [t, texture, text, font](Button& b) {
            if (auto tex = texture(T::APPS_EVALUATION_BT_VOLTAR_P_MENU)) {
                b.setDefaultIcon(std::make_unique<Image>(tex));
                // The pressed icon is a second image of the same texture, since each state needs
                // its own object. It sits 2 pixels right and down, which makes the icon move under
                // the finger.
                auto pressed = std::make_unique<Image>(tex);
                pressed->setPosition(2, 2);
                b.setIconForState(Button::STATE_DOWN, std::move(pressed));
            }
            b.iconPosition = platform::controls::IconPosition::Top;
            b.useHandCursor = true;
            b.setLabelFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
            b.setDefaultLabelFormat(font(Fonts::MyriadProBold, 22, 0x6E5324, "left"));
            b.setLabel(text("lbl_appevaluation_back"));
            b.setWidth(180);
        },
        Option::BUTTON_BACK_NAME);

    // Labels.
    t->registerInitializer<Label>(
        [font, text, shadowLabel](Label& l) {
            shadowLabel(l, font(Fonts::MyriadProBold, 20, 0xFFFFFF, "center"), 0, 1, 0x5B4E44);
            l.setText(text("lbl_points"));
        },
        Notification::LABEL_POINTS_TITLE_NAME);
    t->registerInitializer<Label>([font, plainLabel](Label& l) { plainLabel(l, font(Fonts::MyriadProBold, 34, 0x006600, "center")); },
                                  Notification::LABEL_POINTS_VALUE_NAME);
    t->registerInitializer<Label>(
        [font, plainLabel](Label& l) {
            plainLabel(l, font(Fonts::MyriadProBold, 22, 0x000000, "center"));
            // The shared font itself: every text in it is laid out with this line height from now on.
            auto& registry = platform::display::FontRegistry::global();
            // The font is copied, changed and registered again under its name, so the object other
            // holders already have is not altered in place. The comparison keeps this to one copy:
            // the first tip finds another height and replaces the font, the next ones find 42 and
            // skip. An unregistered font is left alone.
            if (auto shared = registry.find(Fonts::MyriadProBold); shared && shared->lineHeight() != TIP_LINE_HEIGHT) {
                auto changed = std::make_shared<platform::display::BitmapFont>(*shared);
                changed->setLineHeight(TIP_LINE_HEIGHT);
                registry.add(Fonts::MyriadProBold, changed);
            }
        },
        brevio::charts::ProgressItemRenderer::TIP_DISPLAY_NAME);
    t->registerInitializer<Label>(
        [font, shadowLabel](Label& l) {
            shadowLabel(l, font(Fonts::MyriadProBold, 36, 0xFFFF66, "center"), 0, -2, 0x1D3146);
            // The message can be longer than one line, so it wraps inside the label's width.
            l.setWordWrap(true);
        },
        ResumePanel::RESUMEPANEL_LBL_MESSAGE_NAME);
    t->registerInitializer<Label>([font, plainLabel](Label& l) { plainLabel(l, font(Fonts::MyriadProBoldBig, 70, 0x4D432E, "center")); },
                                  ResumePanel::RESUMEPANEL_LBL_POINTS_NAME);
    t->registerInitializer<Label>([font, plainLabel](Label& l) { plainLabel(l, font(Fonts::MyriadProBoldBig, 100, 0x4D432E, "center")); },
                                  ResumePanel::RESUMEPANEL_LBL_ANIMATIONPOINTS_NAME);

    // The points of the progress line.
    t->registerInitializer<renderers::ProgressCharItemRenderer>([](renderers::ProgressCharItemRenderer& r) {
        r.setWidth(50);
        r.levels = 2;
        r.gapX = 22;
        r.gapY = 20;
    });

    // The list of every progress chart: no scroll bars, no vertical scrolling.
    t->registerInitializer<platform::controls::List>(
        [](platform::controls::List& list) {
            hideScrollBars(list);
            list.verticalScrollPolicy = platform::controls::ScrollPolicy::Off;
        },
        brevio::charts::ProgressChart::CHART_LIST_NAME);

    // The drop-down list of every picker list.
    t->registerInitializer<platform::controls::List>(
        [](platform::controls::List& list) {
            // The layout is set up in full before it is moved into the list, which owns it from
            // then on.
            auto layout = std::make_unique<platform::controls::VerticalLayout>();
            layout->useVirtualLayout = true;
            layout->gap = 5;
            layout->horizontalAlign = platform::controls::HorizontalAlign::Left;
            layout->verticalAlign = platform::controls::VerticalAlign::Top;
            // The list's own top and bottom paddings: our scroller has none, so the layout keeps them.
            layout->paddingTop = layout->paddingBottom = 5;
            list.setLayout(std::move(layout));
            list.setMinWidth(300);
            // Caps the height at 500, so a long list has to scroll inside the drop-down; the bars
            // themselves are hidden on the next line.
            list.setMaxHeight(500);
            hideScrollBars(list);
            list.setItemRendererFactory([] { return std::make_unique<view::renderers::QuestionReviewPickerItemRenderer>(); });
        },
        view::panels::components::QuestionReviewPickerList::DEFAULT_CHILD_NAME_LIST);
}

}  // namespace vindel::theme::apps
