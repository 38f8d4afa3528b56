/*
 * Owns an SDL window, its renderer and one streaming texture, and runs two paths through them. On
 * the input path, PumpEvents drains SDL's queue, Translate reduces an event to an Input or drops
 * it, and Dispatch turns that into a callback. On the output path, Present draws a list into
 * frame_, uploads the area that differs from previous_ and shows the texture. The paths meet in
 * exposed_, which the first sets and the second clears. AttachTo hooks both into an engine, and
 * Detach must run before the window goes because the hooks capture it.
 */
#include "engine/render/Window.h"

#include "engine/platform/DisplaySettings.h"

#include "engine/core/Log.h"
#include "engine/render/FrameDiff.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderService.h"

#include <SDL.h>

#include <algorithm>

namespace engine::render {
namespace {

struct WindowCloser {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererCloser {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureCloser {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

} // namespace

// The SDL objects of one window, released in reverse order, the video subsystem last.
struct Window::Sdl {
    // Set once SDL_InitSubSystem has succeeded, so the destructor gives back exactly the one
    // reference this window took on SDL's counted subsystem.
    bool videoReady = false;
    std::unique_ptr<SDL_Window, WindowCloser> window;
    std::unique_ptr<SDL_Renderer, RendererCloser> renderer;
    std::unique_ptr<SDL_Texture, TextureCloser> texture;
    // The size last asked of SDL_CreateTexture, recorded even when the call failed; it means
    // something only while texture is not null.
    int textureWidth = 0;
    int textureHeight = 0;

    Sdl() = default;
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
    ~Sdl() {
        // SDL_DestroyRenderer frees the renderer's textures too, so a texture released after it
        // would be destroyed twice.
        texture.reset();
        renderer.reset();
        window.reset();
        if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Size in pixels, which on a high-density display exceeds the window's own size. Without a
    // renderer it stays 0 by 0, which Present and ToLogical take as nothing to draw on.
    [[nodiscard]] std::pair<int, int> OutputSize() const {
        int w = 0, h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        return {w, h};
    }
};

std::unique_ptr<Window> Window::Open(const Options& options) {
    return Open(options, RenderService::Text(), RenderService::Sprites());
}

// Each early return drops sdl, whose destructor releases whatever had been made up to that point,
// so a failure needs no cleanup of its own.
std::unique_ptr<Window> Window::Open(const Options& options, TextRenderer& text, const SpriteBook& sprites) {
    auto sdl = std::make_unique<Sdl>();
    // Touches arrive as finger events; the mouse copies SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction: the mouse makes no finger events either, so one click is not
    // reported twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    // Must come before the next return, or a failed window would leave the subsystem initialised.
    sdl->videoReady = true;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    // A width or height of zero or less is raised to 1.
    sdl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(options.width, 1), std::max(options.height, 1), flags));
    if (!sdl->window) {
        Log::Warning(std::string("Window not opened: ") + SDL_GetError());
        return nullptr;
    }
    bool accelerated = true;
    // Index -1 lets SDL pick the first driver that supports the flags.
    sdl->renderer.reset(SDL_CreateRenderer(sdl->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdl->renderer) {
        accelerated = false;
        sdl->renderer.reset(SDL_CreateRenderer(sdl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl->renderer) {
        Log::Warning(std::string("Window has no renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(sdl->window.get(), 320, 240);
    auto window = std::make_unique<Window>(PassKey{}, std::move(sdl), text, sprites);
    window->accelerated_ = accelerated;
    return window;
}

Window::Window(PassKey, std::unique_ptr<Sdl> sdl, TextRenderer& text, const SpriteBook& sprites)
    : sdl_(std::move(sdl)), canvas_(text, sprites) {}

Window::~Window() {
    Detach();
}

// Detaching first keeps a second call from leaving two sets of hooks. Any onClose or onPause set
// earlier is overwritten, so handlers of your own go in after attaching; onPointer is left alone.
void Window::AttachTo(Engine& engine, std::function<const DrawList&()> frame) {
    Detach();
    engine_ = &engine;
    onClose = [&engine] { engine.Quit(0); };
    onPause = [&engine](bool paused) { engine.SendApplicationPause(paused); };
    hooks_.push_back(engine.AddFrameHook(FramePhase::Input, [this] { PumpEvents(); }));
    hooks_.push_back(engine.AddFrameHook(FramePhase::Render, [this, frame = std::move(frame)] {
        if (frame) Present(frame());
    }));
}

void Window::Raise() {
    if (!sdl_ || !sdl_->window) return;
    SDL_RestoreWindow(sdl_->window.get());
    SDL_RaiseWindow(sdl_->window.get());
}

// engine_ is only compared until Engine::Current() shows it is still the running one, and
// dereferenced after that. Clearing both members makes a repeated call do nothing, which AttachTo
// and the destructor rely on.
void Window::Detach() {
    // An engine that is gone took its hooks with it.
    if (engine_ && Engine::Current() == engine_)
        for (auto token : hooks_)
            engine_->RemoveFrameHook(token);
    engine_ = nullptr;
    hooks_.clear();
}

void Window::PumpEvents() {
    ApplyScreenSaverSetting();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Translate yields nothing for these two, so they are noted here and wait for the next
        // Present, which shows the texture again even if the list is unchanged.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED))
            exposed_ = true;
        if (auto input = Translate(&event)) Dispatch(*input);
    }
}

// The app asks for a screen that never sleeps; the desktop's screen saver is the same thing.
void Window::ApplyScreenSaverSetting() {
    // Asked on each pump; screenSaverDisabled_ holds the value last seen, so SDL is called only
    // when the setting changes.
    bool neverSleeps = DisplaySettings::neverSleeps();
    if (screenSaverDisabled_ == neverSleeps) return;
    screenSaverDisabled_ = neverSleeps;
    if (neverSleeps)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Takes a void pointer so that the header needs no SDL types; raw must point to an SDL_Event. An
// empty result means the event is of no interest or belongs to another window.
std::optional<Window::Input> Window::Translate(const void* raw) const {
    const auto& event = *static_cast<const SDL_Event*>(raw);
    Uint32 ours = SDL_GetWindowID(sdl_->window.get());
    using Kind = Input::Kind;
    switch (event.type) {
    // Carries no window id. SDL also sends it after the close event of the last window, so onClose
    // may run twice for one click and has to bear that.
    case SDL_QUIT:
        return Input{Kind::Close};
    case SDL_WINDOWEVENT:
        if (event.window.windowID != ours) return std::nullopt;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Input{Kind::Close};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return Input{Kind::FocusGained};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return Input{Kind::FocusLost};
        return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The touch-mouse test backs up the hint set in Open: a finger already arrives through the
        // finger cases below.
        if (event.button.windowID != ours || event.button.which == SDL_TOUCH_MOUSEID ||
            event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Input{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                     static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0};
    // Reported whether or not a button is held; a receiver that wants drags must track the Down
    // itself.
    case SDL_MOUSEMOTION:
        if (event.motion.windowID != ours || event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return Input{Kind::PointerMove, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y), 0};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Finger positions are fractions of the window.
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl_->window.get(), &w, &h);
        Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                    : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                 : Kind::PointerMove;
        // With a window 1024 wide, x = 0.25 becomes 256. Finger 0 becomes pointer 1, since pointer
        // 0 is the mouse.
        return Input{kind, event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h),
                     1 + static_cast<int>(event.tfinger.fingerId)};
    }
    default:
        return std::nullopt;
    }
}

// Callbacks run synchronously, inside PumpEvents' loop when called from there, and an unset one is
// skipped.
void Window::Dispatch(const Input& input) {
    using Kind = Input::Kind;
    switch (input.kind) {
    case Kind::Close:
        if (onClose) onClose();
        return;
    case Kind::FocusGained:
    case Kind::FocusLost:
        if (onPause) onPause(input.kind == Kind::FocusLost);
        return;
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::PointerMove: {
        if (!onPointer) return;
        PointerEvent::Type type = input.kind == Kind::PointerDown ? PointerEvent::Type::Down
                                  : input.kind == Kind::PointerUp ? PointerEvent::Type::Up
                                                                  : PointerEvent::Type::Move;
        PointF p = ToLogical(input.x, input.y);
        onPointer(PointerEvent{type, p.x, p.y, input.pointerId});
        return;
    }
    }
}

// Goes from window coordinates to output pixels, then through the Letterbox. In a window 1024 wide
// with 2048 output pixels the factor is 2, so x = 300 enters the Letterbox as 600. A size of zero
// gives a default point instead of a division by zero.
PointF Window::ToLogical(float windowX, float windowY) const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(sdl_->window.get(), &windowW, &windowH);
    auto [outputW, outputH] = sdl_->OutputSize();
    if (windowW <= 0 || windowH <= 0 || outputW <= 0 || outputH <= 0) return {};
    // High-density displays have more output pixels than window coordinates.
    float toOutputX = static_cast<float>(outputW) / static_cast<float>(windowW);
    float toOutputY = static_cast<float>(outputH) / static_cast<float>(windowH);
    return Letterbox(outputW, outputH).ToLogical({windowX * toOutputX, windowY * toOutputY});
}

void Window::Present(const DrawList& list) {
    // Cleared first, so every early return below reports 0 bytes.
    lastUploadBytes_ = 0;
    auto [w, h] = sdl_->OutputSize();
    if (w <= 0 || h <= 0) return;
    // Taken before the swap, while frame_ is still the last frame drawn.
    const bool resized = frame_.width() != w || frame_.height() != h;
    // hasShown_ keeps the default-constructed shown_ from passing for a frame already drawn.
    if (!resized && hasShown_ && list == shown_) {
        if (exposed_) ShowTexture();
        exposed_ = false;
        return;
    }
    // Swapping keeps the last frame for the comparison and reuses the older buffer without
    // allocating.
    std::swap(previous_, frame_);
    // Tested again because the buffer swapped in may be older than the last resize. The second
    // frame after a resize also gets a new Image here, although resized is false and previous_
    // already has the right size.
    if (frame_.width() != w || frame_.height() != h) frame_ = Image(w, h);
    canvas_.Render(list, frame_);
    shown_ = list;
    hasShown_ = true;
    exposed_ = false;
    // A new texture holds nothing yet: all of the frame goes up.
    const bool newTexture = !sdl_->texture || sdl_->textureWidth != w || sdl_->textureHeight != h;
    if (newTexture && !CreateTexture(w, h)) return;
    // The comparison is made only between frames of equal size. A changed list may still draw
    // identical pixels; the area is then empty and Upload sends nothing.
    Upload(resized || newTexture ? frame_.Bounds() : FrameDiff::ChangedArea(previous_, frame_));
    ShowTexture();
}

bool Window::CreateTexture(int width, int height) {
    // RGBA32 means bytes in the order R, G, B, A on any machine, four to a pixel, as Upload counts
    // them. After a failure the texture is null, so the next changed list tries again.
    sdl_->texture.reset(SDL_CreateTexture(sdl_->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, width, height));
    sdl_->textureWidth = width;
    sdl_->textureHeight = height;
    if (!sdl_->texture) {
        Log::Error(std::string("Window frame texture not created: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Window::Upload(const IntRect& area) {
    if (area.Empty()) return;
    const SDL_Rect rect{area.x0, area.y0, area.Width(), area.Height()};
    // For an area 30 wide and 5 high at (10, 20), first lies 40 bytes into row 20 and 600 bytes
    // are counted. The pitch passed below is the full frame's stride, which takes SDL from one row
    // of the area to the next.
    const std::uint8_t* first = frame_.Row(area.y0) + static_cast<std::size_t>(area.x0) * 4;
    SDL_UpdateTexture(sdl_->texture.get(), &rect, first, static_cast<int>(frame_.Stride()));
    lastUploadBytes_ = static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()) * 4;
}

void Window::ShowTexture() {
    // SDL does not promise to keep the back buffer after a present, so the whole texture is copied
    // each time, however small the upload was.
    SDL_RenderClear(sdl_->renderer.get());
    SDL_RenderCopy(sdl_->renderer.get(), sdl_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(sdl_->renderer.get());
}

} // namespace engine::render
