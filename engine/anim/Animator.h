#pragma once

#include "engine/anim/AnimatorClipInfo.h"
#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/ComponentT.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays named states on layers, in the original engine's manner, without skeletal animation: each
// state has a length, may loop, fires events at normalized times (calls by method name to the
// IAnimationEventReceiver components of its object) and may drive tweens so it shows on screen.
//
// It advances in LateUpdate by the scaled frame time (or unscaled, see updateMode) times the playback
// speed: speed() x the state's speed x its speed parameter (the float "Speed", 1 unless set). Each
// frame and layer: a transition whose conditions hold is taken, then playback advances, firing every
// event passed since the last frame once (each pass of a looping state), then an exit-time transition
// reached on the way is taken. Nothing advances at time scale 0, and no event fires twice.
//
// Disabling the component (or its object) returns every layer to its default state and every parameter
// to its default, unless keepAnimatorStateOnDisable is set.
class Animator : public ComponentT<Animator> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // For Play: a state that is already playing goes on; any other starts from its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    static constexpr std::string_view kBaseLayerName = "Base Layer";

    // With the layer "Base Layer" and the float parameter "Speed" = 1.
    Animator();

    // ---- Building (scene builders) ----
    // Index of the new layer.
    int AddLayer(std::string name);
    // The new state; the first state of a layer is its default. Its address stays valid.
    AnimatorState& AddState(std::string name, float lengthSeconds, int layer = 0);
    bool SetDefaultState(std::string_view state, int layer = 0);
    // False (logged) when the layer or state does not exist.
    bool AddTransition(std::string_view fromState, AnimatorTransition transition, int layer = 0);
    // Checked before the current state's own transitions. One on a bool that may restart its own
    // state restarts it every frame while the bool holds: clear canTransitionToSelf for those.
    bool AddAnyStateTransition(AnimatorTransition transition, int layer = 0);
    // Parameters used by transition conditions are declared on first use with the type the condition
    // implies; declare them to choose the type or a default.
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);

    [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }
    [[nodiscard]] std::string GetLayerName(int layer) const;
    // -1 when there is no such layer.
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] bool HasState(int layer, std::string_view state) const;
    [[nodiscard]] AnimatorState* FindState(std::string_view state, int layer = 0);

    // ---- Playing ----
    // Layer -1: the first layer that has the state. Unknown states are logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    [[nodiscard]] float speed() const { return speed_; }
    // Negative speeds count as 0.
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    [[nodiscard]] bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    // Transitions are instant, so a layer is never between two states.
    [[nodiscard]] bool IsInTransition(int /*layer*/) const { return false; }

    // Plays `seconds` of animator time at once (LateUpdate calls it with the frame time).
    void Advance(double seconds);
    // Every layer back to its default state from the start, every parameter to its default.
    void Rebind();

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct LayerPlayback {
        int state = -1; // -1: the default state, not entered yet
        double time = 0.0;
        bool atEntry = true; // events at `time` itself are still due
        std::uint64_t generation = 0;
    };
    struct ExitCrossing {
        const AnimatorTransition* transition;
        double point;
    };

    [[nodiscard]] bool ValidLayer(int layer) const { return layer >= 0 && layer < layerCount(); }
    [[nodiscard]] int CurrentStateIndex(int layer) const;
    [[nodiscard]] const AnimatorState* CurrentState(int layer) const;
    [[nodiscard]] double EffectiveSpeed(const AnimatorState& state) const;
    [[nodiscard]] static double PassLength(const AnimatorState& state);

    void AdvanceLayer(int layer, double seconds);
    void Enter(int layer, int state, double normalizedTime);
    bool TakeTransition(int layer, const AnimatorTransition& transition);
    [[nodiscard]] const AnimatorTransition* FindConditionTransition(int layer);
    [[nodiscard]] std::optional<ExitCrossing> FindExitCrossing(int layer, double from, double to,
                                                               bool atEntry) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    // False when an event handler changed the layer's state (the rest of the pass is then dropped).
    bool FireEvents(int layer, const AnimatorState& state, double from, double to, bool atEntry);
    void Dispatch(const AnimationEvent& event, const AnimatorState& state);
    void ApplyTweens();

    bool EnsureParameter(std::string_view name) const;
    void ReportOnce(const std::string& key, const std::string& message) const;
    [[nodiscard]] std::string Describe() const;

    std::deque<AnimatorLayer> layers_;
    std::vector<LayerPlayback> playback_;
    mutable AnimatorParameters parameters_;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    mutable std::set<std::string> reported_;
};

} // namespace engine
