/*
 * Turns the JSON files of the asset folder into one AssetDatabase whose records point at each
 * other. Each loading step reads a file into a plain struct of names, then looks those names up
 * among the assets loaded before it and stores the resulting pointers, which is why the steps
 * depend on their order. A bad file, entry or name is logged and clears the database's clean_
 * flag, and loading goes on with what is left, so one run reports many errors at once. Load
 * returns the filled database either way; LoadAtStartup then compares its content with the game
 * ids and endpoint ids that the code expects.
 */
#include "app/AssetDatabase.h"

#include "core/AssetFileReader.h"
#include "games/GameScenes.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using engine::json::Json;
namespace fs = std::filesystem;

// The file forms of the assets; references to other assets are names.

struct LocalizedFile {
    std::string table;
    std::string entry;
    // The visitor receives each JSON key with a reference to its member, so the strings are the
    // file format: renaming a member is free, but changing a string means changing the asset files
    // too.
    template <class V> void Fields(V& v) {
        v("table", table);
        v("entry", entry);
    }
    [[nodiscard]] engine::LocalizedString ToLocalized() const { return {table, entry}; }
};

// An absent text becomes an empty LocalizedString, so a file may leave out a title or button
// without this being an error.
engine::LocalizedString ToLocalized(const std::optional<LocalizedFile>& file) {
    return file ? file->ToLocalized() : engine::LocalizedString{};
}

// The initial values are what a member keeps when the reader does not set it. MaximumScore starts
// at 0, which ValuesAreSound rejects, so each game has to state its own. The odd spellings, such
// as defaulDifficulty, are also the keys in the files.
struct GameDataFile {
    std::string trainingType, guideSceneName, commentSceneName, TrainingAbilityType;
    int answer_score = 0, scoreGap = 0, Good = 500, Excellent = 1050, Superb = 2100;
    bool enableChangeDifficulty = false;
    int maxDifficulty = 10, minDifficulty = 1, defaulDifficulty = 1;
    bool enableChangeTime = true;
    int maxTime = 10, minTime = 1, defaulTime = 1;
    float GamePromptTime = 0.0f;
    int MaximumScore = 0;
    std::string BGM, AudioMixerGroup;

    template <class V> void Fields(V& v) {
        v("trainingType", trainingType);
        v("guideSceneName", guideSceneName);
        v("commentSceneName", commentSceneName);
        v("TrainingAbilityType", TrainingAbilityType);
        v("answer_score", answer_score);
        v("scoreGap", scoreGap);
        v("Good", Good);
        v("Excellent", Excellent);
        v("Superb", Superb);
        v("enableChangeDifficulty", enableChangeDifficulty);
        v("maxDifficulty", maxDifficulty);
        v("minDifficulty", minDifficulty);
        v("defaulDifficulty", defaulDifficulty);
        v("enableChangeTime", enableChangeTime);
        v("maxTime", maxTime);
        v("minTime", minTime);
        v("defaulTime", defaulTime);
        v("GamePromptTime", GamePromptTime);
        v("MaximumScore", MaximumScore);
        v("BGM", BGM);
        v("AudioMixerGroup", AudioMixerGroup);
    }
};

struct GameListElementFile {
    std::string Tag;
    LocalizedFile DefaultName;
    std::string GameCover, BGM, GameData, Scene;
    bool IsActive = true;
    template <class V> void Fields(V& v) {
        v("Tag", Tag);
        v("DefaultName", DefaultName);
        v("GameCover", GameCover);
        v("BGM", BGM);
        v("GameData", GameData);
        v("Scene", Scene);
        v("IsActive", IsActive);
    }
};

// The elements stay raw Json and are read one at a time by LoadGameList. A broken element is then
// reported with its own index and skipped, while its neighbours still load. The other container
// structs here work the same way.
struct GameListFile {
    std::string name, audioMixerGroup;
    std::vector<Json> GameElements;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("audioMixerGroup", audioMixerGroup);
        v("GameElements", GameElements);
    }
};

struct GameListGroupFile {
    std::string name;
    std::vector<std::string> lists;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("lists", lists);
    }
};

struct GameListsFile {
    std::vector<Json> lists;
    std::vector<Json> groups;
    template <class V> void Fields(V& v) {
        v("lists", lists);
        v("groups", groups);
    }
};

struct EndpointsFile {
    std::vector<Json> elements;
    template <class V> void Fields(V& v) { v("elements", elements); }
};

struct EndpointFile {
    std::string Description, ID, URI;
    template <class V> void Fields(V& v) {
        v("Description", Description);
        v("ID", ID);
        v("URI", URI);
    }
};

struct TipFile {
    std::string name, sceneReference;
    std::optional<LocalizedFile> localizedStringTitle, localizedStringMessage;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("sceneReference", sceneReference);
        v("localizedStringTitle", localizedStringTitle);
        v("localizedStringMessage", localizedStringMessage);
    }
};

// The four texts are optional, so a dialog without a confirm button, for example, simply omits
// that key.
struct DialogSceneFile {
    std::string name;
    bool dontShowToggle = false;
    std::optional<LocalizedFile> title, message, closeButton, confirmButton;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("dontShowToggle", dontShowToggle);
        v("title", title);
        v("message", message);
        v("closeButton", closeButton);
        v("confirmButton", confirmButton);
    }
};

struct DialogsFile {
    std::vector<Json> tips;
    std::vector<Json> scenes;
    template <class V> void Fields(V& v) {
        v("tips", tips);
        v("scenes", scenes);
    }
};

struct SoundElementFile {
    std::string Description, ID, AudioClip;
    template <class V> void Fields(V& v) {
        v("Description", Description);
        v("ID", ID);
        v("AudioClip", AudioClip);
    }
};

struct SoundTableFile {
    std::string audioMixerGroup, defaultAudioClip;
    std::vector<Json> audioConfigureElements;
    template <class V> void Fields(V& v) {
        v("audioMixerGroup", audioMixerGroup);
        v("defaultAudioClip", defaultAudioClip);
        v("audioConfigureElements", audioConfigureElements);
    }
};

struct MusicPlayerFile {
    float duration = 1.0f;
    template <class V> void Fields(V& v) { v("duration", duration); }
};

// The three parts stay raw because they are handled apart: a failure in the clips does not stop
// the sound table from being read, and a null musicPlayer can be told from one that is present.
struct SoundsFile {
    Json clips;
    Json soundTable;
    Json musicPlayer;
    template <class V> void Fields(V& v) {
        v("clips", clips);
        v("soundTable", soundTable);
        v("musicPlayer", musicPlayer);
    }
};

struct MixerGroupFile {
    std::string name, parent, volumeParameter;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("parent", parent);
        v("volumeParameter", volumeParameter);
    }
};

struct MixerFile {
    std::string name, masterVolumeParameter;
    std::vector<Json> groups;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("masterVolumeParameter", masterVolumeParameter);
        v("groups", groups);
    }
};

struct NetworkSourceRequesterFile {
    std::string networkProcessingScene;
    double _timeout = Common::NetworkSourceRequesterScriptableObject::kDefaultTimeoutSeconds;
    template <class V> void Fields(V& v) {
        v("networkProcessingScene", networkProcessingScene);
        v("_timeout", _timeout);
    }
};

// The match is exact and case-sensitive: "Memory" gives a value, while "memory" or an empty name
// gives nullopt, which the caller has to report. A new ability must be added to this map before a
// settings file can name it.
std::optional<SystemUtility::TrainingAbilityType> AbilityFromName(std::string_view name) {
    using Ability = SystemUtility::TrainingAbilityType;
    // Built once, on the first call. The string_view keys are fine here because they refer to
    // string literals, which live as long as the program.
    static const std::map<std::string_view, Ability> abilities = {
        {"Reaction", Ability::Reaction},
        {"Concentration", Ability::Concentration},
        {"Coordination", Ability::Coordination},
        {"Memory", Ability::Memory},
        {"Logic", Ability::Logic},
        {"Cognition", Ability::Cognition},
    };
    auto found = abilities.find(name);
    if (found == abilities.end()) return std::nullopt;
    return found->second;
}

// Looks only at the folder itself, not at subfolders, and compares the extension exactly, so
// "a.JSON" is passed over.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an end iterator instead of an
    // exception; the loop body is then skipped and the list comes back empty.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) engine::Log::Error("asset folder " + folder.string() + " cannot be read: " + error.message());
    // Directory order is unspecified, so sorting keeps the order of the loaded games and of the
    // logged errors the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Names one array entry for the log, counting from zero: "dialogs.json tips" with index 2 gives
// "dialogs.json tips[2]".
std::string Item(const std::string& origin, std::size_t index) {
    return origin + "[" + std::to_string(index) + "]";
}

} // namespace

// Reads the files in dependency order: sounds and mixer, game settings, game lists, endpoints, dialogs.
class AssetDatabase::Loader {
public:
    // The database is held by reference and must outlive the loader; the base URL is copied, so
    // the caller's view need not.
    Loader(AssetDatabase& db, fs::path folder, std::string_view baseUrl)
        : db_(db), folder_(std::move(folder)), baseUrl_(baseUrl) {}

    // The mixer comes first because LoadSounds and the game steps look up groups in it, and the
    // clips must exist before a game or list names its BGM. Game lists point at settings assets,
    // and LoadNetworkSourceRequester writes into the games already loaded, so both must follow
    // LoadGameData.
    void Run() {
        LoadMixer();
        LoadSounds();
        LoadGameData();
        LoadGameLists();
        LoadEndpoints();
        LoadDialogs();
        LoadNetworkSourceRequester();
        LoadQuestionnaire();
    }

private:
    // Only lowers the flag; nothing in the loader raises it again, so calling it twice for one
    // problem does no harm. It returns void, which lets a step leave with "return Fail()".
    void Fail() { db_.clean_ = false; }

    void Check(bool ok) {
        if (!ok) Fail();
    }

    // The path is relative to the asset folder. On failure the load is already marked here, but
    // callers must still test the result before dereferencing it.
    std::optional<Json> Read(const fs::path& relative) {
        auto object = AssetFileReader::ReadObject(folder_ / relative);
        if (!object) Fail();
        return object;
    }

    // An empty name means "no clip" and is accepted quietly; a name that is not found is an error.
    // Both return null, so a caller cannot tell them apart from the result alone. Works only once
    // LoadSounds has filled clips_.
    const engine::AudioClip* Clip(const std::string& name, const std::string& origin) {
        if (name.empty()) return nullptr;
        if (const auto* clip = db_.clips_.Find(name)) return clip;
        engine::Log::Error(origin + ": no clip named \"" + name + "\"");
        Fail();
        return nullptr;
    }

    // Follows the same rule as Clip for empty and unknown names. If LoadMixer failed there is no
    // mixer, and each group name that is not empty is then reported as missing.
    engine::AudioMixerGroup* Group(const std::string& name, const std::string& origin) {
        if (name.empty()) return nullptr;
        if (auto* group = db_.mixer_ ? db_.mixer_->FindGroup(name) : nullptr) return group;
        engine::Log::Error(origin + ": no mixer group named \"" + name + "\"");
        Fail();
        return nullptr;
    }

    void LoadQuestionnaire() {
        db_.ad8Questions_ = AD8QuestionsConfigureScriptableObject::Load(
            folder_ / AD8QuestionsConfigureScriptableObject::kFileName);
        if (!db_.ad8Questions_) Fail();
    }

    // Fills the requester object that the database already holds instead of creating one, then
    // hands its address to the games.
    void LoadNetworkSourceRequester() {
        const std::string origin = "network-source-requester.json";
        auto object = Read(origin);
        NetworkSourceRequesterFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin, true)) return Fail();
        auto& requester = *db_.networkSourceRequester_;
        requester.networkProcessingScene.ScenePath = file.networkProcessingScene;
        // A zero or negative timeout is refused: the requester keeps the value it had, and the
        // load is marked as not clean.
        if (file._timeout > 0)
            requester._timeout = file._timeout;
        else
            Fail();
        // All games share this one requester, so a change to it is seen by each of them. The early
        // return above skips this loop when the file cannot be read.
        for (auto& game : db_.gameData_)
            game->networkSourceRequester = &requester;
    }

    // Builds the whole mixer locally and hands it over at the end, so db_.mixer_ stays untouched
    // if the file itself cannot be read.
    void LoadMixer() {
        const std::string origin = "audio/mixer.json";
        auto object = Read(origin);
        MixerFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin)) return Fail();
        auto mixer = std::make_unique<engine::AudioMixer>(file.name.empty() ? "Main" : file.name);
        if (!file.masterVolumeParameter.empty())
            mixer->ExposeParameter(file.masterVolumeParameter, mixer->master());
        for (std::size_t i = 0; i < file.groups.size(); ++i) {
            MixerGroupFile group;
            // A group without a name could not be found by Group later, so it is treated like an
            // unreadable one: skipped, with the rest still added.
            if (!AssetFileReader::ReadRecord(file.groups[i], group, Item(origin + " groups", i)) ||
                group.name.empty()) {
                Fail();
                continue;
            }
            // FindGroup sees just the groups added so far, so a parent has to stand before its
            // children in the file.
            auto& added = mixer->AddGroup(group.name, mixer->FindGroup(group.parent));
            // A refused parameter name does not undo the group: it stays in the mixer and can
            // still be used by name, only without that volume parameter.
            if (!group.volumeParameter.empty() && !mixer->ExposeParameter(group.volumeParameter, added)) {
                engine::Log::Error(origin + ": parameter " + group.volumeParameter + " is exposed twice");
                Fail();
            }
        }
        // Ownership moves to engine::Audio here. The database keeps a plain pointer for its
        // lookups and must not delete it.
        db_.mixer_ = &engine::Audio::AddMixer(std::move(mixer));
    }

    // Loads the clips, then the table that maps sound IDs to them, then the music player settings.
    // An unreadable file or sound table ends the step at that point.
    void LoadSounds() {
        const std::string origin = "audio/sounds.json";
        auto object = Read(origin);
        SoundsFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin)) return Fail();
        // Must run before the first Clip call below. The whole object is passed along with the
        // folder of sounds.json, so for an asset folder "assets" the clip loader is given
        // "assets/audio". A failure is noted, but the table is still read.
        Check(db_.clips_.LoadJson(*object, (folder_ / origin).parent_path(), origin));
        SoundTableFile table;
        if (!AssetFileReader::ReadRecord(file.soundTable, table, origin + " soundTable")) return Fail();
        auto& configure = *db_.audioConfigure_;
        configure._audioMixerGroup = Group(table.audioMixerGroup, origin + " soundTable");
        configure._DefaultAudioClip = Clip(table.defaultAudioClip, origin + " soundTable");
        for (std::size_t i = 0; i < table.audioConfigureElements.size(); ++i) {
            SoundElementFile element;
            const auto where = Item(origin + " audioConfigureElements", i);
            if (!AssetFileReader::ReadRecord(table.audioConfigureElements[i], element, where)) {
                Fail();
                continue;
            }
            // An entry whose clip is unknown is still added, with a null clip, so its ID stays in
            // the table and users of the table must expect null.
            configure.audioConfigureElements.push_back(
                {element.Description, element.ID, Clip(element.AudioClip, where)});
        }
        MusicPlayerFile player;
        // Without this block musicFadeDuration_ keeps the value it already had. With it, the
        // duration is copied even if the read reports an error; 1 second is the starting value.
        if (!file.musicPlayer.is_null()) {
            Check(AssetFileReader::ReadRecord(file.musicPlayer, player, origin + " musicPlayer"));
            db_.musicFadeDuration_ = player.duration;
        }
    }

    // Makes one settings asset per JSON file in "games". A file that cannot be read is skipped;
    // one that reads but holds doubtful values is still kept, with the load marked.
    void LoadGameData() {
        for (const auto& path : JsonFilesIn(folder_ / "games")) {
            const std::string origin = "games/" + path.filename().string();
            auto object = Read(fs::path("games") / path.filename());
            GameDataFile file;
            // Has to come before ReadRecord, because it removes a key that GameDataFile does not
            // list. It also accepts an empty object, so the read result can be tested once, below.
            const auto designValues = TakeDesignValues(object, origin);
            if (!object || !AssetFileReader::ReadRecord(*object, file, origin, true)) {
                Fail();
                continue;
            }
            db_.gameData_.push_back(MakeGameData(file, origin));
            db_.gameData_.back()->designValues = designValues;
        }
    }

    // The optional "designValues" object, taken out of the game's record: numbers by name, with the
    // designer's "#" notes beside them.
    std::map<std::string, double, std::less<>> TakeDesignValues(std::optional<Json>& object,
                                                                const std::string& origin) {
        // The transparent comparison std::less<> allows lookups by string_view without building a
        // std::string. For {"speed": 2, "#speed": "note", "gap": "x"} the result holds just speed
        // = 2.0, and gap is logged as an error.
        std::map<std::string, double, std::less<>> values;
        // A game without design values is normal and gives an empty map with no error.
        if (!object || !object->is_object() || !object->contains("designValues")) return values;
        // This is a copy on purpose: the erase on the next line destroys the original, and a
        // reference to it would dangle.
        const Json block = (*object)["designValues"];
        object->erase("designValues");
        if (!block.is_object()) {
            engine::Log::Error(origin + ": designValues must be an object");
            Fail();
            return values;
        }
        for (const auto& [name, value] : block.items()) {
            // The note test comes before the number test, so a note may hold a value of whatever
            // type, and even a numeric one is left out.
            if (name.starts_with('#')) continue;
            if (!value.is_number()) {
                engine::Log::Error(origin + ": design value \"" + name + "\" must be a number");
                Fail();
                continue;
            }
            values[name] = value.get<double>();
        }
        return values;
    }

    // Copies the file's values into a new asset and replaces names by pointers. It returns an
    // asset even when a name or value is wrong, so a game list can still refer to it; the problem
    // shows up in the log and in clean_. A new setting has to be added here as well as in
    // GameDataFile.
    std::unique_ptr<GameDataScriptableObject> MakeGameData(const GameDataFile& file,
                                                           const std::string& origin) {
        auto asset = std::make_unique<GameDataScriptableObject>();
        asset->playerConfigure = db_.playerConfigure_.get();
        asset->trainingType = file.trainingType;
        asset->guideSceneName = file.guideSceneName;
        asset->commentSceneName = file.commentSceneName;
        // For an unknown ability the asset keeps the value it was constructed with.
        if (auto ability = AbilityFromName(file.TrainingAbilityType)) {
            asset->TrainingAbilityType = *ability;
        } else {
            engine::Log::Error(origin + ": unknown ability \"" + file.TrainingAbilityType + "\"");
            Fail();
        }
        asset->answer_score = file.answer_score;
        asset->scoreGap = file.scoreGap;
        asset->Good = file.Good;
        asset->Excellent = file.Excellent;
        asset->Superb = file.Superb;
        asset->enableChangeDifficulty = file.enableChangeDifficulty;
        asset->maxDifficulty = file.maxDifficulty;
        asset->minDifficulty = file.minDifficulty;
        asset->defaulDifficulty = file.defaulDifficulty;
        asset->enableChangeTime = file.enableChangeTime;
        asset->maxTime = file.maxTime;
        asset->minTime = file.minTime;
        asset->defaulTime = file.defaulTime;
        asset->SetGamePromptTime(file.GamePromptTime);
        asset->SetMaximumScore(file.MaximumScore);
        asset->BGM = Clip(file.BGM, origin);
        asset->AudioMixerGroup = Group(file.AudioMixerGroup, origin);
        // The current levels start at the defaults, so these two lines must stay after the
        // defaults have been copied.
        asset->timeLevel = asset->defaulTime;
        asset->difficultyLevel = asset->defaulDifficulty;
        // Runs last because it reads the finished asset, including what the setters stored.
        Check(ValuesAreSound(*asset, origin));
        return asset;
    }

    // Tests every rule instead of stopping at the first broken one, so a designer sees all
    // problems of a file together. It changes nothing in the asset; the caller decides what a
    // false result means.
    static bool ValuesAreSound(const GameDataScriptableObject& asset, const std::string& origin) {
        bool sound = true;
        auto expect = [&](bool holds, const std::string& problem) {
            if (holds) return;
            engine::Log::Error(origin + ": " + problem);
            sound = false;
        };
        expect(asset.MaximumScore() > 0, "MaximumScore must be above 0");
        // Both ends are included: with 1..10 a default of 10 passes and 12 is reported. A minimum
        // above the maximum fails for whatever default is given.
        expect(asset.minDifficulty <= asset.defaulDifficulty && asset.defaulDifficulty <= asset.maxDifficulty,
               "defaulDifficulty must lie in minDifficulty..maxDifficulty");
        expect(asset.minTime <= asset.defaulTime && asset.defaulTime <= asset.maxTime,
               "defaulTime must lie in minTime..maxTime");
        // Together with the rule above, this also keeps the default and the maximum at 1 or more.
        expect(asset.minTime >= 1, "minTime must be at least 1 minute");
        // Equal thresholds pass, since only a falling step is refused: 500, 1050, 2100 is fine,
        // and so is 500, 500, 2100, but 1050, 500, 2100 is not.
        expect(asset.Good <= asset.Excellent && asset.Excellent <= asset.Superb,
               "the thresholds must rise: Good <= Excellent <= Superb");
        expect(asset.GamePromptTime() >= 0.0f, "GamePromptTime must not be negative");
        return sound;
    }

    // All lists are loaded before the first group, because a group finds its members by name among
    // the lists already in the database.
    void LoadGameLists() {
        const std::string origin = "game-lists.json";
        auto object = Read(origin);
        GameListsFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin)) return Fail();
        for (std::size_t i = 0; i < file.lists.size(); ++i)
            LoadGameList(file.lists[i], Item(origin + " lists", i));
        for (std::size_t i = 0; i < file.groups.size(); ++i)
            LoadGameListGroup(file.groups[i], Item(origin + " groups", i));
    }

    void LoadGameList(const Json& json, const std::string& origin) {
        GameListFile file;
        if (!AssetFileReader::ReadRecord(json, file, origin)) return Fail();
        auto list = std::make_unique<GameListConfigureScriptableObject>();
        list->name = file.name;
        list->_audioMixerGroup = Group(file.audioMixerGroup, origin);
        for (std::size_t i = 0; i < file.GameElements.size(); ++i) {
            GameListElementFile element;
            const auto where = Item(origin + " GameElements", i);
            if (!AssetFileReader::ReadRecord(file.GameElements[i], element, where)) {
                Fail();
                continue;
            }
            auto* gameData = db_.FindGameData(element.GameData);
            // The element is listed even without its settings, with a null pointer. CheckStartup
            // reports this again by tag for a known game, and code that walks the list has to
            // allow for null.
            if (!gameData) {
                engine::Log::Error(where + ": no game settings asset \"" + element.GameData + "\"");
                Fail();
            }
            // The values are matched to the element's members by position, so their order must
            // follow the declaration of that type.
            list->GameElements.push_back({element.Tag, element.DefaultName.ToLocalized(), element.GameCover,
                                          Clip(element.BGM, where), gameData, SceneReference{element.Scene},
                                          element.IsActive});
        }
        db_.gameLists_.push_back(std::move(list));
    }

    // Collects pointers to lists owned by the database, in the order the file names them. An
    // unknown name is logged and left out, and the group is stored with the lists that were found.
    void LoadGameListGroup(const Json& json, const std::string& origin) {
        GameListGroupFile file;
        if (!AssetFileReader::ReadRecord(json, file, origin)) return Fail();
        auto group = std::make_unique<GameListConfigureGroupScriptableObject>();
        group->name = file.name;
        for (const auto& name : file.lists) {
            if (auto* list = db_.FindGameList(name)) {
                group->_GameListConfigures.push_back(list);
            } else {
                engine::Log::Error(origin + ": no game list named \"" + name + "\"");
                Fail();
            }
        }
        db_.gameListGroups_.push_back(std::move(group));
    }

    void LoadEndpoints() {
        const std::string origin = "endpoints.json";
        auto object = Read(origin);
        EndpointsFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin)) return Fail();
        for (std::size_t i = 0; i < file.elements.size(); ++i) {
            EndpointFile element;
            if (!AssetFileReader::ReadRecord(file.elements[i], element, Item(origin + " elements", i))) {
                Fail();
                continue;
            }
            // The URI is resolved against the base URL now, so the stored entry belongs to the
            // backend given to Load; using another backend means loading again.
            db_.uriList_->elements.push_back(
                {element.Description, element.ID, URIListScriptableObject::Resolve(baseUrl_, element.URI)});
        }
    }

    void LoadDialogs() {
        const std::string origin = "dialogs.json";
        auto object = Read(origin);
        DialogsFile file;
        if (!object || !AssetFileReader::ReadRecord(*object, file, origin)) return Fail();
        // Scenes go before tips because LoadTip checks its scene against dialogScenes_; in the
        // reverse order each tip would be reported as undesigned.
        for (std::size_t i = 0; i < file.scenes.size(); ++i) {
            DialogSceneFile scene;
            if (!AssetFileReader::ReadRecord(file.scenes[i], scene, Item(origin + " scenes", i))) {
                Fail();
                continue;
            }
            db_.dialogScenes_.push_back({scene.name, scene.dontShowToggle, ToLocalized(scene.title),
                                         ToLocalized(scene.message), ToLocalized(scene.closeButton),
                                         ToLocalized(scene.confirmButton)});
        }
        for (std::size_t i = 0; i < file.tips.size(); ++i)
            LoadTip(file.tips[i], Item(origin + " tips", i));
    }

    // Stores the tip even if its dialog scene has no design; the missing scene only marks the load
    // and is logged.
    void LoadTip(const Json& json, const std::string& origin) {
        TipFile file;
        if (!AssetFileReader::ReadRecord(json, file, origin)) return Fail();
        auto tip = std::make_unique<TipConfigureScriptableObject>();
        tip->name = file.name;
        tip->sceneReference = SceneReference{file.sceneReference};
        tip->localizedStringTitle = ToLocalized(file.localizedStringTitle);
        tip->localizedStringMessage = ToLocalized(file.localizedStringMessage);
        // The comparison uses the scene name derived from the reference, not the text in the file,
        // and it must equal the design's name exactly.
        const auto scene = tip->sceneReference.SceneName();
        const bool designed = std::any_of(db_.dialogScenes_.begin(), db_.dialogScenes_.end(),
                                          [&](const DialogSceneDesign& d) { return d.name == scene; });
        if (!designed) {
            engine::Log::Error(origin + ": dialog scene \"" + scene + "\" is not designed in dialogs.json");
            Fail();
        }
        db_.tips_.push_back(std::move(tip));
    }

    AssetDatabase& db_;
    fs::path folder_;
    std::string baseUrl_;
};

// Does not signal trouble through its result: the pointer is set even if files were missing or
// wrong, and the summary line below follows the detailed errors in the log.
std::unique_ptr<AssetDatabase> AssetDatabase::Load(const fs::path& assetsFolder,
                                                   std::string_view backendBaseUrl) {
    auto db = std::make_unique<AssetDatabase>();
    Loader(*db, assetsFolder, backendBaseUrl).Run();
    if (!db->clean_)
        engine::Log::Error("assets in " + assetsFolder.string() + " were not all read; see the errors above");
    return db;
}

// Takes the folder and backend address from the engine's paths and settings. The list from
// CheckStartup can be dropped because each problem has already been logged there, and the database
// is returned regardless.
std::unique_ptr<AssetDatabase> AssetDatabase::LoadAtStartup() {
    auto db = Load(engine::Paths::AssetsFolder(), engine::Settings::GetString("backend.baseUrl"));
    (void)db->CheckStartup();
    return db;
}

// Compares the loaded assets as a whole with the ids known to the code, which the loader cannot do
// while reading single files. It changes nothing, and an empty result means that no mismatch was
// found.
std::vector<std::string> AssetDatabase::CheckStartup() const {
    std::vector<std::string> problems;
    auto report = [&](std::string problem) {
        // Logging must come before the move, which leaves the string without its text.
        engine::Log::Error(problem);
        problems.push_back(std::move(problem));
    };
    const auto tags = GameIds();

    for (const auto& tag : tags) {
        // Counting catches both directions: 0 means the game has no settings asset, 2 means two
        // files claim the same tag.
        const auto count = std::count_if(gameData_.begin(), gameData_.end(),
                                         [&](const auto& asset) { return asset->trainingType == tag; });
        if (count != 1)
            report("game " + tag + " has " + std::to_string(count) +
                   " settings assets instead of exactly one");
    }
    // The reverse check: the loop above starts from the known ids and so would miss an asset whose
    // tag belongs to no game.
    for (const auto& asset : gameData_) {
        if (std::find(tags.begin(), tags.end(), asset->trainingType) == tags.end())
            report("a settings asset has the unknown tag \"" + asset->trainingType + "\"");
        // The guide scene name is fixed by the tag: a game tagged "abc" must name "abc_guide".
        if (asset->guideSceneName != asset->trainingType + "_guide")
            report("game " + asset->trainingType + " has the guide scene \"" + asset->guideSceneName +
                   "\" instead of \"" + asset->trainingType + "_guide\"");
    }
    for (const auto& tag : tags) {
        // The count runs over every list of the group together, so a game that stands once in each
        // of two lists counts as 2 and is reported. IsActive is not looked at, so an inactive
        // entry counts too.
        int listed = 0;
        for (auto* list : GameListConfigGroup().GameListConfigs())
            for (const auto& element : list->GameElements)
                if (element.Tag == tag) {
                    ++listed;
                    if (!element.GameData) report("game " + tag + " is listed without its settings asset");
                }
        if (listed != 1)
            report("game " + tag + " appears " + std::to_string(listed) + " times in the full game list");
    }
    // Checks only that the required ids are present; further endpoints in the file are accepted
    // without a report.
    for (const auto& id : URIListScriptableObject::RequiredIDs())
        if (!uriList_->GetElement(id)) report("the endpoint list has no \"" + id + "\"");
    return problems;
}
