/*
 * Drives a themed menu rig through a login, a score and a username-visibility event, checks a few
 * visibility flags and writes two snapshots. The second half works on the state left by the first,
 * so the breadcrumb appears over an already logged-in menu.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Constants.h"
#include "platform/controls/ListCollection.h"

using namespace vindel;

// The menu after a login, and its bar with a three-step breadcrumb, drawn headless for a person to look at.
TEST(MenuSnapshot, MenuViewAfterLogin) {
    model::Constants::APP_VERSION_LABEL = "4.1";
    model::Constants::APP_VERSION_BUILD = "27";
    menutest::MenuRig rig;
    rig.start();
    rig.loginAndActivate("ana.souza");
    rig.menu->setScore(12450);
    rig.dispatch(*std::make_unique<control::event::MenuEvent>(control::event::MenuEvent::SET_USERNAME_VISIBILITY, false,
                                                              std::any(true)));
    rig.advanceMs(600);
    EXPECT_TRUE(rig.menu->interaction->userContainer->visible());
    EXPECT_TRUE(rig.snapshot("menu-after-login"));

    auto path = std::make_shared<platform::controls::Array>();
    // Slot 2 is skipped: the trail holds the entries at 0, 1 and 3, which makes three steps.
    for (int slot : {0, 1, 3}) path->push_back(std::any(rig.model->navigationData->at(slot)));
    rig.menu->interaction->navigationBar->setDataProvider(std::make_shared<platform::controls::ListCollection>(path));
    // Index 1 of 4 has a page on either side, so both arrows are expected.
    rig.menu->refreshPageIndex(1, 4, nullptr, nullptr, nullptr);
    rig.advanceMs(100);
    EXPECT_TRUE(rig.menu->interaction->btnNext->visible());
    EXPECT_TRUE(rig.menu->interaction->btnPrevious->visible());
    EXPECT_TRUE(rig.snapshot("menu-bar-breadcrumb"));
}
