#pragma once

namespace Games::BM16 {

// The hit counter BM16's rule manager and board report to.
class IHit {
public:
    virtual ~IHit() = default;
    virtual void AddTotalHitAmount() = 0;
    virtual void AddMissAmount() = 0;
};

} // namespace Games::BM16
