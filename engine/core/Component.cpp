/*
 * Ties a component to its object, its event subscriptions and its routines. Enabling goes through
 * Lifecycle, while routine calls go to the scheduler of the running Engine and do nothing useful
 * without one. The destructor lets go of both subscriptions and routines, so neither is left
 * pointing at freed memory.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

Component::~Component() {
    EndSubscriptions();
    if (routineCount_ > 0)
        if (auto* engine = Engine::Current()) engine->routines().Forget(*this);
}

void Component::EndSubscriptions() {
    // The list is emptied first, so ending a link cannot disturb the vector being walked.
    auto ending = std::exchange(subscriptions_, {});
    for (auto& link : ending) link->End();
}

void HoldSubscription(Component& owner, std::shared_ptr<SubscriptionLink> link) {
    // Links that ended on their own are dropped here, so an owner that subscribes again and again
    // does not pile them up.
    std::erase_if(owner.subscriptions_, [](const auto& held) { return !held->live; });
    owner.subscriptions_.push_back(std::move(link));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it is attached there is no hierarchy to consult, so only the flag changes.
    if (gameObject_) Lifecycle::RefreshEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::isDestroyed() const { return destroyPending_ || (gameObject_ && gameObject_->isDestroyed()); }

std::string Component::typeName() const {
    // typeid on a polymorphic object gives the derived type, not Component.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free; if it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto* engine = Engine::Current();
    if (!engine) {
        Log::Error("StartRoutine of " + typeName() + " refused: no Engine is running");
        return {};
    }
    // activeInHierarchy also covers an inactive parent, and a component already torn down is
    // refused even if its object is still active.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || tornDown_) {
        std::string where = gameObject_ ? gameObject_->path() : std::string("no object");
        Log::Error("StartRoutine of " + typeName() + " on \"" + where + "\" refused: the object is inactive");
        return {};
    }
    return engine->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto* engine = Engine::Current()) engine->routines().Stop(handle, *this);
}

void Component::StopAllRoutines() {
    if (auto* engine = Engine::Current()) engine->routines().StopAll(*this);
}

} // namespace engine
