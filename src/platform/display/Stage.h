#pragma once
// The root of the display tree: a design-size area (e.g. 1024x768) shown in an output of any size.
//
// The viewport maps stage coordinates to output pixels: ScaleMode::ShowAll scales uniformly and
// centres (letterbox), Stretch fills, None keeps 1:1 at the top-left. Output (window) coordinates
// from input go back through outputToStage().
//
// Touch flow: a touch that begins is hit-tested front to back and keeps that target until it ends,
// so a release outside the target still reaches it. Hover touches go to the object under them.
//
// advanceTime() is the frame: "enterFrame" then the juggler; it does nothing while suspended (the
// app is in the background).

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FrameRecord.h"
#include "platform/display/Juggler.h"
#include "platform/display/Touch.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::render {
class Renderer;
}

namespace vindel::platform::display {

enum class ScaleMode { ShowAll, Stretch, None };

class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0x000000);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) {
        if (rgb != color_) forced_ = true;
        color_ = rgb;
    }

    // ---- Viewport ---------------------------------------------------------------------------
    void setViewport(int outputWidth, int outputHeight, ScaleMode mode = ScaleMode::ShowAll);
    Matrix stageToOutput() const { return view_; }
    Point outputToStage(Point output) const { return view_.inverted().apply(output); }

    // ---- Frame clock ------------------------------------------------------------------------
    Juggler& juggler() { return juggler_; }
    void advanceTime(double seconds);
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool isSuspended() const { return suspended_; }

    // ---- Touch ------------------------------------------------------------------------------
    // A touch in stage coordinates; id 0 = mouse or primary finger.
    void processTouch(int id, TouchPhase phase, Point stagePoint);
    // From the platform: output coordinates; mouse events map to id 0, fingers to 0 for the first
    // one down and 1, 2, ... for the others.
    void handleMouse(TouchPhase phase, double outputX, double outputY);
    void handleFinger(std::int64_t fingerId, TouchPhase phase, double outputX, double outputY);
    DisplayObject* hitTestStage(Point stagePoint);

    // ---- Rendering --------------------------------------------------------------------------
    // Draws the stage into the renderer's current frame and flushes. Only what changed since the
    // last frame is drawn again (its areas cleared with the stage colour first) when the renderer
    // still holds that frame; otherwise, and after invalidate() or a new size, viewport or colour,
    // the whole stage. Sends "texturesRestored" first if the renderer lost its context since the last call.
    // Presents the frame unless Present::No (snapshots read the pixels before presenting). A stage
    // without a viewport takes the renderer's output size with ScaleMode::ShowAll.
    enum class Present { No, Yes };
    void renderFrame(render::Renderer& renderer, Present present = Present::Yes);
    // False while the last frame drawn still shows everything: no display object, tween,
    // animation, touch or texture changed since, and nothing asked for a frame. A loop may then
    // skip drawing and presenting.
    bool needsRender() const;
    // The next frame draws the whole stage: the window's contents were lost (exposed, resized).
    void invalidate() { forced_ = true; }
    // Off: every frame draws the whole stage (a reference for the partial frames).
    void setPartialFrames(bool on) { partialFrames_ = on; }
    // Output areas the last frame drew (the whole output for a whole frame; empty when nothing).
    const std::vector<render::ClipRect>& lastDrawnAreas() const { return drawnAreas_; }
    // Renders one frame offscreen-style and writes what the renderer holds to a PNG.
    bool snapshot(render::Renderer& renderer, const std::filesystem::path& pngFile);

    DisplayObject* hitTest(Point local) override;  // the stage itself when nothing else is hit

private:
    void watch(render::Renderer& renderer);

    double width_, height_;
    std::uint32_t color_;
    Matrix view_;
    bool viewportSet_ = false;
    Juggler juggler_;
    bool suspended_ = false;
    std::map<int, Touch> touches_;             // active touches by id
    std::map<std::int64_t, int> fingerIds_;    // platform finger -> touch id
    events::WeakRef<DisplayObject> hoverTarget_;
    render::Renderer* watched_ = nullptr;
    events::Subscription restoredSub_;
    bool restoredPending_ = false;
    bool forced_ = true;
    std::uint64_t drawnRevision_ = 0;
    std::uint64_t drawnTextures_ = 0;
    bool partialFrames_ = true;
    FrameRecord record_;
    std::vector<DrawMark> lastMarks_;
    const render::Renderer* marksFor_ = nullptr;  // the renderer and frame the marks were drawn into
    std::int64_t marksFrame_ = -1;
    std::vector<render::ClipRect> drawnAreas_;
};

}  // namespace vindel::platform::display
