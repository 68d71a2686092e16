// The program's clock: every date and time it shows is Japan Standard Time
// (universal time + 9 h), whatever time zone the machine is set to.
#pragma once

#include <cstdint>

#include "core/platform.h"

namespace korvel::core {

// The present moment in Japan Standard Time.
LocalTime japanStandardTimeNow();

// A moment given in seconds since 1970-01-01 00:00:00 UTC, in Japan Standard Time.
LocalTime japanStandardTimeAt(std::int64_t unixSeconds);

}  // namespace korvel::core
