/*
 * Gives the task app its looks by registering functions for control types, some of them bound to a
 * style name as well. postConstruct only hands these functions to the theme; sizes, colours,
 * fonts, textures and texts are filled in when one of them runs for a control. Headers and row
 * labels that share a function are told apart inside it by a second style name. Texts come through
 * localeText, which gives an empty string when the theme has no locale.
 */
#include "app/theme/apps/AppTaskTheme.h"

#include "app/apps/task/AppTask.h"
#include "app/apps/task/ItemRenderTask.h"
#include "app/apps/task/ItemRenderTaskGrouped.h"
#include "app/apps/task/NavigationButtons.h"
#include "app/apps/task/ScreenTaskGrouped.h"
#include "app/apps/task/ScreenTasks.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/control/DateTextInput.h"
#include "app/model/Constants.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppSkinParts.h"
#include "app/theme/resources/T.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Scale3Image.h"

namespace vindel::theme::apps {

using namespace vindel::apps::task;
using platform::controls::Button;
using platform::controls::Label;
using platform::controls::List;
using platform::controls::VerticalLayout;
using resources::Fonts;
using resources::T;

namespace {
// Column widths handed both to ScreenTasks and to its task rows, so that headers and row cells
// work from the same numbers; together they take 117 + 247 + 211 + 99 = 674 px.
constexpr int kPeriod = 117, kTitle = 247, kTeacher = 211, kScore = 99;
}

// theme must be injected before this call, as the first line dereferences it. The helper lambdas
// are locals, so the registered functions capture them by value; th refers to the theme itself and
// stays usable after this method returns.
void AppTaskTheme::postConstruct() {
    Theme& th = *theme;
    auto text = [&th](const char* key) { return localeText(th, key); };
    auto font = [&th](const std::string& name, double size, std::uint32_t color, const std::string& align = "left") {
        return th.fonts.bitmapFont(name, size, color, align);
    };

    th.registerInitializer<AppTask>([&th](AppTask& app) {
        app.setPaddingLeft(10);
        app.setPaddingRight(10);
        app.setPaddingTop(15);
        app.setPaddingBottom(15);
        // scale3Of gives null when the sliced texture is missing. The plain quad then takes its
        // place, with the same 45 px as navBarHeight, so the bar still has a background.
        app.bgNavBar = scale3Of(th.textures.appTaskTitleBar);
        if (!app.bgNavBar) app.bgNavBar = std::make_unique<platform::display::Quad>(10, 45, 0x3D8FC4);
        app.navBarHeight = 45;
    });

    th.registerInitializer<ScreenTasks>([&th](ScreenTasks& s) {
        s.initialDateIcon = imageOf(th, T::APPS_TASK_CALENDARIO);
        s.finalDateIcon = imageOf(th, T::APPS_TASK_CALENDARIO);
        s.headerHeight = 50;
        s.listGap = 5;
        s.ordPeriodWidth = kPeriod;
        s.ordTitleWidth = kTitle;
        s.ordTeacherWidth = kTeacher;
        s.ordScoreWidth = kScore;
        s.titleVerticalGap = 5;
        s.titleHorizontalGap = 10;
        if (th.assets) {
            s.iconOrderAsc = th.assets->texture(T::APPS_TASK_SETA_1);
            s.iconOrderDesc = th.assets->texture(T::APPS_TASK_SETA_2);
        }
        s.orderTitleField = "titulo";
        s.orderTeacherField = "teacher";
        s.orderDateField = "date";
        s.orderStatusField = "status";
        s.orderScoreField = "score";
        s.locale = th.locale;
    });

    // The task app's bar is handed to skinCrumbBar as the shared panel type, so a change in that
    // function reaches this bar too. The style name limits the look to bars that carry it.
    th.registerInitializer<vindel::apps::task::NavigationButtons>(
        [&th](vindel::apps::task::NavigationButtons& bar) { skinCrumbBar(th, bar, Fonts::MyriadProRegular); },
        AppTask::NAV_BAR_TASK);

    // The top padding of 50 equals the headerHeight given to ScreenTasks, so the first row starts
    // just below the header; change both together. A task row can hold a list of modules and so
    // vary in height, which is why variable item dimensions are on and the virtual layout is off.
    th.registerInitializer<List>([&th](List& list) {
        auto layout = std::make_unique<VerticalLayout>();
        layout->paddingLeft = layout->paddingRight = 2;
        layout->paddingTop = 50;  // the header's place
        layout->paddingBottom = 14;
        layout->useVirtualLayout = false;
        layout->hasVariableItemDimensions = true;
        list.setLayout(std::move(layout));
        hideScrollBars(list);
        list.isSelectable = false;
        list.setItemRendererFactory([] { return std::make_unique<ItemRenderTask>(); });
        setListBackground(list, scale9Of(th.textures.appTaskListIndexBackground));
    }, ScreenTasks::LIST_NAME);

    th.registerInitializer<ItemRenderTask>([&th, text](ItemRenderTask& r) {
        r.stripeSubject = std::make_unique<platform::display::Quad>(5, 10);
        r.periodBackground = std::make_unique<platform::display::Quad>(87, 65);
        r.rowMinHeight = 96;
        r.hPadding = 20;
        r.gapIcon = 5;
        r.gapAttempt = 80;
        r.ordPeriodWidth = kPeriod;
        r.ordTitleWidth = kTitle;
        r.ordTeacherWidth = kTeacher;
        r.ordScoreWidth = kScore;
        r.stripeMathColor = 0x375F9D;
        r.stripePortColor = 0x7C3EA1;
        r.mathPeriodQuadColor = 0xCDEEF3;
        r.portPeriodQuadColor = 0xE0D3E8;
        r.mathPeriodLabelColor = 0x0E5058;
        r.portPeriodLabelColor = 0x5A366D;
        r.latePeriodLabelColor = 0x9D0D0D;
        r.strTypeTaskDefault = text("lbl_apptask_type_task_default");
        r.strTypeTaskEvaluation = text("lbl_apptask_type_task_evaluation");
        r.strTypeTaskDiagnostic = text("lbl_apptask_type_task_diagnostic");
        r.strTypeTaskReinforce = text("lbl_apptask_type_task_reinforce");
        // The keys are strings, so a lookup has to use exactly "1", "2", "4" or "8". No default is
        // set: a key such as "3" has no texture of its own here. The icon below starts with the
        // texture of key "1".
        auto types = std::make_shared<platform::controls::ImageStateValueSelector>();
        if (th.assets) {
            types->setValueForState(th.assets->texture(T::APPS_TASK_TAREFA), "1");
            types->setValueForState(th.assets->texture(T::APPS_TASK_PROVA), "2");
            types->setValueForState(th.assets->texture(T::APPS_TASK_DIAGNOSTICO), "4");
            types->setValueForState(th.assets->texture(T::APPS_TASK_REFORCO), "8");
        }
        r.iconTaskTypeSelector = types;
        r.iconTaskType = imageOf(th, T::APPS_TASK_TAREFA);
        r.iconAttempts = imageOf(th, T::APPS_TASK_TENTATIVAS);
    });

    // One function serves the headers of ScreenTasks: a button carries BTN_HEADER plus one of the
    // five names in the table, which picks its text. A header with BTN_SCORE, for example, gets
    // the text of btn_apptask_score. With none of the five, no label is set.
    th.registerInitializer<Button>([&th, font](Button& b) {
        b.setLabelFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        b.setDefaultLabelFormat(font(Fonts::MyriadProSemiBold, 20, 0x666666));
        b.setHeight(50);
        b.iconOffsetX = 10;
        const std::pair<const char*, const char*> texts[] = {
            {ScreenTasks::BTN_TITLE, "btn_apptask_title"},   {ScreenTasks::BTN_TEACHER, "btn_apptask_teacher"},
            {ScreenTasks::BTN_MODULES, "btn_apptask_module"}, {ScreenTasks::BTN_SCORE, "btn_apptask_score"},
            {ScreenTasks::BTN_DATE, "btn_apptask_period"}};
        for (auto [style, key] : texts)
            if (b.hasStyleName(style)) b.setLabel(localeText(th, key));
    }, ScreenTasks::BTN_HEADER);

    th.registerInitializer<Button>([&th, font](Button& b) {
        b.setLabelFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        b.setDefaultLabelFormat(font(Fonts::MyriadProSemiBold, 20, 0xFFFFFF));
        b.paddingTop = 6;
        b.paddingBottom = 10;
        b.paddingLeft = b.paddingRight = 16;
        b.setDefaultSkin(scale3Of(th.textures.appTaskSearchButton));  // one look pressed and released
        b.setLabel(localeText(th, "btn_filter"));
    }, ScreenTasks::BTN_FILTER);

    th.registerInitializer<Label>([&th, font](Label& l) {
        l.setTextRendererFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(font(Fonts::MyriadProRegular, 15, 0x666666));
        l.setText(localeText(th, "lbl_apptask_partial_score"));
    }, ScreenTasks::LABEL_PARTIAL_SCORE);

    // Row labels of both screens share this function, and the first matching branch wins. The two
    // score labels differ: ItemRenderTask::LABEL_SCORE_NAME ends up semi-bold 28 and centred,
    // while the grouped one matches the branch before it and gets regular 19, left-aligned by the
    // default of the font helper.
    auto rowLabel = [&th, font](Label& l) {
        l.setTextRendererFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        if (l.hasStyleName(ItemRenderTask::LABEL_PERIOD_NAME)) {
            l.setTextFormat(font(Fonts::MyriadProSemiBold, 20, 0x000000, "center"));
            l.setWordWrap(true);
        } else if (l.hasStyleName(ItemRenderTask::LABEL_TITLE_NAME)) {
            l.setTextFormat(font(Fonts::MyriadProSemiBold, 20, 0x333333));
        } else if (l.hasStyleName(ItemRenderTask::LABEL_TASK_DEFAULT_NAME) ||
                   l.hasStyleName(ItemRenderTaskGrouped::LABEL_MODULE_NAME) ||
                   l.hasStyleName(ItemRenderTaskGrouped::LABEL_SCORE_NAME)) {
            l.setTextFormat(font(Fonts::MyriadProRegular, 19, 0x333333));
        } else if (l.hasStyleName(ItemRenderTask::LABEL_SCORE_NAME)) {
            l.setTextFormat(font(Fonts::MyriadProSemiBold, 28, 0x333333, "center"));
        }
    };
    for (const char* style : {ItemRenderTask::LABEL_TITLE_NAME, ItemRenderTask::LABEL_PERIOD_NAME,
                              ItemRenderTask::LABEL_TASK_DEFAULT_NAME, ItemRenderTask::LABEL_SCORE_NAME})
        th.registerInitializer<Label>(rowLabel, style);

    // The inner list of a task row. Gap and typical height come from ItemRenderTask's constants,
    // so the row class and this layout share one source for them. Its rows are the same class the
    // grouped screen's list uses.
    th.registerInitializer<List>([](List& list) {
        auto layout = std::make_unique<VerticalLayout>();
        layout->verticalAlign = platform::controls::VerticalAlign::Middle;
        layout->gap = ItemRenderTask::MODULE_GAP;
        layout->paddingTop = layout->paddingBottom = 10;
        layout->setTypicalItemSize(0, ItemRenderTask::MODULE_ROW_HEIGHT);
        list.setLayout(std::move(layout));
        hideScrollBars(list);
        list.isSelectable = false;
        list.setItemRendererFactory([] { return std::make_unique<AppTaskGroupedItemRenderer>(); });
    }, ItemRenderTask::LIST_MODULES_NAME);

    auto noTask = [&th, font](Label& l) {
        l.setTextRendererFactory([] { return shadowRenderer(0, 1, 0xFFFFFF, 1); });
        l.setTextFormat(font(Fonts::MyriadProRegular, 24, 0x333333));
        l.setText(localeText(th, "lbl_apptask_no_task"));
    };
    th.registerInitializer<Label>(noTask, ScreenTasks::LABEL_NO_TASK);

    th.registerInitializer<Label>([&th, font](Label& l) {
        l.setTextRendererFactory([] { return shadowRenderer(1, 1, 0x000000, 0.5); });
        l.setTextFormat(font(Fonts::MyriadProSemiBold, 18, 0xFFFFFF));
        if (l.hasStyleName(ScreenTasks::LABEL_INITIAL_DATE)) l.setText(localeText(th, "lbl_apptask_from"));
        else if (l.hasStyleName(ScreenTasks::LABEL_FINAL_DATE)) l.setText(localeText(th, "lbl_apptask_to"));
    }, ScreenTasks::LABEL_SECONDARY);

    auto inputLook = [&th](platform::controls::TextInput& in, double width, double size) {
        in.setBackgroundSkin(scale3Of(th.textures.appIndexSearchInputBox));
        in.setWidth(width);
        in.paddingLeft = in.paddingRight = 6;
        in.paddingTop = 5;
        in.paddingBottom = 6;
        in.setEditorFactory([&th] { return th.fonts.defaultTextEditor(); });
        // The system font has no bitmap here: the regular family stands in for it.
        in.textFormat = th.fonts.bitmapFont(Fonts::MyriadProRegular, size, 0x000000);
    };
    th.registerInitializer<platform::controls::TextInput>([inputLook](platform::controls::TextInput& in) {
        inputLook(in, 200, 20);
    }, "apptaks-input-search");
    // The flag is read each time a date field is initialized. When it is set, 120 px less 12 px of
    // side padding leave 108 for text at size 14; otherwise 98 remain for size 16.
    th.registerInitializer<control::DateTextInput>([inputLook](control::DateTextInput& in) {
        if (model::Constants::NEED_KEYBOARD_BTN) inputLook(in, 120, 14);
        else inputLook(in, 110, 16);
    }, ScreenTasks::INPUT_DATE);

    // The look of a module row, both inside a task row and in the grouped list. It starts with the
    // math background, the gray clock and the math arrow, and the three selectors hold what each
    // can be switched to by state. The height of 35 is set here, while both list layouts take
    // their typical height from ItemRenderTask::MODULE_ROW_HEIGHT, so look at both when changing
    // it.
    th.registerInitializer<AppTaskGroupedItemRenderer>([&th](AppTaskGroupedItemRenderer& r) {
        r.setHeight(35);
        r.setPaddingLeft(10);
        r.setPaddingRight(10);
        r.gapScore = 25;
        r.background = scale3Of(th.textures.appTaskModuleBgMath);
        auto bg = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
        // A missing sliced texture is left out instead of being stored as an empty value, so that
        // state simply has no entry.
        auto put = [&bg](const platform::display::Scale3Textures& t, const char* state) {
            if (t.texture) bg->setValueForState(t, state);
        };
        put(th.textures.appTaskModuleBgMath, ItemRenderTaskGrouped::SUBJECT_MAT);
        put(th.textures.appTaskModuleBgMathDisable, ItemRenderTaskGrouped::SUBJECT_MAT_DISABLED);
        put(th.textures.appTaskModuleBgPort, ItemRenderTaskGrouped::SUBJECT_POR);
        put(th.textures.appTaskModuleBgPortDisable, ItemRenderTaskGrouped::SUBJECT_POR_DISABLED);
        r.bgSelector = bg;
        auto icons = std::make_shared<platform::controls::ImageStateValueSelector>();
        auto arrows = std::make_shared<platform::controls::ImageStateValueSelector>();
        if (th.assets) {
            icons->setValueForState(th.assets->texture(T::APPS_TASK_CLOCK_GRAY), "0");
            icons->setValueForState(th.assets->texture(T::APPS_TASK_CLOCK_RED), "1");
            icons->setValueForState(th.assets->texture(T::APPS_TASK_CHECK), "2");
            arrows->setValueForState(th.assets->texture(T::APPS_TASK_ARROW_MATH), "0");
            arrows->setValueForState(th.assets->texture(T::APPS_TASK_ARROW_PORT), "1");
            arrows->setValueForState(th.assets->texture(T::APPS_TASK_ARROW_LATE), "2");
        }
        r.iconModuleSelector = icons;
        r.iconArrowSelector = arrows;
        r.iconModule = imageOf(th, T::APPS_TASK_CLOCK_GRAY);
        r.iconArrow = imageOf(th, T::APPS_TASK_ARROW_MATH);
    });

    // The 35 px at the top match the height given below to this screen's header buttons, so the
    // rows begin under them. Module rows share one fixed height, so a typical item size is enough
    // here, unlike in the task list.
    th.registerInitializer<List>([&th](List& list) {
        auto layout = std::make_unique<VerticalLayout>();
        layout->paddingLeft = layout->paddingRight = 2;
        layout->paddingTop = 35;  // the header's place
        layout->paddingBottom = 14;
        layout->setTypicalItemSize(0, ItemRenderTask::MODULE_ROW_HEIGHT);
        list.setLayout(std::move(layout));
        hideScrollBars(list);
        list.isSelectable = false;
        list.setItemRendererFactory([] { return std::make_unique<AppTaskGroupedItemRenderer>(); });
        setListBackground(list, scale9Of(th.textures.appTaskListIndexBackground));
    }, ScreenTaskGrouped::LIST_NAME);

    // The chain tries module, status and score in turn and falls back to the period text, so a
    // header with no other style name reads as the period column. In the ScreenTasks headers a
    // button without a match gets no label instead.
    th.registerInitializer<Button>([&th, font](Button& b) {
        b.setLabelFactory([] { return shadowRenderer(1, 1, 0xFFFFFF, 1); });
        b.setDefaultLabelFormat(font(Fonts::MyriadProBold, 22, 0x333333));
        b.setHeight(35);
        const char* key = b.hasStyleName(ScreenTaskGrouped::BTN_MODULE)   ? "btn_apptask_module"
                          : b.hasStyleName(ScreenTaskGrouped::BTN_STATUS) ? "btn_apptask_status"
                          : b.hasStyleName(ScreenTaskGrouped::BTN_SCORE)  ? "btn_apptask_score"
                                                                          : "btn_apptask_period";
        b.setLabel(localeText(th, key));
    }, ScreenTaskGrouped::BTN_HEADER);

    for (const char* style : {ItemRenderTaskGrouped::LABEL_SCORE_NAME, ScreenTaskGrouped::LABEL_TITLE,
                              ItemRenderTaskGrouped::LABEL_MODULE_NAME})
        th.registerInitializer<Label>(rowLabel, style);
    th.registerInitializer<Label>(noTask, ScreenTasks::LABEL_NO_TASK);
}

}  // namespace vindel::theme::apps
