#pragma once

namespace engine {

class ReferenceMap;

// The part of a Ref that Instantiate sees: a reference copied while an Instantiate runs enlists
// itself, so that the copy can be pointed at the copied target once the whole subtree is there.
// The remapping is a plain function set with the target, so a Ref of a type only declared compiles.
class RefSlot {
protected:
    using RemapFunction = void (*)(RefSlot&, const ReferenceMap&);

    RefSlot() = default;
    RefSlot(const RefSlot& other);
    RefSlot& operator=(const RefSlot& other);
    ~RefSlot();

    void SetRemap(RemapFunction remap) { remap_ = remap; }

private:
    friend class RefRemapScope;
    void Remap(const ReferenceMap& map) {
        if (remap_) remap_(*this, map);
    }

    RemapFunction remap_ = nullptr;
};

} // namespace engine
