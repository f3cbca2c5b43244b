/*
 * Checks how an app descriptor makes, hands over and destroys its control. A kind is registered in
 * AppKinds under a name, create() looks it up, and a static counter in the probe control tells how
 * many were really built.
 */
#include <gtest/gtest.h>

#include "app/brevio/core/BrevioControl.h"
#include "app/error/VDLError.h"
#include "app/view/apps/AppKinds.h"
#include "app/model/apps/InternalApp.h"
#include "platform/display/DisplayObjectContainer.h"

namespace vindel::view::apps {
namespace {

// The counter is static and outlives a test, so the test resets it before counting.
struct ProbeApp : brevio::core::BrevioControl {
    static inline int made = 0;
    ProbeApp() { ++made; }
};

TEST(InternalAppTest, CreatesOnceUntilDestroyedAndTheFrameCanOwnTheControl) {
    AppKinds::add("ProbeApp", [](auto*) { return std::make_unique<ProbeApp>(); });
    InternalApp app;
    app.kind = "ProbeApp";
    ProbeApp::made = 0;

    app.create(nullptr);
    auto* first = app.target();
    ASSERT_NE(first, nullptr);
    app.create(nullptr);
    EXPECT_EQ(app.target(), first);
    EXPECT_EQ(ProbeApp::made, 1);

    // The frame adopts the control; the descriptor still names it and destroy() removes it.
    platform::display::DisplayObjectContainer frame;
    // Ownership moves to the frame, yet target() keeps pointing at the control. That is how
    // destroy() can still take it out of the frame.
    frame.addChild(app.takeTarget());
    EXPECT_EQ(app.target(), first);
    app.destroy();
    EXPECT_EQ(frame.numChildren(), 0u);
    EXPECT_EQ(app.target(), nullptr);

    app.create(nullptr);
    EXPECT_EQ(ProbeApp::made, 2);
    app.destroy();
    EXPECT_EQ(app.target(), nullptr);
}

TEST(InternalAppTest, ADescriptorWithoutKindRaisesAppsError10NamingTheApp) {
    // An empty kind and an unregistered one must fail alike, with the same message and no target
    // left behind.
    for (const std::string kind : {"", "NoSuchApp"}) {
        InternalApp app;
        app.title = "Acompanhamento";
        app.kind = kind;
        try {
            app.create(nullptr);
            FAIL() << "no error for kind '" << kind << "'";
        } catch (const control::error::AppsError& e) {
            EXPECT_EQ(e.errorID, 10);
            EXPECT_STREQ(e.what(), "propriedade [kind] do InternalApp 'Acompanhamento' está nula!");
        }
        EXPECT_EQ(app.target(), nullptr);
    }
}

}  // namespace
}  // namespace vindel::view::apps
