#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

#include <string>

// Hands today's date, as text, to a design-time event at its first frame.
class CurrentDateEvent : public engine::ComponentT<CurrentDateEvent> {
public:
    std::string Format;
    std::string defaultFormat = "yyyy/MM/dd";
    engine::DesignEvent<std::string> OnCurrentDateTimeConverted;

    void Start() override;
    // The current local date-time in Format, or in defaultFormat when Format is empty.
    [[nodiscard]] std::string CurrentDateText() const;
};
