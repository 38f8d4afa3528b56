#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PointF.h"
#include "engine/render/PointerEvent.h"
#include "engine/render/SoftwareCanvas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

// The desktop window: shows each frame's DrawList letterboxed to the window's size and turns mouse and
// touch input into logical-screen pointer events. Frames are drawn by the SoftwareCanvas and shown
// through SDL's accelerated renderer when there is one, else its software renderer. A frame whose list
// equals the one shown is not drawn again (an idle screen costs next to nothing); a changed one is
// drawn and only the pixels that changed go up to the texture.
class Window {
public:
    struct Options {
        std::string title = "Pellora";
        int width = 1024;
        int height = 768;
        bool resizable = true;
    };

    // Nothing (and a warning) when no display can be opened; the app then runs headless.
    static std::unique_ptr<Window> Open(const Options& options, TextRenderer& text,
                                        const SpriteBook& sprites);
    // With the shared font and sprite book.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What the window reports, in window coordinates, before it becomes a callback.
    struct Input {
        enum class Kind { PointerDown, PointerUp, PointerMove, Close, FocusGained, FocusLost };
        Kind kind = Kind::Close;
        float x = 0;
        float y = 0;
        int pointerId = 0;
    };

    // Input phase: handles every pending window event, raising the callbacks below.
    void PumpEvents();
    void Dispatch(const Input& input);
    // Render phase: draws the list and shows it.
    void Present(const DrawList& list);

    // Joins the engine's frame loop: events are handled in its Input phase and `frame()` is shown in its
    // Render phase; closing the window quits the engine with 0, losing the focus pauses the application
    // and regaining it resumes it. The window leaves the loop when destroyed or detached.
    void AttachTo(Engine& engine, std::function<const DrawList&()> frame);
    void Detach();
    // Restores the window when minimised and brings it to the front.
    void Raise();

    // A point of the window (in window coordinates, as events give them) on the logical screen.
    [[nodiscard]] PointF ToLogical(float windowX, float windowY) const;
    [[nodiscard]] bool accelerated() const { return accelerated_; }
    [[nodiscard]] const Image& lastFrame() const { return frame_; }
    // The pixels the last Present sent to the texture: 0 when nothing changed.
    [[nodiscard]] std::size_t lastUploadBytes() const { return lastUploadBytes_; }

    std::function<void(const PointerEvent&)> onPointer;
    std::function<void()> onClose;
    // true when the window loses the focus, false when it gets it back.
    std::function<void(bool paused)> onPause;

private:
    void ApplyScreenSaverSetting();
    bool screenSaverDisabled_ = false;

private:
    struct Sdl;
    // Lets Open build a window through make_unique while nobody else can.
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    Window(PassKey, std::unique_ptr<Sdl> sdl, TextRenderer& text, const SpriteBook& sprites);

private:
    [[nodiscard]] std::optional<Input> Translate(const void* sdlEvent) const;
    [[nodiscard]] bool CreateTexture(int width, int height);
    void Upload(const IntRect& area);
    void ShowTexture();

    std::unique_ptr<Sdl> sdl_;
    Engine* engine_ = nullptr;
    std::vector<Engine::HookToken> hooks_;
    SoftwareCanvas canvas_;
    Image frame_;
    // The frame drawn before frame_, kept to find what a new frame changed.
    Image previous_;
    DrawList shown_;
    bool hasShown_ = false;
    // The desktop asked for the window's content again (uncovered, restored).
    bool exposed_ = false;
    std::size_t lastUploadBytes_ = 0;
    bool accelerated_ = false;
};

} // namespace engine::render
