#pragma once

#include <unordered_set>

namespace engine {

class RefSlot;
class ReferenceMap;

// Lives through one Instantiate: collects the references copied meanwhile (the copies' Ref members)
// and remaps them once the copy is complete. Scopes nest; only the innermost one collects.
class RefRemapScope {
public:
    RefRemapScope();
    ~RefRemapScope();
    RefRemapScope(const RefRemapScope&) = delete;
    RefRemapScope& operator=(const RefRemapScope&) = delete;

    void RemapAll(const ReferenceMap& map);

    static void Enlist(RefSlot& slot);
    static void Delist(RefSlot& slot);

private:
    RefRemapScope* outer_;
    std::unordered_set<RefSlot*> slots_;
};

} // namespace engine
