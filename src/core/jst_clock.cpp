#include "core/jst_clock.h"

#include <chrono>

namespace korvel::core {

LocalTime japanStandardTimeAt(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds jst{seconds{unixSeconds} + hours{9}};
  const sys_days day = floor<days>(jst);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{jst - day};
  return LocalTime{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
                   static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
}

LocalTime japanStandardTimeNow() {
  using namespace std::chrono;
  return japanStandardTimeAt(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace korvel::core
