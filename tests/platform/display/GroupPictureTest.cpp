// A group drawn as one picture on the software renderer must look as the group drawn live: the same
// scene goes to two stages, one drawing engine frames (pictures allowed) and one drawing whole
// reference frames (every object live), and their pixels are compared.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/display/GroupPicture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace vindel::platform::display;
namespace render = vindel::platform::render;

namespace {

constexpr int kW = 320, kH = 240;

// Every texel different, so a shifted sample shows; `step` apart per texel (a picture scaled again
// may take the next texel where the live drawing takes this one: a small step keeps that within
// the comparison's tolerance). Translucent corners.
std::shared_ptr<const Texture> patterned(int w, int h, int step = 7) {
    render::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = (x < 3 && y < 3) ? 0x60u : 0xffu;
            b.setPixel(x, y, (std::uint32_t(x * step & 255) << 24) | (std::uint32_t(y * step & 255) << 16) |
                                 (std::uint32_t((x + y) * step / 2 & 255) << 8) | a);
        }
    return Texture::fromBitmap(std::move(b));
}

// A backdrop and a list of cards (a card, an icon and a half-transparent badge over it).
struct Scene {
    Scene() {
        stage.addChild(std::make_unique<Image>(patterned(kW, kH)));
        list = &stage.addChild(std::make_unique<DisplayObjectContainer>());
        auto icon = patterned(24, 20, 2);
        for (int i = 0; i < 3; ++i) {
            card[i] = &list->addChild(std::make_unique<Quad>(70, 40, 0x3366cc + 0x201000 * i));
            card[i]->setPosition(0, i * 46);
            auto& pic = list->addChild(std::make_unique<Image>(icon));
            pic.setPosition(8, i * 46 + 10);
            badge[i] = &list->addChild(std::make_unique<Quad>(20, 12, 0xffcc00));
            badge[i]->setPosition(44, i * 46 + 4);
            badge[i]->setAlpha(0.6);
        }
        list->setPosition(40.3, 30.6);
        list->setScale(kRest);
    }
    static constexpr double kRest = 1.25;
    Stage stage{kW, kH, 0x204060};
    DisplayObjectContainer* list = nullptr;
    Quad* card[3] = {};
    Quad* badge[3] = {};
};

struct Pair {
    Pair() {
        reference.stage.setPartialFrames(false);
        engine.list->setDrawnAsPicture(Scene::kRest);
        reference.list->setDrawnAsPicture(Scene::kRest);
    }
    template <class F>
    void both(F change) {
        change(engine);
        change(reference);
    }
    // Frames both stages and answers how many pixels of the engine's frame find no pixel within 3
    // per channel among the reference's at or next to the same place.
    long long unmatched() {
        engine.stage.renderFrame(*engineOut, Stage::Present::No);
        reference.stage.renderFrame(*referenceOut, Stage::Present::No);
        const render::Bitmap a = engineOut->readPixels(), b = referenceOut->readPixels();
        engineOut->endFrame();
        referenceOut->endFrame();
        auto near = [](std::uint32_t p, std::uint32_t q) {
            for (int shift : {24, 16, 8})
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 3) return false;
            return true;
        };
        long long n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        found = nx >= 0 && ny >= 0 && nx < kW && ny < kH && near(a.pixel(x, y), b.pixel(nx, ny));
                    }
                n += !found;
            }
        return n;
    }
    int made() const { return engine.list->picture() ? engine.list->picture()->made() : -1; }

    Scene engine, reference;
    std::unique_ptr<render::Renderer> engineOut = render::Renderer::createHeadless(kW, kH);
    std::unique_ptr<render::Renderer> referenceOut = render::Renderer::createHeadless(kW, kH);
};

}  // namespace

// At rest the picture lands 1:1 where the live drawing is; mid-tween (larger, moved, faded) it is the
// same picture scaled, as each child scaled alone would be, but for where children overlap: faded
// as one, the cards no longer show through the badges.
TEST(GroupPicture, LooksAsTheGroupDrawnLiveAtRestAndMidTween) {
    Pair p;
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 1);
    EXPECT_EQ(p.reference.list->picture()->made(), 0) << "whole reference frames draw everything live";

    p.both([](Scene& s) {
        s.list->setScale(Scene::kRest + 0.9);
        s.list->setPosition(20.7, 12.2);
    });
    EXPECT_LE(p.unmatched(), 2 * (kW + kH)) << "an edge may sit a pixel away along a few lines";
    EXPECT_EQ(p.made(), 1) << "the same picture, scaled";

    // Without the cards nothing overlaps: faded as one, it looks as each child faded alone.
    p.both([](Scene& s) {
        for (Quad* c : s.card) c->setVisible(false);
        s.list->setAlpha(0.5);
    });
    EXPECT_LE(p.unmatched(), 2 * (kW + kH));
    EXPECT_EQ(p.made(), 2) << "the cards went";
}

// A change inside is drawn as soon as it happens; content that changes every frame is drawn live
// until it settles, and then pictured again.
TEST(GroupPicture, FollowsChangesInsideAndDrawsAnimationsLive) {
    Pair p;
    ASSERT_EQ(p.unmatched(), 0);
    p.both([](Scene& s) { s.badge[1]->setColor(0x00ff00); });
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 2);
    for (int frame = 0; frame < 4; ++frame) {
        p.both([frame](Scene& s) { s.badge[2]->setX(44 + frame); });
        EXPECT_EQ(p.unmatched(), 0) << "frame " << frame;
    }
    EXPECT_EQ(p.made(), 3) << "made once when the animation began, then drawn live";
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 4) << "settled: pictured again";
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 4);
}

// The picture's pixels live in its texture source: a lost context re-uploads them; a new output
// scale makes it again; dropping it draws live.
TEST(GroupPicture, SurvivesALostContextAndAResizeAndGoesWhenDropped) {
    Pair p;
    ASSERT_EQ(p.unmatched(), 0);
    p.engineOut->handleDeviceReset();
    p.engine.stage.invalidate();
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 1);

    p.both([](Scene& s) { s.stage.setViewport(kW, kH, ScaleMode::None); });
    p.engine.stage.setStageSize(kW / 2.0, kH / 2.0);
    p.reference.stage.setStageSize(kW / 2.0, kH / 2.0);
    p.both([](Scene& s) { s.stage.setViewport(kW, kH, ScaleMode::ShowAll); });
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 2) << "twice the output scale, a picture twice as large";
    EXPECT_GE(p.engine.list->picture()->source()->width(), 2 * 70 * Scene::kRest);

    p.engine.list->setDrawnAsPicture(std::nullopt);
    EXPECT_EQ(p.engine.list->picture(), nullptr);
    EXPECT_EQ(p.unmatched(), 0);
}

// Faded out and about to fade in (a list entering a screen), the picture is made while nothing of it
// shows, so the first frame that shows it only draws it; nothing shows until then.
TEST(GroupPicture, IsMadeWhileFadedOutAndShowsOnlyOnceFadedIn) {
    Pair p;
    p.both([](Scene& s) {
        for (Quad* c : s.card) c->setVisible(false);  // nothing overlaps: faded as one, it looks as faded alone
        s.list->setScale(Scene::kRest + 0.6);
        s.list->setAlpha(0);
    });
    EXPECT_EQ(p.unmatched(), 0) << "nothing of it shows";
    EXPECT_EQ(p.made(), 1) << "made while faded out";
    EXPECT_EQ(p.unmatched(), 0);
    EXPECT_EQ(p.made(), 1) << "and not again while nothing changes";
    p.both([](Scene& s) { s.list->setAlpha(0.4); });
    EXPECT_LE(p.unmatched(), 2 * (kW + kH));
    EXPECT_EQ(p.made(), 1) << "the first frame that shows it draws the picture made ahead";
}
