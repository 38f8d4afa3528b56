/*
 * Takes the app from its command line to an exit code. The launch options are parsed first, and
 * help, version and a bad script end the run before the data folder is used. Links are then
 * offered to an app already running, settings are loaded, and the data folder's lock decides
 * whether this process may go on. Under the lock the services, assets, instance channel, engine
 * and scenes are set up in that order, and one frame is run. After it the run follows a script, a
 * fixed number of frames or the open-ended loop. Much of the order in Run matters, because
 * callbacks hold references to its local variables.
 */
#include "app/AppLauncher.h"

#include "app/MonkeyWatch.h"
#include "app/SceneCatalog.h"

#include "app/AssetDatabase.h"
#include "core/SceneNames.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/automation/LaunchOptions.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/UiAutomationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/platform/InstanceChannel.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Window.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PrivateFolder.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace {

using engine::automation::LaunchOptions;

constexpr int kExitDone = 0;
constexpr int kExitBadArguments = 2;
// The same code as for bad arguments: a caller can tell the two apart only by the message on
// stderr.
constexpr int kExitFolderInUse = 2;
constexpr const char* kSocketFileName = "pellora.sock";
// What a later start without a link sends to the running app; no link looks like it.
constexpr std::string_view kShowYourself = "show-window";

std::filesystem::path SocketFile() {
    // Depends on the current data folder, so a folder given in the options must be set before this
    // is called.
    return engine::Paths::DataFolder() / kSocketFileName;
}

// The desktop's way of opening a link: a start with links and an app already running in the same data
// folder hands them over and ends. False when there is no running app to take them.
bool HandLinksToTheRunningApp(const LaunchOptions& options) {
    using engine::platform::InstanceChannel;
    if (options.deeplinks.empty()) return false;
    // Needed already here, ahead of LoadSettings, because the socket is looked up in the data
    // folder.
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    for (const auto& url : options.deeplinks) {
        const auto sent = InstanceChannel::Send(SocketFile(), url);
        if (sent == InstanceChannel::SendResult::Delivered) continue;
        // Only a failed sending is worth a message; any other result short of delivery lets the
        // start go on quietly.
        if (sent == InstanceChannel::SendResult::Failed)
            std::cerr << "pellora: the running app did not take the link; starting with it\n";
        return false;
    }
    std::cout << "pellora: the link went to the running app\n";
    return true;
}

std::optional<engine::net::NetworkReachability> ReachabilityFromSetting(const std::string& value) {
    using engine::net::NetworkReachability;
    if (value == "none") return NetworkReachability::NotReachable;
    if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (value == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Any other text, the empty one included, names no state, so the override is set without a
    // value.
    return std::nullopt;
}

bool LoadSettings(const LaunchOptions& options) {
    // Set again because the link hand-off returns before doing so when there are no links. It must
    // precede the lock, which is taken on this folder.
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    const auto defaults = engine::Paths::AssetsFolder() / "settings.json";
    if (engine::Settings::Load(defaults, options.settings)) return true;
    std::cerr << "pellora: " << engine::Settings::LastError() << '\n';
    return false;
}

// Another app holds the data folder: a start without a link asks it to show itself and is done; a
// headless or scripted one, or one whose link the app did not take, cannot run beside it.
int StartBesideTheRunningApp(const LaunchOptions& options, bool headless) {
    using engine::platform::InstanceChannel;
    // A plain second start thus ends with 0 once its message is delivered. If the delivery does
    // not succeed, it falls through to the error like the others.
    if (!headless && options.deeplinks.empty() &&
        InstanceChannel::Send(SocketFile(), kShowYourself) == InstanceChannel::SendResult::Delivered) {
        std::cout << "pellora: the running app was asked to show itself\n";
        return kExitDone;
    }
    std::cerr << "another Pellora is using " << engine::Paths::DataFolder().string() << '\n';
    return kExitFolderInUse;
}

// Runs under the data folder's lock: nothing else is writing there.
void ConfigureServices(const LaunchOptions& options) {
    const auto folder = engine::Paths::DataFolder();
    // Opened first, so that whatever the following steps log has a file to go to.
    engine::Log::OpenFile(folder / "pellora.log");
    engine::PrivateFolder::Tighten(folder);
    // Done before the stores are opened, and only under the lock, where an unfinished write cannot
    // belong to another running instance.
    engine::AtomicFile::RemoveInterruptedWrites(folder);
    engine::StoredPreferences::Open(engine::StoredPreferences::DefaultPath());
    engine::notify::NotificationCenter::Open(engine::notify::NotificationCenter::DefaultPath());
    if (options.seed) engine::Random::Seed(*options.seed);

    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    // The launch option wins over the saved setting, and the system language is asked only when
    // both are empty: no option and a setting of "de" selects from "de".
    auto lang = options.lang.empty() ? engine::Settings::GetString("language") : options.lang;
    engine::Localization::SelectLocaleFrom(lang.empty() ? engine::Localization::SystemLanguage() : lang);

    // The offline option beats the setting, whatever that says.
    if (options.offline)
        engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    else
        engine::net::Reachability::SetOverride(
            ReachabilityFromSetting(engine::Settings::GetString("network.reachability")));
}

// Read and checked before anything starts, so a bad script changes nothing in the data folder.
std::optional<std::vector<engine::automation::ScriptCommand>> LoadScript(const std::string& file) {
    auto text = engine::AtomicFile::ReadText(file);
    if (!text) {
        std::cerr << "pellora: cannot read script " << file << '\n';
        return std::nullopt;
    }
    auto parsed = engine::automation::ScriptParser::Parse(*text);
    // The parser reports failure through the error text; an empty one means that the commands can
    // be used.
    if (!parsed.error.empty()) {
        std::cerr << "pellora: " << file << ": " << parsed.error << '\n';
        return std::nullopt;
    }
    // The move is written out because returning a member of a local variable would otherwise copy
    // the whole list.
    return std::move(parsed.commands);
}

int RunScript(engine::Engine& engine, const std::string& file,
              const std::vector<engine::automation::ScriptCommand>& commands, bool checkReadable) {
    // Declared ahead of the driver, as is the watch below, so both are destroyed after the driver
    // and the hooks it owns.
    engine::automation::FrameComposer composer;
    auto hooks = engine::automation::UiAutomationHooks::Make(composer, checkReadable);
    MonkeyWatch watch;
    // Has to happen before the hooks are moved into the driver.
    watch.Attach(hooks);
    engine::automation::ScriptDriver driver(engine, std::move(hooks));
    auto outcome = driver.Run(commands);
    if (outcome.exitCode != 0) {
        engine::Log::Error(outcome.message);
        std::cerr << "pellora: " << file << ": " << outcome.message << '\n';
    }
    return outcome.exitCode;
}

void RoutePointer(const engine::render::PointerEvent& event) {
    using Type = engine::render::PointerEvent::Type;
    switch (event.type) {
    case Type::Down:
        engine::ui::EventSystem::PointerDown(event.x, event.y);
        break;
    case Type::Move:
        engine::ui::EventSystem::PointerMove(event.x, event.y);
        break;
    case Type::Up:
        engine::ui::EventSystem::PointerUp(event.x, event.y);
        break;
    }
}

// A window when a display is there; without one the app runs on headless until it quits. raise is how
// a later start brings the window to the front while it is open.
int RunWindowed(engine::Engine& engine, std::function<void()>& raise) {
    // Declared before the window, whose draw callback refers to it, so it is destroyed after the
    // window.
    engine::automation::FrameComposer composer;
    auto window = engine::render::Window::Open({});
    if (window) {
        // Refers to the local window, so it is valid only until this function returns.
        raise = [&window] { window->Raise(); };
        window->onPointer = RoutePointer;
        window->AttachTo(engine,
                         [&composer]() -> const engine::render::DrawList& { return composer.Compose(); });
        // Sound is opened only along with a window; if it cannot be opened, the app runs on
        // without setting a backend.
        if (auto audio = engine::SdlAudioBackend::Open()) engine::Audio::SetBackend(std::move(audio));
    } else {
        engine::Log::Warning("no display: running headless");
    }
    const int exitCode = engine.Run();
    // The caller's instance channel outlives the window and its handler still refers to raise, so
    // the reference to the window must be dropped here.
    raise = nullptr;
    return exitCode;
}

// Ties the holding of both stores' writes to a scope, so a start that ends early releases them
// too. It cannot be copied, because a copy's destructor would release them a second time.
struct HeldStartUpWrites {
    HeldStartUpWrites() {
        engine::StoredPreferences::HoldWrites();
        engine::notify::NotificationCenter::HoldWrites();
    }
    ~HeldStartUpWrites() {
        engine::notify::NotificationCenter::ReleaseWrites();
        engine::StoredPreferences::ReleaseWrites();
    }
    HeldStartUpWrites(const HeldStartUpWrites&) = delete;
    HeldStartUpWrites& operator=(const HeldStartUpWrites&) = delete;
};

void ShowYourself(const std::function<void()>& raise) {
    engine::Log::Info("another start asked this app to show itself");
    // Empty while no window is open, for example in a scripted run or without a display; the
    // request is then only logged.
    if (raise) raise();
}

} // namespace

int AppLauncher::Run(const std::vector<std::string>& args) {
    auto parsed = engine::automation::LaunchOptionsParser::Parse(args);
    const auto& options = parsed.options;
    if (!parsed.error.empty()) {
        std::cerr << "pellora: " << parsed.error << '\n'
                  << engine::automation::LaunchOptionsParser::Usage("pellora");
        return kExitBadArguments;
    }
    if (options.help) {
        std::cout << engine::automation::LaunchOptionsParser::Usage("pellora");
        return kExitDone;
    }
    if (options.version) {
        std::cout << "pellora " << PELLORA_VERSION << '\n';
        return kExitDone;
    }
    std::vector<engine::automation::ScriptCommand> script;
    // The commands are kept until the engine is ready, since the script itself runs only after the
    // first frame.
    if (!options.script.empty()) {
        auto commands = LoadScript(options.script);
        if (!commands) return kExitBadArguments;
        script = std::move(*commands);
    }
    // Comes before the lock, which the running app holds: a start that only delivers links needs
    // no folder of its own.
    if (HandLinksToTheRunningApp(options)) return kExitDone;
    if (!LoadSettings(options)) return kExitBadArguments;
    // A script or a frame count implies headless even when it was not asked for, and with it the
    // virtual clock below.
    const bool headless = options.headless || !options.script.empty() || options.frames.has_value();
    // Declared before everything that uses the folder, so it is released last, after any held
    // writes have gone out on an early return.
    const auto folderLock = engine::DataFolderLock::Take(engine::Paths::DataFolder());
    // Tested ahead of the missing lock, to tell a folder in use by another app from one that
    // cannot be used at all.
    if (folderLock.heldElsewhere) return StartBesideTheRunningApp(options, headless);
    if (!folderLock.lock) {
        std::cerr << "pellora: cannot use the data folder " << engine::Paths::DataFolder().string() << '\n';
        return kExitBadArguments;
    }
    // What the start-up writes before and in the first frame goes out in that frame's batch.
    std::optional<HeldStartUpWrites> startUpWrites;
    // Must be in force before ConfigureServices, which opens both stores.
    startUpWrites.emplace();
    ConfigureServices(options);

    // Loaded before the engine so that it outlives every scene that points into it.
    auto assets = AssetDatabase::LoadAtStartup();
    // Links handed over by later starts arrive like the system's: through the native bridge.
    std::function<void()> raiseWindow;
    // The handler refers to raiseWindow, which is declared first and so outlives the channel. The
    // reference is read when a message arrives, so it finds the function that RunWindowed puts
    // there later.
    auto channel = engine::platform::InstanceChannel::Listen(SocketFile(), [&raiseWindow](std::string text) {
        if (text == kShowYourself)
            ShowYourself(raiseWindow);
        else
            engine::platform::NativeBridge::DeliverDeepLink(std::move(text));
    });
    engine::Engine engine({headless ? engine::ClockMode::Virtual : engine::ClockMode::Real});
    engine::platform::PlatformHooks::Install(engine);
    // The channel may be missing, and then the app runs without hearing later starts. The hook
    // refers to the local channel, which outlives the engine because it was declared earlier.
    if (channel) engine.AddFrameHook(engine::FramePhase::Input, [&channel] { channel->Poll(); });

    SceneCatalog::RegisterAll(*assets);
    const std::string start = options.scene.empty() ? SceneNames::kRoot : options.scene;
    // Can be checked only after the registration above. Leaving here still releases the held
    // writes through the destructor.
    if (!engine::SceneRegistry::IsRegistered(start)) {
        std::cerr << "pellora: no scene named " << start << '\n';
        return kExitBadArguments;
    }
    engine::Log::Info("Pellora " PELLORA_VERSION " starting at scene " + start + " with the assets in " +
                      engine::Paths::AssetsFolder().string());
    engine::SceneManager::LoadScene(start);
    engine.RunFrame();
    // Ends the holding right after the first frame instead of at the end of Run, which may be
    // hours away.
    startUpWrites.reset();
    for (const auto& url : options.deeplinks)
        engine::platform::NativeBridge::DeliverDeepLink(url);

    // A script takes precedence: a frame count given along with it is not used.
    if (!options.script.empty()) return RunScript(engine, options.script, script, options.checkReadable);
    if (options.frames) {
        // These come on top of the frame already run above.
        engine.RunFrames(*options.frames);
        // A quit requested by the app decides the exit code; simply reaching the last frame counts
        // as success.
        return engine.quitRequested() ? engine.exitCode() : kExitDone;
    }
    return RunWindowed(engine, raiseWindow);
}
