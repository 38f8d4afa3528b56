/*
 * Start formats the local time once and passes the text to the event; a later change of date
 * triggers nothing here.
 */
#include "core/CurrentDateEvent.h"

#include "engine/data/DateTime.h"
#include "engine/time/Time.h"

void CurrentDateEvent::Start() {
    OnCurrentDateTimeConverted.Invoke(CurrentDateText());
}

std::string CurrentDateEvent::CurrentDateText() const {
    const auto now = engine::LocalDateTime::FromTimePoint(engine::Time::Now());
    return engine::DateFormat::Format(now, Format.empty() ? defaultFormat : Format);
}
