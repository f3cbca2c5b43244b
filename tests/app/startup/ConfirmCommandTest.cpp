/*
 * Dispatches confirmation events through the real command table and checks the popup that appears
 * on a headless stage. A rig wires the container, finds the open confirmation boxes and taps their
 * buttons in simulated time; a table of cases gives each event type its popup kind, title and
 * message. Control runs from the dispatcher to the command, to the popup, and after a tap to the
 * handler stored in the event. Time has to be advanced around each tap, because boxes open and
 * close over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewHarness.h"
#include "app/control/command/ConfirmCommand.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/model/Constants.h"
#include "app/provider/CommandProvider.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/AppFrameMaker.h"
#include "platform/controls/Button.h"
#include "platform/ioc/Container.h"

using namespace vindel;
using control::event::ConfirmEvent;
using view::popups::ConfirmPopup;
using view::popups::RestartModuleConfirmPopup;

namespace {

// Wraps an object that somebody else owns in a shared_ptr whose deleter does nothing, for
// interfaces that take shared pointers. The object must outlive each copy of the pointer, since
// the count no longer keeps it alive.
template <class T>
std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

// The command table over a themed headless stage, as the app builds it.
struct ConfirmRig {
    // The locale, the stage and the command views are in the container before it starts, so
    // whatever the start resolves can find them.
    ConfirmRig() {
        container.addBean(unowned(viewtest::sharedLocale()));
        container.addBean(unowned(h.stage));
        vindel::view::addCommandViews(container);
        container.addProvider(commands);
        container.start();
    }
    ~ConfirmRig() { container.shutdown(); }

    // Goes through the popup layer from the bottom child to the top one, so the last entry is the
    // box on top. Children that are not popup boxes, and boxes holding another kind of panel, are
    // passed over. The pointers are borrowed and go stale once their box closes.
    std::vector<ConfirmPopup*> shown() {
        std::vector<ConfirmPopup*> out;
        auto& layer = h.popups().layer();
        for (std::size_t i = 0; i < layer.numChildren(); ++i)
            if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i)))
                if (auto* p = dynamic_cast<ConfirmPopup*>(box->panel())) out.push_back(p);
        return out;
    }
    // Button 0 confirms and button 1 cancels; at() throws on any index the popup does not have.
    // After the second wait the popup is gone, so the reference must not be used again.
    void press(ConfirmPopup& popup, std::size_t button) {
        h.advanceMs(400);  // opened and laid out
        h.tapCentreOf(*popup.buttons().at(button));
        h.advanceMs(400);  // closed and removed
    }

    // Members are destroyed in reverse order: the container goes first, while the provider and the
    // stage it was given without ownership still exist. Moving the harness below the container
    // would break that.
    viewtest::ViewHarness h;
    provider::CommandProvider commands;
    platform::ioc::Container container;
};

struct ConfirmCase {
    // Becomes part of the generated test name and of the snapshot's name, so it must be unique and
    // made of letters, digits or underscores.
    const char* name;
    std::string type;
    bool restartKind;  // RestartModuleConfirmPopup rather than the plain ConfirmPopup
    std::string title;
    std::string message;
};

const std::vector<ConfirmCase> kCases = {
    {"Exit", ConfirmEvent::CONFIRM_EXIT_EVENT, false, "Sair", "Tem certeza que deseja sair?"},
    {"ModuleReset", ConfirmEvent::CONFIRM_MODULE_RESET_EVENT, true, "Reinicialização de módulo",
     "Deseja refazer este módulo?"},
    {"QuestionRetry", ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT, true, "Tentar novamente",
     "Não foi possível carregar a questão. Verifique sua conexão, ela pode estar lenta.\n\n Você gostaria de "
     "tentar recarregar a questão?"},
    {"QuestionRedirect", ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT, true, "Tentar novamente",
     "Uma fonte externa maliciosa está tentando redirecionar o carregamento da questão.\n\n Cheque seu dispositivo "
     "para a presença de vírus.\n\n Você gostaria de tentar recarregar a questão?"},
    {"DiagnosticOpening", ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING, false, "Diagnóstico obrigatório",
     "Para prosseguir será necessário responder algumas perguntas. Deseja iniciar o questionário?"},
};

class Confirmations : public ::testing::TestWithParam<ConfirmCase> {};

}  // namespace

TEST_P(Confirmations, ShowTheirPopupWithTheirTextsAndEachButtonRunsItsOwnHandlerAfterTheBoxIsGone) {
    const auto& c = GetParam();
    // Each button gets a new rig, because the first tap closes the popup.
    for (std::size_t button : {0u, 1u}) {
        ConfirmRig rig;
        std::vector<std::string> ran;
        // Starts at a value that the final check refuses, so a handler that does not run cannot
        // pass for one that saw zero popups.
        std::size_t popupsAtHandler = 99;
        ConfirmEvent event(
            c.type,
            [&] {
                ran.push_back("ok");
                popupsAtHandler = rig.h.popups().popUpCount();
            },
            [&] {
                ran.push_back("cancel");
                popupsAtHandler = rig.h.popups().popUpCount();
            });
        rig.container.dispatcher().dispatchEvent(event);

        auto popups = rig.shown();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(dynamic_cast<RestartModuleConfirmPopup*>(popups[0]) != nullptr, c.restartKind);
        EXPECT_EQ(popups[0]->title, c.title);
        EXPECT_EQ(popups[0]->message, c.message);
        // One picture per case is enough, so it is taken in the first pass, after the opening has
        // finished.
        if (button == 0) {
            rig.h.advanceMs(400);
            ASSERT_TRUE(rig.h.snapshot(std::string("confirm-") + c.name));
        }
        rig.press(*popups[0], button);
        // Comparing the whole list catches the wrong handler, both handlers, and one handler
        // running twice.
        EXPECT_EQ(ran, std::vector<std::string>{button == 0 ? "ok" : "cancel"});
        EXPECT_EQ(popupsAtHandler, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(FiveTypes, Confirmations, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfirmCommand, ModuleResetBlocksTheActivateCheckBeforeShowingEvenWhenCancelled) {
    ConfirmRig rig;
    // The flag is static and shared by the tests of this process, so it is put into a known state
    // first.
    model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    bool blockedAtCancel = false;
    ConfirmEvent event(ConfirmEvent::CONFIRM_MODULE_RESET_EVENT, {}, [&] {
        blockedAtCancel = model::Constants::ADD_ACTIVATE_EVENT_BLOCKED;
        model::Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;  // what the menu's handler does
    });
    rig.container.dispatcher().dispatchEvent(event);
    EXPECT_TRUE(model::Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    rig.press(*rig.shown().at(0), 1);
    // Still set when the cancel handler began, so neither the command nor the popup had cleared
    // it; releasing it is left to the handler.
    EXPECT_TRUE(blockedAtCancel);
    EXPECT_FALSE(model::Constants::ADD_ACTIVATE_EVENT_BLOCKED);
}

TEST(ConfirmCommand, WithoutHandlersBothButtonsOnlyCloseAndTwoConfirmationsStack) {
    ConfirmRig rig;
    ConfirmEvent exit(ConfirmEvent::CONFIRM_EXIT_EVENT);
    ConfirmEvent diagnostic(ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING);
    rig.container.dispatcher().dispatchEvent(exit);
    rig.container.dispatcher().dispatchEvent(diagnostic);
    auto popups = rig.shown();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1]->title, "Diagnóstico obrigatório");  // the later one on top
    // The upper box is tapped first. Afterwards its pointer in the list is stale, which is why the
    // next lines ask for the shown boxes again.
    rig.press(*popups[1], 0);
    ASSERT_EQ(rig.shown().size(), 1u);
    rig.press(*rig.shown()[0], 1);
    EXPECT_TRUE(rig.shown().empty());
}

TEST(ConfirmCommand, AnyOtherEventTypeShowsNothing) {
    ConfirmRig rig;
    control::command::ConfirmCommand command;
    command.inject(rig.container);
    ConfirmEvent other("VDL1.CONFIRM_SOMETHING_ELSE", [] {}, [] {});
    // Calls the command directly, since the dispatcher has no entry for this type. Both handlers
    // are supplied, so their absence cannot be the reason that nothing opens.
    command.execute(other);
    EXPECT_EQ(rig.h.popups().popUpCount(), 0u);
}
