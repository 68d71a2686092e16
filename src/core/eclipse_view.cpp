#include "core/eclipse_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/riseset_view.h"
#include "core/texts.h"
#include "sky/time.h"

namespace korvel::core {

namespace {

using sky::EclipseBody;
using sky::EclipseHorizon;
using sky::EclipseType;

constexpr double kMinuteDays = 1.0 / 1440.0;
constexpr double kRad = 3.14159265358979323846 / 180.0;
// The Moon's path through the shadow is drawn from a point every so often.
constexpr double kPathStepDays = 5.0 * kMinuteDays;

std::string fixed3(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

std::string dateOf(double jdUT) {
  const sky::LocalTime t = sky::jstFromJdUT(jdUT);
  return fillText(translate("core", "%1年%2月%3日"),
                  {std::to_string(t.year), std::to_string(t.month), std::to_string(t.day)});
}

EclipseContactTexts solarRow(const char* name, const sky::SolarContact& c, bool withAngle) {
  return {c.jdUT,
          translate("core", name),
          secondTimeText(c.jdUT),
          degreesText(c.sunAltitudeDeg, true),
          degreesText(c.sunAzimuthDeg, false),
          withAngle ? degreesText(c.positionAngleFromZenithDeg, false) : std::string()};
}

void addSolarRows(EclipseTexts& t, const sky::LocalSolarEclipse& l) {
  const std::pair<const char*, const std::optional<sky::SolarContact>*> rows[] = {
      {KORVEL_TEXT_NOOP("core", "食の始め"), &l.begin},
      {l.total ? KORVEL_TEXT_NOOP("core", "皆既の始め") : KORVEL_TEXT_NOOP("core", "金環の始め"), &l.centralBegin},
      {KORVEL_TEXT_NOOP("core", "食の最大"), &l.maximum},
      {l.total ? KORVEL_TEXT_NOOP("core", "皆既の終り") : KORVEL_TEXT_NOOP("core", "金環の終り"), &l.centralEnd},
      {KORVEL_TEXT_NOOP("core", "食の終り"), &l.end}};
  for (const auto& [name, contact] : rows)
    if (*contact) t.contacts.push_back(solarRow(name, **contact, true));
  t.magnitudeCaption = translate("core", "食分");
  t.obscurationCaption = translate("core", "面積比");
  if (!l.eclipsed) return;
  t.magnitude = fixed3(l.magnitude);
  t.obscuration = fixed3(l.obscuration);
}

void addLunarRows(EclipseTexts& t, const sky::LocalLunarEclipse& l) {
  const std::pair<const char*, const std::optional<sky::LunarContact>*> rows[] = {
      {KORVEL_TEXT_NOOP("core", "半影食の始め"), &l.p1}, {KORVEL_TEXT_NOOP("core", "部分食の始め"), &l.u1},
      {KORVEL_TEXT_NOOP("core", "皆既食の始め"), &l.u2}, {KORVEL_TEXT_NOOP("core", "食の最大"), &l.maximum},
      {KORVEL_TEXT_NOOP("core", "皆既食の終り"), &l.u3}, {KORVEL_TEXT_NOOP("core", "部分食の終り"), &l.u4},
      {KORVEL_TEXT_NOOP("core", "半影食の終り"), &l.p4}};
  for (const auto& [name, contact] : rows)
    if (*contact)
      t.contacts.push_back({(*contact)->jdUT, translate("core", name), secondTimeText((*contact)->jdUT),
                            degreesText((*contact)->moonAltitudeDeg, true),
                            degreesText((*contact)->moonAzimuthDeg, false), std::string()});
  t.magnitudeCaption = translate("core", "本影食分");
  t.obscurationCaption = translate("core", "半影食分");
  t.magnitude = fixed3(l.umbralMagnitude);
  t.obscuration = fixed3(l.penumbralMagnitude);
}

std::string seenText(const std::optional<sky::LocalSolarEclipse>& solar,
                     const std::optional<sky::LocalLunarEclipse>& lunar) {
  if (solar && !solar->eclipsed) return translate("core", "見えない（この地点では食にならない）");
  const bool seen = solar ? solar->seen : lunar && lunar->seen;
  if (!seen)
    return solar ? translate("core", "見えない（太陽が地平線の下）") : translate("core", "見えない（月が地平線の下）");
  const EclipseHorizon h = solar ? solar->horizon : lunar->horizon;
  if (h == EclipseHorizon::None) return translate("core", "見える");
  if (solar)
    return h == EclipseHorizon::Rise ? translate("core", "見える（日出帯食）")
                                     : translate("core", "見える（日入帯食）");
  return h == EclipseHorizon::Rise ? translate("core", "見える（月出帯食）") : translate("core", "見える（月入帯食）");
}

SolarFrame frameOf(const sky::SolarEclipseView& v) {
  SolarFrame f;
  f.jdUT = v.jdUT;
  const double pa = v.positionAngleFromZenithDeg * kRad;
  // The position angle runs from the zenith through the east, which is to
  // the left of the Sun facing it: counter-clockwise on the picture.
  f.picture = {v.sunSemiDiameterDeg, v.moonSemiDiameterDeg, v.separationDeg * std::cos(pa),
               -v.separationDeg * std::sin(pa), v.sunAltitudeDeg < 0};
  f.text = fillText(translate("core", "%1　食分 %2　面積比 %3　太陽高度 %4"),
                    {secondTimeText(v.jdUT), fixed3(std::max(v.magnitude, 0.0)), fixed3(v.obscuration),
                     degreesText(v.sunAltitudeDeg, true)});
  return f;
}

}  // namespace

std::string eclipseKindText(const sky::Eclipse& e) {
  const bool sun = e.body == EclipseBody::Sun;
  switch (e.type) {
    case EclipseType::Total: return sun ? translate("core", "皆既日食") : translate("core", "皆既月食");
    case EclipseType::Annular: return translate("core", "金環日食");
    case EclipseType::Hybrid: return translate("core", "金環皆既日食");
    case EclipseType::Partial: return sun ? translate("core", "部分日食") : translate("core", "部分月食");
    case EclipseType::Penumbral: return translate("core", "半影月食");
  }
  return {};
}

EclipseTexts eclipseTexts(const sky::Eclipse& eclipse, const std::optional<sky::LocalSolarEclipse>& solar,
                          const std::optional<sky::LocalLunarEclipse>& lunar) {
  EclipseTexts t;
  t.date = dateOf(eclipse.greatestJdUT);
  t.kind = eclipseKindText(eclipse);
  if (solar) addSolarRows(t, *solar);
  if (lunar) addLunarRows(t, *lunar);
  t.seen = seenText(solar, lunar);
  return t;
}

void EclipseView::setPlace(const sky::Place& place) {
  place_ = place;
  year_.reset();
}

void EclipseView::update(const LocalTime& instant) {
  const int year = static_cast<int>(instant.year);
  const bool newList = !year_ || *year_ != year;
  if (newList) work(year);
  const bool newDate =
      !date_ || date_->year != instant.year || date_->month != instant.month || date_->day != instant.day;
  if (!newList && !newDate) return;
  date_ = instant;
  date_->hour = date_->minute = date_->second = 0;
  const double from = sky::jdUTFromJst(*date_);
  const auto first = std::find_if(entries_.begin(), entries_.end(), [&](const EclipseEntry& e) {
    return sky::jstDayOf(e.eclipse.greatestJdUT) >= sky::jstDayOf(from);
  });
  choose(first == entries_.end() ? -1 : static_cast<int>(first - entries_.begin()));
}

void EclipseView::work(int year) {
  year_ = year;
  entries_.clear();
  const sky::Observer where = sky::observerOf(place_);
  const double from = sky::jdUTFromJst({year, 1, 1, 0, 0, 0});
  const double to = sky::jdUTFromJst({year + kYears, 1, 1, 0, 0, 0});
  for (const sky::Eclipse& e : sky::eclipsesBetween(from, to)) {
    EclipseEntry entry{sky::eclipseAtPlace(e, where), {}};
    entry.texts = eclipseTexts(e, entry.solar, entry.lunar);
    entries_.push_back(std::move(entry));
  }
  span_ = fillText(translate("core", "%1年～%2年"), {std::to_string(year), std::to_string(year + kYears - 1)});
  ++listVersion_;
  chosen_ = -1;
}

void EclipseView::choose(int index) {
  chosen_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
  prepareChosen();
}

void EclipseView::prepareChosen() {
  frames_.clear();
  maximumFrame_ = 0;
  lunar_ = {};
  if (chosen_ < 0) return;
  const EclipseEntry& e = entries_[static_cast<std::size_t>(chosen_)];
  const sky::Observer where = sky::observerOf(place_);
  if (e.solar && e.solar->eclipsed && e.solar->begin && e.solar->end) {
    std::vector<double> instants;
    for (double jd = e.solar->begin->jdUT; jd < e.solar->end->jdUT; jd += kMinuteDays) instants.push_back(jd);
    for (const EclipseContactTexts& c : e.texts.contacts) instants.push_back(c.jdUT);
    std::sort(instants.begin(), instants.end());
    // The first contact is also the first minute: one frame, not two alike.
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    for (const sky::SolarEclipseView& v : sky::solarEclipseViews(e.eclipse, where, instants))
      frames_.push_back(frameOf(v));
    const double peak = e.solar->maximum->jdUT;
    maximumFrame_ = static_cast<int>(
        std::find_if(frames_.begin(), frames_.end(), [&](const SolarFrame& f) { return f.jdUT == peak; }) -
        frames_.begin());
  }
  if (e.lunar && !e.texts.contacts.empty()) {
    std::vector<double> contacts;
    for (const EclipseContactTexts& c : e.texts.contacts) contacts.push_back(c.jdUT);
    std::vector<double> path;
    for (double jd = contacts.front(); jd < contacts.back(); jd += kPathStepDays) path.push_back(jd);
    path.push_back(contacts.back());
    const auto at = sky::lunarEclipseViews(e.eclipse, contacts);
    for (const sky::LunarEclipseView& v : at) lunar_.contacts.push_back({v.moonNorthDeg, v.moonEastDeg});
    for (const sky::LunarEclipseView& v : sky::lunarEclipseViews(e.eclipse, path))
      lunar_.path.push_back({v.moonNorthDeg, v.moonEastDeg});
    const double peak = e.lunar->maximum->jdUT;
    lunar_.maximum = static_cast<int>(std::find(contacts.begin(), contacts.end(), peak) - contacts.begin());
    const sky::LunarEclipseView& m = at[static_cast<std::size_t>(lunar_.maximum)];
    lunar_.umbraRadiusDeg = m.umbraRadiusDeg;
    lunar_.penumbraRadiusDeg = m.penumbraRadiusDeg;
    lunar_.moonRadiusDeg = m.moonSemiDiameterDeg;
    lunar_.total = e.eclipse.type == EclipseType::Total;
  }
}

}  // namespace korvel::core
