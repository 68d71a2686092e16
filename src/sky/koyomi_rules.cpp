#include "sky/koyomi_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvel::sky {

namespace {

std::int64_t floorMod(std::int64_t a, std::int64_t m) {
  const std::int64_t r = a % m;
  return r < 0 ? r + m : r;
}

int wrapMonth(int n) { return static_cast<int>(floorMod(n - 1, 12)) + 1; }

// The month number an anchor 中気 gives its month, or 0.
int anchorNumber(int longitudeDeg) {
  switch (longitudeDeg) {
    case 270: return 11;
    case 0: return 2;
    case 90: return 5;
    case 180: return 8;
    default: return 0;
  }
}

struct MonthSpan {
  std::int64_t first = 0, end = 0;
  std::vector<int> chuki;  // longitudes of the 中気 whose dates it contains
};

// Numbers months [from, to) with the first one `firstNumber`; when `leapAt`
// names one of them, it repeats the number before it as a leap month.
void numberRun(std::vector<LunarMonth>& out, int from, int to, int firstNumber, std::optional<int> leapAt,
               bool byWinterSolsticeAlone) {
  int number = firstNumber;
  for (int i = from; i < to; ++i) {
    LunarMonth& m = out[static_cast<std::size_t>(i)];
    m.byWinterSolsticeAlone = byWinterSolsticeAlone;
    if (leapAt && *leapAt == i) {
      m.number = wrapMonth(number - 1);
      m.leap = true;
      continue;
    }
    m.number = wrapMonth(number);
    m.leap = false;
    ++number;
  }
}

// The first month in (from, to) without a 中気.
std::optional<int> firstWithoutChuki(const std::vector<MonthSpan>& spans, int from, int to) {
  for (int i = from + 1; i < to; ++i)
    if (spans[static_cast<std::size_t>(i)].chuki.empty()) return i;
  return std::nullopt;
}

}  // namespace

std::vector<LunarMonth> numberLunarMonths(const std::vector<std::int64_t>& newMoonDays,
                                          const std::vector<ChukiDay>& chuki) {
  if (newMoonDays.size() < 2) return {};
  std::vector<MonthSpan> spans(newMoonDays.size() - 1);
  for (std::size_t i = 0; i + 1 < newMoonDays.size(); ++i) {
    if (newMoonDays[i + 1] <= newMoonDays[i]) throw std::invalid_argument("new moons out of order");
    spans[i].first = newMoonDays[i];
    spans[i].end = newMoonDays[i + 1];
  }
  for (const ChukiDay& c : chuki) {
    const auto it = std::upper_bound(newMoonDays.begin(), newMoonDays.end(), c.day);
    if (it == newMoonDays.begin() || it == newMoonDays.end()) continue;
    spans[static_cast<std::size_t>(it - newMoonDays.begin() - 1)].chuki.push_back(c.longitudeDeg);
  }

  std::vector<LunarMonth> months(spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) months[i].firstDay = spans[i].first;

  std::vector<int> winter;
  for (std::size_t i = 0; i < spans.size(); ++i)
    if (std::find(spans[i].chuki.begin(), spans[i].chuki.end(), 270) != spans[i].chuki.end())
      winter.push_back(static_cast<int>(i));
  if (winter.size() < 2) return {};

  for (std::size_t w = 0; w + 1 < winter.size(); ++w) {
    const int from = winter[w], to = winter[w + 1];
    // The four anchors: every month of the year with an anchor 中気, and the
    // next 冬至 month closing it.
    std::vector<std::pair<int, int>> anchors;  // (month, number)
    for (int i = from; i <= to; ++i)
      for (int lon : spans[static_cast<std::size_t>(i)].chuki)
        if (const int n = anchorNumber(lon)) anchors.emplace_back(i, n);

    // Each stretch between anchors, numbered or not.
    struct Run {
      int from, to, number;
      std::optional<int> leap;
    };
    std::vector<Run> runs;
    bool named = anchors.size() == 5;
    for (std::size_t a = 0; named && a + 1 < anchors.size(); ++a) {
      const auto [m0, n0] = anchors[a];
      const auto [m1, n1] = anchors[a + 1];
      const int numbers = static_cast<int>(floorMod(n1 - n0, 12));
      const int count = m1 - m0;
      if (count == numbers) {
        runs.push_back({m0, m1, n0, std::nullopt});
      } else if (count == numbers + 1) {
        const auto leap = firstWithoutChuki(spans, m0, m1);
        if (!leap) named = false;
        runs.push_back({m0, m1, n0, leap});
      } else {
        named = false;
      }
    }
    if (named) {
      for (const Run& r : runs) numberRun(months, r.from, r.to, r.number, r.leap, false);
      continue;
    }
    // The year from 冬至 month to 冬至 month alone.
    const int count = to - from;
    if (count == 12) {
      numberRun(months, from, to, 11, std::nullopt, true);
    } else if (count == 13) {
      numberRun(months, from, to, 11, firstWithoutChuki(spans, from, to), true);
    } else {
      throw std::invalid_argument("a year of " + std::to_string(count) + " months between two winter solstices");
    }
  }
  return {months.begin() + winter.front(), months.begin() + winter.back()};
}

int rokuyoIndex(int month, int day) { return static_cast<int>(floorMod(month + day, 6)); }

const char* rokuyoName(int index) {
  static const char* const kNames[] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
  return kNames[floorMod(index, 6)];
}

TideName tideOfLunarDay(int day) {
  if (day < 1 || day > 30) throw std::invalid_argument("a day of the old calendar is 1 to 30");
  // The days on which each name begins, over the month's two halves.
  static constexpr struct {
    int firstDay;
    TideName name;
  } kFrom[] = {{1, TideName::Spring}, {3, TideName::Middle},  {7, TideName::Neap},    {10, TideName::Long},
               {11, TideName::Young}, {12, TideName::Middle}, {14, TideName::Spring}, {18, TideName::Middle},
               {22, TideName::Neap},  {25, TideName::Long},   {26, TideName::Young},  {27, TideName::Middle},
               {29, TideName::Spring}};
  TideName name = TideName::Spring;
  for (const auto& f : kFrom)
    if (day >= f.firstDay) name = f.name;
  return name;
}

const char* tideName(TideName tide) {
  switch (tide) {
    case TideName::Spring: return "大潮";
    case TideName::Middle: return "中潮";
    case TideName::Neap: return "小潮";
    case TideName::Long: return "長潮";
    case TideName::Young: return "若潮";
  }
  return "";
}

int dayStem(std::int64_t day) {
  // 2000-01-01 (day 10957) was a 戊 day.
  return static_cast<int>(floorMod(day - 10957 + 4, 10));
}

std::vector<NamedDay> zassetsuDays(const std::vector<SunCrossing>& crossings) {
  std::vector<NamedDay> out;
  auto add = [&out](std::int64_t day, const char* name) { out.push_back({day, name}); };
  for (const SunCrossing& c : crossings) {
    const std::int64_t d = jstDayOf(c.jdUT);
    switch (c.longitudeDeg) {
      case 315:
        add(d - 1, "節分");
        add(d + 87, "八十八夜");
        add(d + 209, "二百十日");
        add(d + 219, "二百二十日");
        break;
      case 0:
      case 180: {
        add(d - 3, "彼岸入り");
        for (int k = -2; k <= 2; ++k) add(d + k, k == 0 ? "彼岸の中日" : "彼岸");
        add(d + 3, "彼岸明け");
        const int stem = dayStem(d);
        const int forward = static_cast<int>(floorMod(4 - stem, 10));
        const int backward = static_cast<int>(floorMod(stem - 4, 10));
        std::int64_t shanichi;
        if (forward != backward) {
          shanichi = forward < backward ? d + forward : d - backward;
        } else {
          // Five days either way: the term's time of day decides.
          const double jstDayFraction = c.jdUT + kJstOffsetDays - kUnixEpochJd - static_cast<double>(d);
          shanichi = jstDayFraction < 0.5 ? d - backward : d + forward;
        }
        add(shanichi, "社日");
        break;
      }
      case 80: add(d, "入梅"); break;
      case 100: add(d, "半夏生"); break;
      case 297:
      case 27:
      case 117:
      case 207: add(d, "土用の入り"); break;
      default: break;
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const NamedDay& a, const NamedDay& b) { return a.day < b.day; });
  return out;
}

const char* lunarEventName(int month, bool leap, int day) {
  if (leap) return nullptr;
  if (month == 7 && day == 7) return "伝統的七夕";
  if (month == 8 && day == 15) return "中秋の名月";
  if (month == 9 && day == 13) return "十三夜";
  return nullptr;
}

const char* solarTermName(int index) {
  static const char* const kNames[24] = {"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
                                         "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
                                         "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};
  return kNames[floorMod(index, 24)];
}

double noonAge(double newMoonJdUT, std::int64_t day) {
  const double age = jdUTOfJstNoon(day) - newMoonJdUT;
  return std::floor(age * 10.0 + 0.5) / 10.0;
}

}  // namespace korvel::sky
