// What the window 日食・月食 shows, before any window: the eclipses of ten
// years from the main window's date at a place, with their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/eclipse_view.h"
#include "sky/places.h"

namespace korvel {
namespace {

const core::EclipseEntry* entryOn(const core::EclipseView& view, const std::string& date) {
  for (const core::EclipseEntry& e : view.entries())
    if (e.texts.date == date) return &e;
  return nullptr;
}

std::vector<std::string> column(const core::EclipseTexts& t, std::string core::EclipseContactTexts::*field) {
  std::vector<std::string> out;
  for (const core::EclipseContactTexts& c : t.contacts) out.push_back(c.*field);
  return out;
}

// The total eclipse of the Moon of 2026-03-03 at Tokyo, as 国立天文台 暦計算室
// publishes it (times JST, to the minute): 部分食の始め 18:50, 皆既食の始め
// 20:04, 食の最大 20:33, 皆既食の終り 21:03, 部分食の終り 22:17-22:18; the
// Moon up in the east through the whole eclipse.
TEST(EclipseView, TotalLunarEclipseOf2026AtTokyo) {
  core::EclipseView view(sky::almanacTokyo());
  view.update({2026, 3, 3, 12, 0, 0});
  EXPECT_EQ(view.span(), "2026年～2035年");
  const core::EclipseEntry* e = entryOn(view, "2026年3月3日");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(&view.entries()[static_cast<std::size_t>(view.chosen())], e) << "the date's eclipse is chosen";
  EXPECT_EQ(e->texts.kind, "皆既月食");
  EXPECT_EQ(column(e->texts, &core::EclipseContactTexts::name),
            (std::vector<std::string>{"半影食の始め", "部分食の始め", "皆既食の始め", "食の最大", "皆既食の終り",
                                      "部分食の終り", "半影食の終り"}));
  const std::vector<std::string> times = column(e->texts, &core::EclipseContactTexts::time);
  ASSERT_EQ(times.size(), 7U);
  // To the second; the almanac's minutes within half a minute of them.
  EXPECT_EQ(times[1].substr(0, 5), "18:49") << times[1];  // 18:50 in the almanac, 18:49:46 here
  EXPECT_EQ(times[2].substr(0, 5), "20:04") << times[2];
  EXPECT_EQ(times[3].substr(0, 5), "20:33") << times[3];
  EXPECT_EQ(times[4].substr(0, 5), "21:03") << times[4];
  EXPECT_EQ(times[5].substr(0, 5), "22:17") << times[5];
  EXPECT_EQ(e->texts.magnitudeCaption, "本影食分");
  EXPECT_EQ(e->texts.seen, "見える");
  EXPECT_EQ(e->texts.contacts[3].altitude.front(), '+');
  EXPECT_TRUE(e->texts.contacts[3].positionAngle.empty());
  // The path through the shadow, a disc at each contact; the total phase's
  // greatest eclipse inside the umbra.
  const render::LunarEclipsePicture& p = view.lunarPicture();
  EXPECT_EQ(p.contacts.size(), 7U);
  EXPECT_EQ(p.maximum, 3);
  EXPECT_TRUE(p.total);
  EXPECT_TRUE(view.solarFrames().empty());
}

// The eclipses of the Sun seen from a place: the kind, the contacts (with
// the central ones named for the kind), 食分 and 面積比 to three decimals,
// the Sun's altitude, and the frames of the slider from the first contact
// to the last with the greatest eclipse among them. The figures are those
// `korvel-cli eclipses` writes for the same place and day (no published
// local prediction was at hand): what is checked here is that the window's
// texts say what the command says, rounded and named alike.
struct SolarCase {
  const char* place;
  sky::LocalTime instant;
  const char* date;
  const char* kind;
  std::vector<std::string> names;
  std::vector<std::string> minutes;
  const char* magnitude;
  const char* obscuration;
};

TEST(EclipseView, SolarEclipsesAtTheirPlaces) {
  const SolarCase cases[] = {
      {"sapporo",
       {2030, 6, 1, 9, 0, 0},
       "2030年6月1日",
       "金環日食",
       {"食の始め", "金環の始め", "食の最大", "金環の終り", "食の終り"},
       {"15:41", "16:54", "16:56", "16:58", "18:03"},
       "0.959",
       "0.880"},
      {"toyama",
       {2035, 9, 2, 9, 0, 0},
       "2035年9月2日",
       "皆既日食",
       {"食の始め", "皆既の始め", "食の最大", "皆既の終り", "食の終り"},
       {"08:42", "10:02", "10:03", "10:04", "11:30"},
       "1.003",
       "1.000"},
  };
  for (const SolarCase& c : cases) {
    SCOPED_TRACE(c.place);
    core::EclipseView view(*sky::findPlace(c.place));
    view.update(c.instant);
    ASSERT_GE(view.chosen(), 0);
    const core::EclipseEntry& e = view.entries()[static_cast<std::size_t>(view.chosen())];
    EXPECT_EQ(e.texts.date, c.date);
    EXPECT_EQ(e.texts.kind, c.kind);
    EXPECT_EQ(column(e.texts, &core::EclipseContactTexts::name), c.names);
    std::vector<std::string> minutes;
    for (const std::string& t : column(e.texts, &core::EclipseContactTexts::time)) minutes.push_back(t.substr(0, 5));
    EXPECT_EQ(minutes, c.minutes);
    EXPECT_EQ(e.texts.magnitude, c.magnitude);
    EXPECT_EQ(e.texts.obscuration, c.obscuration);
    EXPECT_EQ(e.texts.seen, "見える");
    for (const core::EclipseContactTexts& row : e.texts.contacts) {
      EXPECT_EQ(row.altitude.front(), '+') << row.name;
      EXPECT_FALSE(row.positionAngle.empty()) << row.name;
    }
    // A frame a minute from the first contact to the last, the maximum's
    // frame at the maximum, the Moon on the Sun there and off it at the ends.
    const auto& frames = view.solarFrames();
    ASSERT_GT(frames.size(), 100U);
    EXPECT_DOUBLE_EQ(frames.front().jdUT, e.texts.contacts.front().jdUT);
    EXPECT_DOUBLE_EQ(frames.back().jdUT, e.texts.contacts.back().jdUT);
    // Each step of the slider moves on: no two frames at one instant.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_LT(frames[i - 1].jdUT, frames[i].jdUT) << i;
    const core::SolarFrame& top = frames[static_cast<std::size_t>(view.maximumFrame())];
    EXPECT_EQ(top.jdUT, e.texts.contacts[2].jdUT);
    EXPECT_NE(top.text.find(std::string("食分 ") + c.magnitude), std::string::npos) << top.text;
    const auto apart = [](const render::SolarEclipsePicture& p) {
      return std::hypot(p.moonUpDeg, p.moonRightDeg) / (p.sunRadiusDeg + p.moonRadiusDeg);
    };
    EXPECT_NEAR(apart(frames.front().picture), 1.0, 1e-3);
    EXPECT_NEAR(apart(frames.back().picture), 1.0, 1e-3);
    EXPECT_LT(apart(top.picture), 0.1);
    EXPECT_TRUE(view.lunarPicture().contacts.empty());
  }
}

// The eclipses a place does not see, and why: none at the place, or the Sun
// below the horizon. 2026: the annular eclipse of 17 February is seen from
// Antarctica, the total one of 12-13 August from Europe at night in Japan.
TEST(EclipseView, EclipsesNotSeenSayWhy) {
  core::EclipseView view(sky::almanacTokyo());
  view.update({2026, 1, 1, 0, 0, 0});
  EXPECT_EQ(view.entries().front().texts.date, "2026年2月17日");
  const core::EclipseEntry* annular = entryOn(view, "2026年2月17日");
  ASSERT_NE(annular, nullptr);
  EXPECT_FALSE(annular->seen());
  EXPECT_EQ(annular->texts.seen, "見えない（この地点では食にならない）");
  EXPECT_TRUE(annular->texts.contacts.empty());
  EXPECT_TRUE(annular->texts.magnitude.empty());
  const core::EclipseEntry* night = entryOn(view, "2026年8月13日");
  ASSERT_NE(night, nullptr);
  EXPECT_FALSE(night->seen());
  EXPECT_EQ(night->texts.seen, "見えない（太陽が地平線の下）");
  EXPECT_EQ(night->texts.contacts.front().altitude.front(), '-');
  view.choose(static_cast<int>(annular - view.entries().data()));
  EXPECT_TRUE(view.solarFrames().empty());
  EXPECT_TRUE(view.lunarPicture().contacts.empty());
}

// The list is worked out again for a new year or a new place only; a new
// date chooses the first eclipse on or after it, and a time of the same day
// leaves the choice alone.
TEST(EclipseView, FollowsTheDateAndThePlace) {
  core::EclipseView view(sky::almanacTokyo());
  view.update({2026, 3, 3, 12, 0, 0});
  const int version = view.listVersion();
  const int march = view.chosen();
  view.update({2026, 3, 4, 0, 0, 0});
  EXPECT_EQ(view.listVersion(), version);
  EXPECT_EQ(view.chosen(), march + 1);
  view.choose(0);
  view.update({2026, 3, 4, 18, 30, 0});
  EXPECT_EQ(view.chosen(), 0) << "the same day keeps what the user chose";
  view.update({2027, 1, 1, 0, 0, 0});
  EXPECT_GT(view.listVersion(), version);
  EXPECT_EQ(view.span(), "2027年～2036年");
  const int before = view.listVersion();
  view.setPlace(*sky::findPlace("sapporo"));
  view.update({2027, 1, 1, 0, 0, 0});
  EXPECT_GT(view.listVersion(), before);
  // Some four eclipses a year, each once.
  EXPECT_GT(view.entries().size(), 30U);
  for (std::size_t i = 1; i < view.entries().size(); ++i)
    EXPECT_LT(view.entries()[i - 1].eclipse.greatestJdUT, view.entries()[i].eclipse.greatestJdUT);
}

}  // namespace
}  // namespace korvel
