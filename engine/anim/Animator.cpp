/*
 * Plays each layer through a record in playback_ that shares its index with the layer in layers_.
 * LateUpdate hands the frame time to Advance, which steps the layers in order and then applies
 * tweens at the positions reached. Within a step, transitions, time and events work on the same
 * record, and Enter or Rebind raises its generation so that FireEvents can tell when a handler
 * changed the state. Parameters are shared by all layers and may be declared lazily from the
 * conditions that name them.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Shorter states would loop many times a frame; they count as this long.
constexpr double kMinimumLength = 1e-3;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Only negative infinity matches. Positive infinity and NaN pass on to Enter, which starts the
// state at 0.
bool IsKeepTime(float normalizedTime) {
    return std::isinf(normalizedTime) && normalizedTime < 0;
}

// The first point at which playback from `from` to `to` reaches `exitTime` (each pass when looping).
std::optional<double> ExitPoint(bool loop, double exitTime, double from, double to, bool atEntry) {
    // Without looping, an exit time already behind playback still counts, so a transition whose
    // conditions turn true late is taken at once: exitTime 0.5 with playback from 0.8 to 0.9 gives
    // 0.8.
    if (!loop) {
        if (to < exitTime) return std::nullopt;
        return std::max(from, exitTime);
    }
    // Moves the exit time forward by whole passes until it is not behind `from`: exitTime 0.75 and
    // from 2.8 give ceil(2.05) = 3, so 3.75. The max keeps an exit time that lies ahead unchanged,
    // so 2.5 is first reached in the third pass.
    double point = exitTime + std::max(0.0, std::ceil(from - exitTime));
    // A point equal to `from` belonged to the previous step, which ended there, so the next pass
    // is meant. Just after entry no step has covered it yet, and it counts.
    if (point == from && !atEntry) point += 1.0;
    if (point > to) return std::nullopt;
    return point;
}

} // namespace

Animator::Animator() {
    AddLayer(std::string(kBaseLayerName));
    parameters_.Declare(std::string(AnimatorState::kDefaultSpeedParameter), AnimatorParameterType::Float,
                        1.0f);
}

int Animator::AddLayer(std::string name) {
    // Both containers must grow together: ValidLayer checks only layers_, yet playback_ is read
    // with the same index.
    layers_.push_back(AnimatorLayer{std::move(name)});
    playback_.emplace_back();
    return layerCount() - 1;
}

AnimatorState& Animator::AddState(std::string name, float lengthSeconds, int layer) {
    if (!ValidLayer(layer)) {
        Log::Error(Describe() + ": no layer " + std::to_string(layer) + " for state " + Quoted(name) +
                   ", added to the base layer");
        layer = 0;
    }
    auto& target = layers_[static_cast<std::size_t>(layer)];
    if (int existing = target.FindState(name); existing >= 0) {
        Log::Error(Describe() + ": state " + Quoted(name) + " is already on layer " + Quoted(target.name));
        // On a duplicate name the caller gets the existing state, and the length passed in is
        // ignored.
        return target.states[static_cast<std::size_t>(existing)];
    }
    AnimatorState state;
    state.name = std::move(name);
    state.length = lengthSeconds;
    target.states.push_back(std::move(state));
    return target.states.back();
}

bool Animator::SetDefaultState(std::string_view state, int layer) {
    const int index = ValidLayer(layer) ? layers_[static_cast<std::size_t>(layer)].FindState(state) : -1;
    if (index < 0) {
        Log::Error(Describe() + ": no state " + Quoted(state) + " on layer " + std::to_string(layer));
        return false;
    }
    // Affects a layer that has not entered a state yet, or the next Rebind; a state already
    // playing goes on.
    layers_[static_cast<std::size_t>(layer)].defaultState = index;
    return true;
}

bool Animator::AddTransition(std::string_view fromState, AnimatorTransition transition, int layer) {
    auto* state = FindState(fromState, layer);
    if (!state) {
        Log::Error(Describe() + ": no state " + Quoted(fromState) + " on layer " + std::to_string(layer) +
                   " for a transition to " + Quoted(transition.destinationState));
        return false;
    }
    // The destination is not checked here, so a transition may be added before the state it leads
    // to. The order of adding is also the priority, since FindConditionTransition takes the first
    // match.
    state->transitions.push_back(std::move(transition));
    return true;
}

bool Animator::AddAnyStateTransition(AnimatorTransition transition, int layer) {
    if (!ValidLayer(layer)) {
        Log::Error(Describe() + ": no layer " + std::to_string(layer) + " for a transition to " +
                   Quoted(transition.destinationState));
        return false;
    }
    layers_[static_cast<std::size_t>(layer)].anyStateTransitions.push_back(std::move(transition));
    return true;
}

void Animator::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    parameters_.Declare(std::move(name), type, defaultValue);
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<std::size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

bool Animator::HasState(int layer, std::string_view state) const {
    return ValidLayer(layer) && layers_[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

AnimatorState* Animator::FindState(std::string_view state, int layer) {
    if (!ValidLayer(layer)) return nullptr;
    auto& target = layers_[static_cast<std::size_t>(layer)];
    const int index = target.FindState(state);
    return index < 0 ? nullptr : &target.states[static_cast<std::size_t>(index)];
}

// A negative layer searches the layers in index order and stops at the first that has the state;
// otherwise the loop skips all but the requested one.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int layerIndex = -1;
    int stateIndex = -1;
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        stateIndex = layers_[static_cast<std::size_t>(i)].FindState(state);
        if (stateIndex >= 0) {
            layerIndex = i;
            break;
        }
    }
    if (layerIndex < 0) {
        const auto where = layer < 0 ? std::string("any layer") : "layer " + std::to_string(layer);
        ReportOnce("play:" + std::string(state),
                   Describe() + ": cannot play " + Quoted(state) + ", no such state on " + where);
        return;
    }
    const bool keep = IsKeepTime(normalizedTime);
    // CurrentStateIndex also reports a default state that has not been entered, so asking for it
    // with kKeepTime changes nothing here and AdvanceLayer enters it later. An explicit time
    // restarts even the state that is playing.
    if (keep && CurrentStateIndex(layerIndex) == stateIndex) return;
    Enter(layerIndex, stateIndex, keep ? 0.0 : normalizedTime);
}

void Animator::SetTrigger(std::string_view name) {
    // EnsureParameter may first declare the name from a transition condition. The same message
    // covers a name nobody uses and a parameter that refuses the call; the other setters and
    // getters follow this pattern.
    if (!EnsureParameter(name) || !parameters_.SetTrigger(name))
        ReportOnce("trigger:" + std::string(name), Describe() + ": no trigger parameter " + Quoted(name));
}

void Animator::ResetTrigger(std::string_view name) {
    if (!EnsureParameter(name) || !parameters_.ResetTrigger(name))
        ReportOnce("trigger:" + std::string(name), Describe() + ": no trigger parameter " + Quoted(name));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!EnsureParameter(name) || !parameters_.SetBool(name, value))
        ReportOnce("bool:" + std::string(name), Describe() + ": no bool parameter " + Quoted(name));
}

bool Animator::GetBool(std::string_view name) const {
    // This can declare a parameter although the method is const, which is why parameters_ is
    // mutable.
    auto value = EnsureParameter(name) ? parameters_.GetBool(name) : std::nullopt;
    if (!value) ReportOnce("bool:" + std::string(name), Describe() + ": no bool parameter " + Quoted(name));
    return value.value_or(false);
}

void Animator::SetFloat(std::string_view name, float value) {
    // Infinity is refused along with NaN, and the parameter keeps its earlier value.
    if (!std::isfinite(value)) {
        ReportOnce("nan:" + std::string(name), Describe() + ": float parameter " + Quoted(name) +
                                                   " cannot be set to a value that is not a number");
        return;
    }
    if (!EnsureParameter(name) || !parameters_.SetFloat(name, value))
        ReportOnce("float:" + std::string(name), Describe() + ": no float parameter " + Quoted(name));
}

float Animator::GetFloat(std::string_view name) const {
    auto value = EnsureParameter(name) ? parameters_.GetFloat(name) : std::nullopt;
    if (!value) ReportOnce("float:" + std::string(name), Describe() + ": no float parameter " + Quoted(name));
    return value.value_or(0.0f);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!EnsureParameter(name) || !parameters_.SetInteger(name, value))
        ReportOnce("int:" + std::string(name), Describe() + ": no int parameter " + Quoted(name));
}

int Animator::GetInteger(std::string_view name) const {
    auto value = EnsureParameter(name) ? parameters_.GetInteger(name) : std::nullopt;
    if (!value) ReportOnce("int:" + std::string(name), Describe() + ": no int parameter " + Quoted(name));
    return value.value_or(0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!ValidLayer(layer)) {
        ReportOnce("layer:" + std::to_string(layer), Describe() + ": no layer " + std::to_string(layer));
        return info;
    }
    info.layerName = layers_[static_cast<std::size_t>(layer)].name;
    const auto* state = CurrentState(layer);
    if (!state) return info;
    info.name = state->name;
    info.tag = state->tag;
    // Time counts passes and is not wrapped: 2.25 is a quarter of the way through the third pass.
    // A state that does not loop also goes beyond 1.
    info.normalizedTime = static_cast<float>(playback_[static_cast<std::size_t>(layer)].time);
    info.length = state->length;
    info.speed = state->speed;
    // This is the whole rate AdvanceLayer uses, with the animator's speed and the speed parameter
    // multiplied in, whereas info.speed is the state's own factor.
    info.speedMultiplier = static_cast<float>(EffectiveSpeed(*state));
    info.loop = state->loop;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const auto* state = ValidLayer(layer) ? CurrentState(layer) : nullptr;
    if (!state) return {};
    return {AnimatorClipInfo{state->clip(), state->length, 1.0f}};
}

void Animator::Advance(double seconds) {
    // Negative time and NaN both become 0. A step of 0 still takes condition transitions and fires
    // events due at the entry point.
    seconds = std::max(0.0, seconds);
    // Layers run one after another on shared parameters, so a trigger used up by a transition on
    // layer 0 is gone when layer 1 tests it.
    for (int layer = 0; layer < layerCount(); ++layer) {
        AdvanceLayer(layer, seconds);
        // An event handler may have switched the object off; the reset state then stays.
        if (hasGameObject() && !isActiveAndEnabled()) return;
    }
    ApplyTweens();
}

void Animator::Rebind() {
    for (auto& playback : playback_) {
        // The generation must survive the reset. If a handler called Rebind and then Play while
        // events were firing, a count restarted at 0 could climb back to the value FireEvents
        // remembered and hide the change.
        const auto generation = playback.generation + 1;
        playback = LayerPlayback{};
        playback.generation = generation;
    }
    parameters_.ResetToDefaults();
}

void Animator::LateUpdate() {
    Advance(updateMode_ == UpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime());
}

void Animator::OnDisable() {
    if (!keepStateOnDisable_) Rebind();
}

// The layer must be valid, as no check is made here. The result is -1 only for a layer without
// states; before the first entry it is the default state, clamped to the list.
int Animator::CurrentStateIndex(int layer) const {
    const auto& target = layers_[static_cast<std::size_t>(layer)];
    if (target.states.empty()) return -1;
    const int state = playback_[static_cast<std::size_t>(layer)].state;
    if (state >= 0) return state;
    return std::clamp(target.defaultState, 0, static_cast<int>(target.states.size()) - 1);
}

const AnimatorState* Animator::CurrentState(int layer) const {
    const int index = CurrentStateIndex(layer);
    return index < 0 ? nullptr
                     : &layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
}

// Multiplies the three factors, for example 2 x 0.5 x 3 = 3; a parameter that yields no float
// leaves the rate as it is. Negative or non-finite results become 0, so playback never runs
// backwards.
double Animator::EffectiveSpeed(const AnimatorState& state) const {
    double rate = static_cast<double>(speed_) * state.speed;
    if (!state.speedParameter.empty())
        if (auto parameter = parameters_.GetFloat(state.speedParameter)) rate *= *parameter;
    return std::isfinite(rate) ? std::max(0.0, rate) : 0.0;
}

double Animator::PassLength(const AnimatorState& state) {
    return std::max(kMinimumLength, static_cast<double>(state.length));
}

void Animator::AdvanceLayer(int layer, double seconds) {
    auto& playback = playback_[static_cast<std::size_t>(layer)];
    const int current = CurrentStateIndex(layer);
    if (current < 0) return;
    // Entry is delayed until the first step, so the default state can still be changed during
    // setup. It also makes events at time 0 due.
    if (playback.state < 0) Enter(layer, current, 0.0);

    // At most one condition transition is taken per step, and the state it enters then receives
    // the full `seconds`.
    if (const auto* transition = FindConditionTransition(layer)) TakeTransition(layer, *transition);

    // Looked up again because the transition above may have replaced the state that `current`
    // refers to.
    const auto& state = *CurrentState(layer);
    const double from = playback.time;
    // Converts seconds to passes: 0.1 s at speed 2 in a state of 0.5 s is 0.4 passes, so 0.9
    // becomes 1.3.
    const double to = from + seconds * EffectiveSpeed(state) / PassLength(state);
    const bool atEntry = playback.atEntry;
    const auto exit = FindExitCrossing(layer, from, to, atEntry);
    // Playback stops at the exit, so events beyond it do not fire. With a looping exit at 1.0 in
    // that example, the remaining 0.3 passes are dropped and the next state starts at its offset
    // without a share of them.
    const double end = exit ? exit->point : to;

    // Stored before the events run: handlers then see the new position, and a state entered by a
    // handler is not overwritten afterwards.
    playback.time = end;
    playback.atEntry = false;
    // A handler's own state change takes precedence over the exit transition found earlier.
    if (!FireEvents(layer, state, from, end, atEntry)) return;
    if (exit) TakeTransition(layer, *exit->transition);
}

void Animator::Enter(int layer, int state, double normalizedTime) {
    auto& playback = playback_[static_cast<std::size_t>(layer)];
    playback.state = state;
    // Negative and non-finite starts become 0; values above 1 are kept.
    playback.time = std::isfinite(normalizedTime) ? std::max(0.0, normalizedTime) : 0.0;
    playback.atEntry = true;
    // Raised even when the same state restarts, so FireEvents notices a handler that replays the
    // current state.
    ++playback.generation;
}

bool Animator::TakeTransition(int layer, const AnimatorTransition& transition) {
    const int destination = layers_[static_cast<std::size_t>(layer)].FindState(transition.destinationState);
    if (destination < 0) {
        ReportOnce("transition:" + transition.destinationState,
                   Describe() + ": transition to unknown state " + Quoted(transition.destinationState) +
                       " ignored");
        return false;
    }
    // Triggers are used up only once the destination is known to exist on this layer; a transition
    // to an unknown state leaves them set.
    parameters_.ConsumeTriggers(transition.conditions);
    Enter(layer, destination, transition.offset);
    return true;
}

// Returns the first usable transition in the order added. The layer must have states, which
// AdvanceLayer checks before calling, because `current` indexes the list below.
const AnimatorTransition* Animator::FindConditionTransition(int layer) {
    const auto& target = layers_[static_cast<std::size_t>(layer)];
    const int current = CurrentStateIndex(layer);
    auto usable = [&](const AnimatorTransition& transition) {
        // ConditionsHold is true for an empty list, so without this check such a transition would
        // be taken on every step.
        if (transition.conditions.empty()) {
            ReportOnce("empty:" + transition.destinationState,
                       Describe() + ": a transition to " + Quoted(transition.destinationState) +
                           " has neither conditions nor an exit time and is ignored");
            return false;
        }
        return ConditionsHold(transition);
    };
    // hasExitTime is not consulted for these; their conditions alone decide.
    for (const auto& transition : target.anyStateTransitions) {
        if (!transition.canTransitionToSelf && target.FindState(transition.destinationState) == current)
            continue;
        if (usable(transition)) return &transition;
    }
    for (const auto& transition : target.states[static_cast<std::size_t>(current)].transitions)
        if (!transition.hasExitTime && usable(transition)) return &transition;
    return nullptr;
}

std::optional<Animator::ExitCrossing> Animator::FindExitCrossing(int layer, double from, double to,
                                                                 bool atEntry) const {
    const auto& state = *CurrentState(layer);
    std::optional<ExitCrossing> earliest;
    for (const auto& transition : state.transitions) {
        // Conditions are tested before the step's events fire, so a parameter set by a handler
        // counts for exit transitions from the next step on.
        if (!transition.hasExitTime || !ConditionsHold(transition)) continue;
        auto point = ExitPoint(state.loop, transition.exitTime, from, to, atEntry);
        // The strict comparison lets the transition added first win when two exit at the same
        // point.
        if (point && (!earliest || *point < earliest->point)) earliest = ExitCrossing{&transition, *point};
    }
    return earliest;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) {
                           // Declares an undeclared parameter from the conditions that use it
                           // before IsMet reads it.
                           EnsureParameter(c.parameter);
                           return parameters_.IsMet(c);
                       });
}

// Gathers the due events first and calls handlers afterwards. The entries are copies, so a handler
// may change the state's event list without disturbing the loop.
bool Animator::FireEvents(int layer, const AnimatorState& state, double from, double to, bool atEntry) {
    struct Due {
        double time;
        AnimationEvent event;
    };
    std::vector<Due> due;
    const double lastPass = state.loop ? std::floor(to) : 0.0;
    // Visits each pass the step touches. A looping step from 0.9 to 2.2 tries an event at 0.5 as
    // 0.5, 1.5 and 2.5, and only 1.5 lies in range.
    for (double pass = state.loop ? std::floor(from) : 0.0; pass <= lastPass; pass += 1.0) {
        for (const auto& event : state.events) {
            const double time = pass + event.normalizedTime;
            // The range excludes `from` and includes `to`, so an event on the border of two steps
            // fires once. On entry `from` is included, as no earlier step covered it.
            if ((time > from || (atEntry && time == from)) && time <= to) due.push_back({time, event});
        }
    }
    if (due.empty()) return true;
    // Events were gathered in list order, not time order. Stability keeps that order for equal
    // times, so an event at 1.0 of one pass precedes an event at 0.0 of the next.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });

    const auto generation = playback_[static_cast<std::size_t>(layer)].generation;
    for (const auto& entry : due) {
        Dispatch(entry.event, state);
        // The record is indexed afresh after each handler, since a handler that adds a layer may
        // move the elements of playback_.
        if (playback_[static_cast<std::size_t>(layer)].generation != generation) return false;
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event, const AnimatorState& state) {
    // The receiver is called on the left of ||, so each one gets the event even after another has
    // accepted it; swapping the operands would stop at the first.
    bool received = false;
    if (hasGameObject())
        for (auto* receiver : gameObject().GetComponents<IAnimationEventReceiver>())
            received = receiver->ReceiveAnimationEvent(event) || received;
    if (!received)
        ReportOnce("event:" + event.functionName, Describe() + ": animation event " +
                                                      Quoted(event.functionName) + " of state " +
                                                      Quoted(state.name) + " has no receiver");
}

// Later layers win where two drive the same property.
void Animator::ApplyTweens() {
    if (!hasGameObject()) return;
    for (int layer = 0; layer < layerCount(); ++layer) {
        const auto* state = CurrentState(layer);
        if (!state || state->tweens.empty()) continue;
        const double time = playback_[static_cast<std::size_t>(layer)].time;
        // A looping state uses the fraction of its pass, so 2.25 gives 0.25, while others stay at
        // their end, so 1.7 gives 1.
        const double pass = state->loop ? time - std::floor(time) : std::min(time, 1.0);
        for (const auto& tween : state->tweens)
            if (!tween.ApplyTo(gameObject(), static_cast<float>(pass)))
                ReportOnce("tween:" + state->name + std::to_string(static_cast<int>(tween.property)),
                           Describe() + ": state " + Quoted(state->name) +
                               " has a tween for a component its object does not have");
    }
}

// Returns true if the parameter exists or some condition names it; in the latter case it is
// declared now, so later calls stop at the first line.
bool Animator::EnsureParameter(std::string_view name) const {
    if (parameters_.TypeOf(name)) return true;
    auto declareFrom = [&](const std::vector<AnimatorTransition>& transitions) {
        for (const auto& transition : transitions)
            for (const auto& condition : transition.conditions)
                if (condition.parameter == name) {
                    parameters_.Declare(condition.parameter, condition.ImpliedType());
                    return true;
                }
        return false;
    };
    // The first condition found fixes the type, going layer by layer with any-state transitions
    // before those of states. If it uses Greater and a later one uses Equals, the parameter
    // becomes a Float.
    for (const auto& layer : layers_) {
        if (declareFrom(layer.anyStateTransitions)) return true;
        for (const auto& state : layer.states)
            if (declareFrom(state.transitions)) return true;
    }
    return false;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    // The insertion succeeds only for a new key, so repeated problems in per-frame calls log once.
    // Rebind does not clear the keys.
    if (reported_.insert(key).second) Log::Error(message);
}

std::string Animator::Describe() const {
    return "Animator" + (hasGameObject() ? " on " + Quoted(gameObject().path()) : std::string());
}

} // namespace engine
