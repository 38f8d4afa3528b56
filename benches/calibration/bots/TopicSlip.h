#pragma once

namespace calibration {

// The plan of a player for a topic answered in several taps, one tap per answer turn. The dice of the
// topic's first tap decide the whole topic, so a player right 90% of the time solves 9 topics in 10
// whatever their length; a topic to be missed goes wrong at its middle tap.
class TopicSlip {
public:
    // True when tap `tap` (0 for the topic's first) of a topic of `taps` taps is to be right.
    bool TapIsRight(int tap, int taps, bool right) {
        if (tap == 0) slipAt_ = right ? -1 : (taps - 1) / 2;
        return tap != slipAt_;
    }

private:
    int slipAt_ = -1;
};

} // namespace calibration
