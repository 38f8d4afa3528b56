#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Base of the persistent singletons: the first live T survives scene loads and is reachable as
// Instance(); any later T removes its whole object as soon as it wakes (its scene may be loaded many
// times). Creations happen one after another on the main thread, so no lock is needed.
template <typename T> class DontDestroyOnLoadController : public engine::ComponentT<T> {
public:
    [[nodiscard]] static T* Instance() { return instance_; }

    // Derived singletons that override this call it first.
    void Awake() override {
        if (instance_ && instance_ != this) {
            engine::Log::Info(this->typeName() + " already exists; the copy on \"" +
                              this->gameObject().path() + "\" is removed");
            duplicate_ = true;
            // Inactive at once, so none of the copy's behaviour runs before the deferred destroy.
            this->gameObject().SetActive(false);
            engine::Destroy(this->gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::DontDestroyOnLoad(this->gameObject());
    }

    // The engine may end (tests, restarts); a freed instance must not stay reachable.
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    // True on a copy that is removing itself; derived Awake overrides stop when it is set.
    [[nodiscard]] bool isDuplicate() const { return duplicate_; }

private:
    static inline T* instance_ = nullptr;
    bool duplicate_ = false;
};
