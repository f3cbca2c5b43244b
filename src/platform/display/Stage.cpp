#include "platform/display/Stage.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/Painter.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureSource.h"

namespace vindel::platform::display {

Stage::Stage(double width, double height, std::uint32_t color) : width_(width), height_(height), color_(color) {}

Stage::~Stage() = default;

void Stage::setStageSize(double width, double height) {
    // Every pixel may move: the next frame is a whole one.
    invalidate();
    width_ = width;
    height_ = height;
}

void Stage::setViewport(int outputWidth, int outputHeight, ScaleMode mode) {
    viewportSet_ = true;
    invalidate();  // the whole output, bands included
    double ow = outputWidth, oh = outputHeight;
    switch (mode) {
        case ScaleMode::ShowAll: {
            double s = std::min(ow / width_, oh / height_);
            view_ = Matrix::translation((ow - width_ * s) / 2, (oh - height_ * s) / 2) * Matrix::scaling(s, s);
            break;
        }
        case ScaleMode::Stretch: view_ = Matrix::scaling(ow / width_, oh / height_); break;
        case ScaleMode::None: view_ = {}; break;
    }
    dispatchEventWith(DisplayEvents::RESIZE);
}

void Stage::advanceTime(double seconds) {
    if (suspended_) return;
    events::WeakRef<DisplayObject> self(this);
    dispatchEventWith(DisplayEvents::ENTER_FRAME, false, seconds);
    if (self) juggler_.advanceTime(seconds);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return Rectangle{0, 0, width_, height_}.contains(local) ? this : nullptr;
}

DisplayObject* Stage::hitTestStage(Point p) { return hitTest(p); }

void Stage::processTouch(int id, TouchPhase phase, Point p) {
    markChanged();
    Touch touch;
    touch.id = id;
    touch.phase = phase;
    touch.globalX = touch.previousGlobalX = p.x;
    touch.globalY = touch.previousGlobalY = p.y;

    auto known = touches_.find(id);
    if (phase != TouchPhase::Began && phase != TouchPhase::Hover && known == touches_.end()) {
        if (phase == TouchPhase::Ended) return;  // an end without a beginning
        phase = touch.phase = TouchPhase::Hover;  // a move with nothing pressed
    }

    if (phase == TouchPhase::Began) {
        touch.target = events::WeakRef<DisplayObject>(hitTestStage(p));
        touches_[id] = touch;
    } else if (phase == TouchPhase::Moved || phase == TouchPhase::Ended) {
        // The target stays the one the touch began on, wherever it is released.
        touch.target = known->second.target;
        touch.previousGlobalX = known->second.globalX;
        touch.previousGlobalY = known->second.globalY;
        if (phase == TouchPhase::Ended) touches_.erase(known);
        else known->second = touch;
    } else {
        touch.target = events::WeakRef<DisplayObject>(hitTestStage(p));
        DisplayObject* old = hoverTarget_.get();
        hoverTarget_ = touch.target;
        if (old && old != touch.target.get()) old->dispatchEvent(TouchEvent({touch}));
    }

    if (DisplayObject* target = touch.target.get()) target->dispatchEvent(TouchEvent({touch}));
}

void Stage::handleMouse(TouchPhase phase, double outputX, double outputY) {
    processTouch(0, phase, outputToStage({outputX, outputY}));
}

void Stage::handleFinger(std::int64_t fingerId, TouchPhase phase, double outputX, double outputY) {
    auto it = fingerIds_.find(fingerId);
    int id;
    if (it != fingerIds_.end()) {
        id = it->second;
    } else {
        if (phase != TouchPhase::Began) return;
        id = 0;
        if (!fingerIds_.empty()) {
            id = 1;
            for (bool taken = true; taken; ) {
                taken = false;
                for (auto& [f, used] : fingerIds_)
                    if (used == id) { taken = true; ++id; break; }
            }
        }
        fingerIds_[fingerId] = id;
    }
    if (phase == TouchPhase::Ended) fingerIds_.erase(fingerId);
    processTouch(id, phase, outputToStage({outputX, outputY}));
}

void Stage::watch(render::Renderer& renderer) {
    if (watched_ == &renderer) return;
    watched_ = &renderer;
    restoredSub_ = renderer.onContextRestored([this] { restoredPending_ = true; });
}

void Stage::renderFrame(render::Renderer& renderer, Present present) {
    watch(renderer);
    if (!viewportSet_) setViewport(renderer.outputWidth(), renderer.outputHeight());
    // Taken before drawing: what changes while drawing (validation) shows in the next frame.
    const bool whole = forced_ || restoredPending_ || !partialFrames_ || marksFor_ != &renderer ||
                       marksFrame_ != renderer.presentedFrameCount();
    forced_ = false;
    drawnRevision_ = revision();
    drawnTextures_ = render::TextureSource::contentRevision();
    const bool partial = !whole && renderer.beginPartialFrame();
    if (!partial) renderer.beginFrame(color_);
    if (restoredPending_) {
        restoredPending_ = false;
        dispatchEventWith(DisplayEvents::TEXTURES_RESTORED);
    }
    const int w = renderer.outputWidth(), h = renderer.outputHeight();
    record_.clear(w, h);
    {
        Painter painter(renderer, view_, &record_);
        // Pictures of groups pay where every scaled or faded draw is dear, and not in the reference
        // frames drawn whole.
        painter.allowPictures(partialFrames_ && renderer.copiesPlainQuads());
        // A stage smaller than the output (letterboxed) keeps what lies past its edges, such as the
        // wide scenery strips, off the bars.
        const Rectangle shown = view_.transformRect({0, 0, width_, height_});
        if (shown.x > 0.5 || shown.y > 0.5 || shown.right() < w - 0.5 || shown.bottom() < h - 0.5)
            painter.clipTo({0, 0, width_, height_});
        render(painter, 1.0);
    }
    std::optional<std::vector<render::ClipRect>> areas;
    if (partial) areas = changedAreas(lastMarks_, record_.marks(), w, h);
    if (areas) {
        for (const auto& area : *areas) {
            renderer.setDamageClip(area);
            renderer.clearRect(area, color_);
            record_.play(renderer, area);
        }
        renderer.setDamageClip(std::nullopt);
        drawnAreas_ = std::move(*areas);
    } else {
        if (partial) renderer.clearRect({0, 0, w, h}, color_);
        record_.play(renderer);
        drawnAreas_.assign(1, render::ClipRect{0, 0, w, h});
    }
    renderer.flush();
    lastMarks_ = record_.marks();
    marksFor_ = &renderer;
    // A frame not presented here is presented by the caller (snapshot) before the next one.
    marksFrame_ = renderer.presentedFrameCount() + 1;
    if (present == Present::Yes) renderer.endFrame();
}

bool Stage::needsRender() const {
    return forced_ || restoredPending_ || !viewportSet_ || drawnRevision_ != revision() ||
           drawnTextures_ != render::TextureSource::contentRevision() || (marksFor_ && marksFor_->settling());
}

bool Stage::snapshot(render::Renderer& renderer, const std::filesystem::path& pngFile) {
    renderFrame(renderer, Present::No);
    render::Bitmap pixels = renderer.readPixels();
    renderer.endFrame();
    return pixels.savePng(pngFile);
}

}  // namespace vindel::platform::display
