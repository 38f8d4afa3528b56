#pragma once

// Dates and times: the calendar value and its text forms.
#include "engine/data/DateFormat.h"
#include "engine/data/LocalDateTime.h"
