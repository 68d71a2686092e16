#include "core/jst_clock.h"

#include <chrono>

#include "core/calendar.h"

namespace korvel::core {

LocalTime japanStandardTimeAt(std::int64_t unixSeconds) {
  return readingOf(unixSeconds + kJapanStandardTimeOffsetSeconds);
}

LocalTime japanStandardTimeNow() {
  using namespace std::chrono;
  return japanStandardTimeAt(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace korvel::core
