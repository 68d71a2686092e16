#include "ui/koyomi/koyomi_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolTip>

#include "core/almanac_text.h"
#include "core/calculation.h"
#include "core/calendar.h"
#include "core/platform.h"
#include "render/drawings.h"
#include "sky/time.h"
#include "ui/app_setup.h"
#include "ui/data/print_text.h"
#include "ui/qt_surface.h"
#include "ui/twips.h"

namespace korvel::ui {

namespace {

QString tx(const char* source) { return QCoreApplication::translate("KoyomiWindow", source); }

// The names the calendar gives, for the translations: the terms, 六曜, the
// 雑節, the 行事 and the phases.
[[maybe_unused]] const char* const kCalendarNames[] = {
    QT_TRANSLATE_NOOP("Koyomi", "春分"),       QT_TRANSLATE_NOOP("Koyomi", "清明"),
    QT_TRANSLATE_NOOP("Koyomi", "穀雨"),       QT_TRANSLATE_NOOP("Koyomi", "立夏"),
    QT_TRANSLATE_NOOP("Koyomi", "小満"),       QT_TRANSLATE_NOOP("Koyomi", "芒種"),
    QT_TRANSLATE_NOOP("Koyomi", "夏至"),       QT_TRANSLATE_NOOP("Koyomi", "小暑"),
    QT_TRANSLATE_NOOP("Koyomi", "大暑"),       QT_TRANSLATE_NOOP("Koyomi", "立秋"),
    QT_TRANSLATE_NOOP("Koyomi", "処暑"),       QT_TRANSLATE_NOOP("Koyomi", "白露"),
    QT_TRANSLATE_NOOP("Koyomi", "秋分"),       QT_TRANSLATE_NOOP("Koyomi", "寒露"),
    QT_TRANSLATE_NOOP("Koyomi", "霜降"),       QT_TRANSLATE_NOOP("Koyomi", "立冬"),
    QT_TRANSLATE_NOOP("Koyomi", "小雪"),       QT_TRANSLATE_NOOP("Koyomi", "大雪"),
    QT_TRANSLATE_NOOP("Koyomi", "冬至"),       QT_TRANSLATE_NOOP("Koyomi", "小寒"),
    QT_TRANSLATE_NOOP("Koyomi", "大寒"),       QT_TRANSLATE_NOOP("Koyomi", "立春"),
    QT_TRANSLATE_NOOP("Koyomi", "雨水"),       QT_TRANSLATE_NOOP("Koyomi", "啓蟄"),
    QT_TRANSLATE_NOOP("Koyomi", "大安"),       QT_TRANSLATE_NOOP("Koyomi", "赤口"),
    QT_TRANSLATE_NOOP("Koyomi", "先勝"),       QT_TRANSLATE_NOOP("Koyomi", "友引"),
    QT_TRANSLATE_NOOP("Koyomi", "先負"),       QT_TRANSLATE_NOOP("Koyomi", "仏滅"),
    QT_TRANSLATE_NOOP("Koyomi", "節分"),       QT_TRANSLATE_NOOP("Koyomi", "彼岸入り"),
    QT_TRANSLATE_NOOP("Koyomi", "彼岸"),       QT_TRANSLATE_NOOP("Koyomi", "彼岸の中日"),
    QT_TRANSLATE_NOOP("Koyomi", "彼岸明け"),   QT_TRANSLATE_NOOP("Koyomi", "社日"),
    QT_TRANSLATE_NOOP("Koyomi", "八十八夜"),   QT_TRANSLATE_NOOP("Koyomi", "二百十日"),
    QT_TRANSLATE_NOOP("Koyomi", "二百二十日"), QT_TRANSLATE_NOOP("Koyomi", "入梅"),
    QT_TRANSLATE_NOOP("Koyomi", "半夏生"),     QT_TRANSLATE_NOOP("Koyomi", "土用の入り"),
    QT_TRANSLATE_NOOP("Koyomi", "伝統的七夕"), QT_TRANSLATE_NOOP("Koyomi", "中秋の名月"),
    QT_TRANSLATE_NOOP("Koyomi", "十三夜"),     QT_TRANSLATE_NOOP("Koyomi", "新月"),
    QT_TRANSLATE_NOOP("Koyomi", "上弦"),       QT_TRANSLATE_NOOP("Koyomi", "満月"),
    QT_TRANSLATE_NOOP("Koyomi", "下弦"),       QT_TRANSLATE_NOOP("Koyomi", "大潮"),
    QT_TRANSLATE_NOOP("Koyomi", "中潮"),       QT_TRANSLATE_NOOP("Koyomi", "小潮"),
    QT_TRANSLATE_NOOP("Koyomi", "長潮"),       QT_TRANSLATE_NOOP("Koyomi", "若潮"),
};

QString name(const char* calendarName) { return QCoreApplication::translate("Koyomi", calendarName); }

// The few words a day's box gives in a shorter form than a sentence: the
// phases' names beside their times. The Japanese words are the same.
constexpr const char* kInBox = "in a day's box";
[[maybe_unused]] const char* const kBoxWords[][2] = {
    QT_TRANSLATE_NOOP3("Koyomi", "新月", "in a day's box"),
    QT_TRANSLATE_NOOP3("Koyomi", "上弦", "in a day's box"),
    QT_TRANSLATE_NOOP3("Koyomi", "満月", "in a day's box"),
    QT_TRANSLATE_NOOP3("Koyomi", "下弦", "in a day's box"),
};
QString phaseInBox(int quarter) { return QCoreApplication::translate("Koyomi", sky::moonPhaseName(quarter), kInBox); }

// "16:29": the time of an instant to the almanac's minute, as korvel-cli
// prints it.
QString minuteText(double jdUT) { return QString::fromStdString(core::almanacTimeText(jdUT)); }

constexpr int kFirstYear = 1583;
constexpr int kLastYear = 32767;

// The rim of a drawn Moon, on its light ground.
const QColor kMoonRim(0x80, 0x80, 0x80);

// The colours of a page.
struct Colours {
  QColor background, outside, text, faint, grid, sunday, saturday, term, event, today;
  QColor fullMoon;  // the mark and the name of the year's largest or smallest full moon
};

// The full moon's mark: a pale gold disc, large or small, with a rim of
// the mark's colour, that reads on a light or a dark page.
const QColor kFullMoonDisc(0xff, 0xdc, 0x5a);

Colours coloursFor(bool dark) {
  if (dark)
    return {QColor(0x20, 0x22, 0x26), QColor(0x2c, 0x2e, 0x33), QColor(0xee, 0xee, 0xee), QColor(0x9a, 0x9a, 0x9a),
            QColor(0x60, 0x63, 0x6a), QColor(0xff, 0x7a, 0x7a), QColor(0x80, 0xb4, 0xff), QColor(0x7c, 0xd9, 0x8a),
            QColor(0xf0, 0xb0, 0xf0), QColor(0x5a, 0x50, 0x20), QColor(0xff, 0xc8, 0x60)};
  return {Qt::white,
          QColor(0xf2, 0xf2, 0xf2),
          Qt::black,
          QColor(0x60, 0x60, 0x60),
          QColor(0xa0, 0xa0, 0xa0),
          QColor(0xc8, 0x00, 0x00),
          QColor(0x00, 0x3c, 0xc8),
          QColor(0x00, 0x6e, 0x1e),
          QColor(0x8c, 0x00, 0x8c),
          QColor(0xff, 0xf4, 0xc0),
          QColor(0x96, 0x5a, 0x00)};
}

// A render surface on a painter whose coordinates are twips.
class PainterSurface : public render::Surface {
 public:
  explicit PainterSurface(QPainter& p) : p_(p) {}
  void setFillSolid(bool solid) override { solid_ = solid; }
  void setFillColor(render::Rgb c) override { fill_ = QColor(c.r, c.g, c.b); }
  void setLineWidth(int pixels) override { width_ = std::max(1, pixels); }
  void ellipse(double x, double y, double r, render::Rgb outline, double aspect) override {
    const double rx = aspect >= 1 ? r / aspect : r;
    const double ry = aspect >= 1 ? r : r * aspect;
    prepare(outline);
    p_.drawEllipse(QRectF(x - rx, y - ry, 2 * rx, 2 * ry));
  }
  void halfDisc(double x, double y, double r, render::Rgb outline, double start, double end) override {
    prepare(outline);
    drawHalfDisc(p_, QRectF(x - r, y - r, 2 * r, 2 * r), start, end);
  }
  void line(double x1, double y1, double x2, double y2, render::Rgb c) override {
    p_.setPen(QPen(QColor(c.r, c.g, c.b), width_ * kTwipsPerPixel));
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  void clear() override {}
  double scaleWidth() const override { return 0; }
  double scaleHeight() const override { return 0; }

 private:
  void prepare(render::Rgb outline) {
    p_.setPen(QPen(QColor(outline.r, outline.g, outline.b), 0));
    p_.setBrush(solid_ ? QBrush(fill_) : Qt::NoBrush);
  }
  QPainter& p_;
  bool solid_ = false;
  QColor fill_;
  int width_ = 1;
};

// A font whose size is given in twips (the painter's units).
QFont twipsFont(int twips, bool bold = false) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(twips);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// The Moon of the program's drawing at `centre`, radius `r` (twips), on a
// disc of the light face it is drawn for (render::kPictureFace), with a
// grey rim: a new moon is a black disc on light grey under any palette.
void drawMoon(QPainter& p, QPointF centre, double r, double e, double k) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(toQColor(render::kPictureFace));
  const double ground = r + std::max(45.0, r / 3);
  p.drawEllipse(centre, ground, ground);
  PainterSurface moon(p);
  render::drawPhase(moon, centre.x(), centre.y(), r, e, k);
  p.setPen(QPen(kMoonRim, 0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, r, r);
  p.restore();
}

// The mark of the year's largest (a disc as high as most of the line) or
// smallest (a small disc inside the same ring) full moon, at the start of
// its line.
void drawFullMoonMark(QPainter& p, const BoxLine& line, bool largest, const QColor& colour) {
  const double outer = 0.36 * line.rect.height();
  const QPointF centre(line.rect.left() + outer, line.rect.center().y());
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(colour, 15));
  p.setBrush(largest ? QBrush(kFullMoonDisc) : Qt::NoBrush);
  p.drawEllipse(centre, outer, outer);
  if (!largest) {
    const double inner = 0.5 * outer;
    p.setBrush(kFullMoonDisc);
    p.drawEllipse(centre, inner, inner);
  }
  p.restore();
}

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace

QString lunarDateLabel(const sky::KoyomiDay& day) {
  if (!day.lunar) return {};
  const sky::LunarDate& d = *day.lunar;
  // The first of a month names the month; the other days are marked as
  // dates of the old calendar, which English spells out ("Lunar 10/23").
  if (d.day == 1)
    return (d.leap ? tx(QT_TRANSLATE_NOOP("KoyomiWindow", "閏%1月1日"))
                   : tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1月1日")))
        .arg(d.month);
  return (d.leap ? tx(QT_TRANSLATE_NOOP("KoyomiWindow", "旧閏%1/%2"))
                 : tx(QT_TRANSLATE_NOOP("KoyomiWindow", "旧%1/%2")))
      .arg(d.month)
      .arg(d.day);
}

QString monthTitle(int year, int month) {
  static const char* const kMonths[] = {
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年1月"),  QT_TRANSLATE_NOOP("KoyomiWindow", "%1年2月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年3月"),  QT_TRANSLATE_NOOP("KoyomiWindow", "%1年4月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年5月"),  QT_TRANSLATE_NOOP("KoyomiWindow", "%1年6月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年7月"),  QT_TRANSLATE_NOOP("KoyomiWindow", "%1年8月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年9月"),  QT_TRANSLATE_NOOP("KoyomiWindow", "%1年10月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "%1年11月"), QT_TRANSLATE_NOOP("KoyomiWindow", "%1年12月")};
  if (month < 1 || month > 12) return {};
  return tx(kMonths[month - 1]).arg(year);
}

QString dayNotes(const sky::KoyomiDay& day) {
  QStringList notes;
  for (const sky::SolarTerm& t : day.terms) notes << name(sky::solarTermName(t.index));
  for (const std::string& z : day.zassetsu) notes << name(z.c_str());
  for (const std::string& e : day.events) notes << name(e.c_str());
  // The separator of the names in a day's box.
  return notes.join(tx(QT_TRANSLATE_NOOP("KoyomiWindow", "・")));
}

QString dayDescription(const sky::KoyomiDay& day) {
  static const char* const kWeekdays[] = {
      QT_TRANSLATE_NOOP("KoyomiWindow", "日曜日"), QT_TRANSLATE_NOOP("KoyomiWindow", "月曜日"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "火曜日"), QT_TRANSLATE_NOOP("KoyomiWindow", "水曜日"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "木曜日"), QT_TRANSLATE_NOOP("KoyomiWindow", "金曜日"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "土曜日")};
  QStringList parts;
  parts << tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1年%2月%3日 %4"))
               .arg(day.year)
               .arg(day.month)
               .arg(day.dayOfMonth)
               .arg(tx(kWeekdays[day.weekday]));
  if (day.lunar) {
    const sky::LunarDate& d = *day.lunar;
    parts << (d.leap ? tx(QT_TRANSLATE_NOOP("KoyomiWindow", "旧暦 閏%1月%2日"))
                     : tx(QT_TRANSLATE_NOOP("KoyomiWindow", "旧暦 %1月%2日")))
                 .arg(d.month)
                 .arg(d.day);
  }
  if (day.rokuyo) parts << name(sky::rokuyoName(*day.rokuyo));
  // The tide name says what it is: a name after the Moon's phase.
  if (day.tide)
    parts << tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1（潮名: 月の満ち欠けによる呼び名で、潮位の予報ではない）"))
                 .arg(name(sky::tideName(*day.tide)));
  parts << tx(QT_TRANSLATE_NOOP("KoyomiWindow", "正午月齢 %1")).arg(day.noonAge, 0, 'f', 1);
  if (day.phase)
    parts << tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1 %2"))
                 .arg(name(sky::moonPhaseName(day.phase->quarter)), minuteText(day.phase->jdUT));
  for (const sky::SolarTerm& t : day.terms)
    parts << tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1 %2")).arg(name(sky::solarTermName(t.index)), minuteText(t.jdUT));
  for (const std::string& z : day.zassetsu) parts << name(z.c_str());
  for (const std::string& e : day.events) parts << name(e.c_str());
  // The separator of the parts of a day's description.
  return parts.join(tx(QT_TRANSLATE_NOOP("KoyomiWindow", "、")));
}

QString fullMoonLabel(const FullMoonMark& mark) {
  return mark.largest ? tx(QT_TRANSLATE_NOOP("KoyomiWindow", "最大の満月"))
                      : tx(QT_TRANSLATE_NOOP("KoyomiWindow", "最小の満月"));
}

QString fullMoonDescription(const FullMoonMark& mark) {
  return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1（%2、視直径 %3）"))
      .arg(fullMoonLabel(mark), minuteText(mark.size.jdUT),
           QString::fromStdString(core::arcMinutesText(mark.size.apparentDiameterDeg)));
}

QString eclipseLabel(const EclipseMark& mark) {
  if (mark.body == sky::EclipseBody::Sun) {
    if (mark.type == sky::EclipseType::Total) return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "皆既日食"));
    if (mark.type == sky::EclipseType::Annular) return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "金環日食"));
    return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "部分日食"));
  }
  if (mark.type == sky::EclipseType::Total) return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "皆既月食"));
  if (mark.type == sky::EclipseType::Partial) return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "部分月食"));
  return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "半影月食"));
}

QString eclipseDescription(const EclipseMark& mark) {
  return tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1（食の最大 %2、食分 %3）"))
      .arg(eclipseLabel(mark), minuteText(mark.maximumJdUT), QString::number(mark.magnitude, 'f', 3));
}

QString dayDescription(const KoyomiCell& cell) {
  QString text = dayDescription(cell.day);
  const QString separator = tx(QT_TRANSLATE_NOOP("KoyomiWindow", "、"));
  if (cell.fullMoon) text += separator + fullMoonDescription(*cell.fullMoon);
  if (cell.eclipse) text += separator + eclipseDescription(*cell.eclipse);
  return text;
}

std::vector<BoxLine> layOutDay(const sky::KoyomiDay& day, const QRectF& area,
                               const std::optional<FullMoonMark>& fullMoon, const std::optional<EclipseMark>& eclipse) {
  const QString lunar = lunarDateLabel(day);
  const QString rokuyo = day.rokuyo ? name(sky::rokuyoName(*day.rokuyo)) : QString();
  const QString tide = day.tide ? name(sky::tideName(*day.tide)) : QString();
  const QString age = tx(QT_TRANSLATE_NOOP("KoyomiWindow", "月齢 %1")).arg(day.noonAge, 0, 'f', 1);
  // The names, each but the last with the separator's mark ("・", ","); the
  // rest of the separator (a space in English) joins names on a line.
  const QString separator = tx(QT_TRANSLATE_NOOP("KoyomiWindow", "・"));
  const QString mark = separator.trimmed(), joiner = separator.mid(mark.size());
  QStringList names;
  for (const sky::SolarTerm& t : day.terms) names << name(sky::solarTermName(t.index));
  for (const std::string& z : day.zassetsu) names << name(z.c_str());
  for (const std::string& e : day.events) names << name(e.c_str());
  for (int i = 0; i + 1 < names.size(); ++i) names[i] += mark;

  const auto attempt = [&](int size, double height, bool withAge) {
    const QFontMetricsF plain(twipsFont(size)), bold(twipsFont(size, true));
    const double width = area.width();
    const double gap = 2 * plain.horizontalAdvance(QLatin1Char(' '));
    std::vector<BoxLine> lines;
    const auto add = [&](BoxLine::Kind kind, const QString& left, const QString& right, bool isBold = false,
                         double indent = 0) {
      BoxLine l;
      l.kind = kind;
      l.rect = QRectF(area.left(), area.top() + static_cast<double>(lines.size()) * height, width, height);
      l.left = left;
      l.right = right;
      l.fontTwips = size;
      l.bold = isBold;
      l.indent = indent;
      lines.push_back(l);
    };
    const auto besides = [&](const QString& left, const QString& right) {
      return plain.horizontalAdvance(left) + gap + plain.horizontalAdvance(right) <= width;
    };
    QString waiting = rokuyo;  // 六曜 not yet placed
    if (!lunar.isEmpty() || !rokuyo.isEmpty()) {
      const bool both = rokuyo.isEmpty() || besides(lunar, rokuyo);
      add(BoxLine::Lunar, lunar, both ? rokuyo : QString());
      if (both) waiting.clear();
    }
    // The tide name goes with the age: beside it, or on a line of its own,
    // and out with it when the names need the room.
    QString tideWaiting = withAge ? tide : QString();
    if (withAge) {
      const bool both = !waiting.isEmpty() && besides(age, waiting);
      const bool withTide = !both && !tide.isEmpty() && besides(age, tide);
      add(BoxLine::Age, age, both ? waiting : withTide ? tide : QString());
      if (both) waiting.clear();
      if (withTide) tideWaiting.clear();
    }
    if (!waiting.isEmpty()) add(BoxLine::Lunar, QString(), waiting);
    if (!tideWaiting.isEmpty()) add(BoxLine::Tide, QString(), tideWaiting);
    if (day.phase) {
      const QString text = QStringLiteral("%1 %2").arg(phaseInBox(day.phase->quarter), minuteText(day.phase->jdUT));
      add(BoxLine::Phase, text, QString(), true, 0.9 * height);
    }
    // The year's largest or smallest full moon: its mark, and its name
    // whole on the line (or a smaller face).
    bool markFits = true;
    if (fullMoon) {
      const QString label = fullMoonLabel(*fullMoon);
      add(BoxLine::FullMoon, label, QString(), true, 0.9 * height);
      markFits = 0.9 * height + bold.horizontalAdvance(label) <= width;
    }
    // An eclipse seen here: its name whole on the line.
    if (eclipse) {
      const QString label = eclipseLabel(*eclipse);
      add(BoxLine::Eclipse, label, QString(), true);
      markFits = markFits && bold.horizontalAdvance(label) <= width;
    }
    // The names, as many to a line as fit; a name longer than a line is
    // broken between its words, or its characters where it has no spaces.
    QString line;
    const auto fits = [&](const QString& text) { return bold.horizontalAdvance(text) <= width; };
    const auto flush = [&] {
      if (!line.isEmpty()) add(BoxLine::Notes, line, QString(), true);
      line.clear();
    };
    for (const QString& n : names) {
      if (!line.isEmpty() && fits(line + joiner + n)) {
        line += joiner + n;
        continue;
      }
      flush();
      if (fits(n)) {
        line = n;
        continue;
      }
      for (const QString& word : n.split(QLatin1Char(' '))) {
        const QString next = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(next)) {
          line = next;
          continue;
        }
        flush();
        for (const QChar ch : word) {
          if (!line.isEmpty() && !fits(line + ch)) flush();
          line += ch;
        }
      }
    }
    flush();
    return std::make_pair(lines, markFits && static_cast<double>(lines.size()) * height <= area.height());
  };
  // The face and the line's height, from the usual ones to the smallest
  // that still reads (nine pixels on screen, about 8.5 points on paper).
  constexpr std::pair<int, double> kSizes[] = {{180, 240}, {165, 220}, {150, 200}, {150, 180}, {135, 162}};
  std::vector<BoxLine> lines;
  for (const bool withAge : {true, false})
    for (const auto& [size, height] : kSizes) {
      bool fit = false;
      std::tie(lines, fit) = attempt(size, height, withAge);
      if (fit) return lines;
    }
  return lines;
}

// ---- the window ---------------------------------------------------------------------

KoyomiWindow::KoyomiWindow(core::Calculation& calculation, core::Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), calculation_(calculation), platform_(platform) {
  setObjectName(QStringLiteral("KoyomiWindow"));
  setWindowTitle(tx(QT_TRANSLATE_NOOP("KoyomiWindow", "こよみ")));
  setAccessibleName(windowTitle());
  setFixedSize(px(kWidthTwips), px(kHeightTwips));
  // Laid out in twips for the window's own font: a theme's application font
  // coming later must not replace it.
  holdWindowFont(*this);
  buildControls();
  // It follows the instants the program calculates (推算, a step, a tick),
  // not each keystroke in the main window's fields.
  listener_ = calculation_.onCalculated([this] { followCalculation(); });
}

KoyomiWindow::~KoyomiWindow() { calculation_.forget(listener_); }

void KoyomiWindow::buildControls() {
  struct Button {
    const char* objectName;
    const char* caption;
    const char* accessible;
    int left, width;
    std::function<void()> run;
  };
  const int top = 120, height = 420;
  const Button buttons[] = {
      {"PreviousYearButton", QT_TRANSLATE_NOOP("KoyomiWindow", "<< 前年"),
       QT_TRANSLATE_NOOP("KoyomiWindow", "前の年の同じ月"), 120, 1050, [this] { showMonth(year_ - 1, month_); }},
      {"PreviousMonthButton", QT_TRANSLATE_NOOP("KoyomiWindow", "< 前月"), QT_TRANSLATE_NOOP("KoyomiWindow", "前の月"),
       1230, 1050, [this] { showMonth(year_, month_ - 1); }},
      {"NextMonthButton", QT_TRANSLATE_NOOP("KoyomiWindow", "翌月 >"), QT_TRANSLATE_NOOP("KoyomiWindow", "次の月"),
       8310, 1050, [this] { showMonth(year_, month_ + 1); }},
      {"NextYearButton", QT_TRANSLATE_NOOP("KoyomiWindow", "翌年 >>"),
       QT_TRANSLATE_NOOP("KoyomiWindow", "次の年の同じ月"), 9420, 1050, [this] { showMonth(year_ + 1, month_); }},
      {"TodayButton", QT_TRANSLATE_NOOP("KoyomiWindow", "今日"), QT_TRANSLATE_NOOP("KoyomiWindow", "今日の月"), 10530,
       900, [this] { showToday(); }},
      {"PrintButton", QT_TRANSLATE_NOOP("KoyomiWindow", "印刷..."),
       QT_TRANSLATE_NOOP("KoyomiWindow", "この月を A4 横に印刷"), 11490, 1230, [this] { printMonth(); }},
  };
  for (const Button& b : buttons) {
    auto* button = new QPushButton(tx(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.objectName));
    button->setAccessibleName(tx(b.accessible));
    button->setToolTip(tx(b.accessible));
    button->setGeometry(pxRect(b.left, top, b.width, height));
    connect(button, &QPushButton::clicked, this, b.run);
  }
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("MonthTitle"));
  title_->setAlignment(Qt::AlignCenter);
  QFont f = title_->font();
  f.setPixelSize(22);
  f.setBold(true);
  title_->setFont(f);
  title_->setGeometry(pxRect(2400, top - 60, 5790, 360));
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("MonthNote"));
  note_->setAlignment(Qt::AlignCenter);
  note_->setGeometry(pxRect(2400, top + 300, 5790, 240));
  grid_ = new KoyomiGrid(*this, this);
  grid_->setGeometry(pxRect(120, 720, KoyomiGrid::kWidth, KoyomiGrid::kHeight));
}

void KoyomiWindow::showMonth(int year, int month) {
  year += (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
  month = ((month - 1) % 12 + 12) % 12 + 1;
  if (year < kFirstYear) year = kFirstYear, month = 1;
  if (year > kLastYear) year = kLastYear, month = 12;
  if (year == year_ && month == month_ && !cells_.empty()) return;
  year_ = year;
  month_ = month;
  rebuild();
}

void KoyomiWindow::rebuild() {
  const std::int64_t first = sky::daysFromCivil(year_, month_, 1);
  const std::int64_t start = first - sky::weekday(year_, month_, 1);
  const std::int64_t end = start + 42;
  const std::int64_t lastDay = sky::daysFromCivil(year_, month_, sky::daysInMonth(year_, month_));
  std::vector<sky::KoyomiDay> days;
  // The old calendar from its first date on; the rest for every date.
  if (start < sky::kFirstLunarDay) {
    const std::int64_t split = std::min(end, sky::kFirstLunarDay);
    days = sky::koyomiBetween(start, split, false);
    if (split < end) {
      auto later = sky::koyomiBetween(split, end, true);
      days.insert(days.end(), later.begin(), later.end());
    }
  } else {
    days = sky::koyomiBetween(start, end, true);
  }
  cells_.clear();
  for (const sky::KoyomiDay& d : days) {
    KoyomiCell c;
    c.day = d;
    c.inMonth = d.day >= first && d.day <= lastDay;
    const sky::ProgramValues v = sky::noonValues(d);
    c.phaseAngleDeg = v.phaseAngleDeg;
    c.illuminatedFraction = v.illuminatedFraction;
    if (d.phase && d.phase->quarter == 2) c.fullMoon = fullMoonMarkOf(d);
    c.eclipse = eclipseMarkOf(d);
    cells_.push_back(std::move(c));
  }
  title_->setText(monthTitle(year_, month_));
  note_->setText(first < sky::kFirstLunarDay
                     ? tx(QT_TRANSLATE_NOOP("KoyomiWindow", "1844年より前の旧暦と六曜は示しません"))
                     : QString());
  grid_->setAccessibleName(tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1のこよみ")).arg(monthTitle(year_, month_)));
  grid_->choose(static_cast<int>(first - start));
  grid_->update();
}

const sky::YearsFullMoons& KoyomiWindow::fullMoonsOf(int year) {
  // A page holds days of two years at most; paging on keeps a few more.
  if (fullMoonYears_.size() > 8 && !fullMoonYears_.contains(year)) fullMoonYears_.clear();
  const auto known = fullMoonYears_.find(year);
  if (known != fullMoonYears_.end()) return known->second;
  return fullMoonYears_.emplace(year, sky::fullMoonExtremesOfYear(year)).first->second;
}

std::optional<FullMoonMark> KoyomiWindow::fullMoonMarkOf(const sky::KoyomiDay& day) {
  const sky::YearsFullMoons& year = fullMoonsOf(day.year);
  // On the date of Japan Standard Time it falls on, as the day's phase.
  for (const FullMoonMark mark : {FullMoonMark{true, year.largest}, FullMoonMark{false, year.smallest}})
    if (sky::jstDayOf(mark.size.jdUT) == day.day) return mark;
  return std::nullopt;
}

void KoyomiWindow::setPlace(std::function<sky::Place()> place) {
  place_ = std::move(place);
  if (askPlace()) rebuild();
}

bool KoyomiWindow::askPlace() {
  sky::Place place = place_ ? place_() : sky::almanacTokyo();
  if (place.key == eclipsePlace_.key && place.latitudeDeg == eclipsePlace_.latitudeDeg &&
      place.longitudeDeg == eclipsePlace_.longitudeDeg)
    return false;
  eclipseYears_.clear();
  eclipsePlace_ = std::move(place);
  return true;
}

const std::vector<EclipseMark>& KoyomiWindow::eclipsesOf(int year) {
  const sky::Place& place = eclipsePlace_;
  if (eclipseYears_.size() > 8 && !eclipseYears_.contains(year)) eclipseYears_.clear();
  const auto known = eclipseYears_.find(year);
  if (known != eclipseYears_.end()) return known->second;
  // The year of Japan Standard Time, and a day each side for a maximum near
  // its ends; the day of each is chosen by its date below.
  const double from = sky::jdUTOfJstNoon(sky::daysFromCivil(year, 1, 1)) - 1.5;
  const double to = sky::jdUTOfJstNoon(sky::daysFromCivil(year + 1, 1, 1)) + 0.5;
  const sky::Observer here = sky::observerOf(place);
  std::vector<EclipseMark> marks;
  for (const sky::Eclipse& e : sky::eclipsesBetween(from, to)) {
    const sky::EclipseAtPlace at = sky::eclipseAtPlace(e, here);
    if (!at.seen()) continue;
    if (at.solar && at.solar->maximum) {
      // Total or annular only where the Moon's shadow passes.
      const sky::LocalSolarEclipse& local = *at.solar;
      const sky::EclipseType type = !local.centralBegin ? sky::EclipseType::Partial
                                    : local.total       ? sky::EclipseType::Total
                                                        : sky::EclipseType::Annular;
      marks.push_back({e.body, type, local.maximum->jdUT, local.magnitude});
    } else if (at.lunar && at.lunar->maximum) {
      const sky::LocalLunarEclipse& local = *at.lunar;
      marks.push_back({e.body, e.type, local.maximum->jdUT,
                       e.type == sky::EclipseType::Penumbral ? local.penumbralMagnitude : local.umbralMagnitude});
    }
  }
  return eclipseYears_.emplace(year, std::move(marks)).first->second;
}

std::optional<EclipseMark> KoyomiWindow::eclipseMarkOf(const sky::KoyomiDay& day) {
  for (const EclipseMark& mark : eclipsesOf(day.year))
    if (sky::jstDayOf(mark.maximumJdUT) == day.day) return mark;
  return std::nullopt;
}

void KoyomiWindow::showToday() {
  const core::LocalTime now = platform_.now();
  showMonth(now.year, now.month);
  grid_->choose(static_cast<int>(sky::daysFromCivil(now.year, now.month, now.day) -
                                 sky::daysFromCivil(year_, month_, 1) + sky::weekday(year_, month_, 1)));
}

void KoyomiWindow::followCalculation() {
  const core::LocalTime t = calculation_.instant();
  const int y = t.year, m = t.month, d = t.day;
  if (!(y >= kFirstYear && y <= kLastYear && m >= 1 && m <= 12)) return;
  showMonth(static_cast<int>(y), static_cast<int>(m));
  if (!(d >= 1 && d <= sky::daysInMonth(year_, month_))) return;
  // A tick within the same day changes nothing on the page.
  const int index = d - 1 + sky::weekday(year_, month_, 1);
  if (index != grid_->chosen()) grid_->choose(index);
}

void KoyomiWindow::setCalculationDate(int year, int month, int day) { calculation_.setDate(year, month, day); }

bool KoyomiWindow::printMonthToPdf(const QString& path, std::string& reason) {
  return !path.isEmpty() && printOn(path, reason);
}

bool KoyomiWindow::printOn(const QString& pdfPath, std::string& reason) {
  const QString title = tx(QT_TRANSLATE_NOOP("KoyomiWindow", "%1のこよみ")).arg(monthTitle(year_, month_));
  return printPages(title.toStdString(), reason, pdfPath, QPageLayout::Landscape, [&](QPainter& p, QPrinter& printer) {
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    // The title above the grid, then the grid scaled to the rest of the page.
    const double titleTwips = 600;
    const double scale =
        std::min(area.width() / KoyomiGrid::kWidth, area.height() / (KoyomiGrid::kHeight + titleTwips));
    p.save();
    // Centred across the page.
    p.translate((area.width() - KoyomiGrid::kWidth * scale) / 2, 0);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    p.setFont(twipsFont(360, true));
    p.drawText(QRectF(0, 0, KoyomiGrid::kWidth, titleTwips - 120), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(twipsFont(180));
    p.drawText(QRectF(0, 0, KoyomiGrid::kWidth, titleTwips - 120), Qt::AlignRight | Qt::AlignVCenter,
               tx(QT_TRANSLATE_NOOP("KoyomiWindow", "時刻は日本標準時、月の絵と月齢は正午")));
    p.translate(0, titleTwips);
    grid_->paintGrid(p, false);
    p.restore();
    return true;
  });
}

void KoyomiWindow::printMonth() {
  printOrOfferPdf(platform_, windowTitle(), tx(QT_TRANSLATE_NOOP("KoyomiWindow", "こよみ - PDF 保存 -")),
                  QStringLiteral("koyomi-%1-%2.pdf").arg(year_).arg(month_, 2, 10, QLatin1Char('0')),
                  [this](const QString& pdfPath, std::string& reason) { return printOn(pdfPath, reason); });
}

void KoyomiWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) grid_->update();
  // Coming back to the window: 月の出入り may have another place by now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && askPlace()) rebuild();
  QWidget::changeEvent(event);
}

// ---- the grid -----------------------------------------------------------------------

KoyomiGrid::KoyomiGrid(KoyomiWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName(QStringLiteral("KoyomiGrid"));
  setFocusPolicy(Qt::StrongFocus);
}

void KoyomiGrid::paintGrid(QPainter& p, bool dark) const {
  const Colours c = coloursFor(dark);
  static const char* const kHeadings[] = {
      QT_TRANSLATE_NOOP("KoyomiWindow", "日"), QT_TRANSLATE_NOOP("KoyomiWindow", "月"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "火"), QT_TRANSLATE_NOOP("KoyomiWindow", "水"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "木"), QT_TRANSLATE_NOOP("KoyomiWindow", "金"),
      QT_TRANSLATE_NOOP("KoyomiWindow", "土")};
  p.fillRect(QRectF(0, 0, kWidth, kHeight), c.background);
  p.setFont(twipsFont(210, true));
  for (int col = 0; col < 7; ++col) {
    p.setPen(col == 0 ? c.sunday : col == 6 ? c.saturday : c.text);
    p.drawText(QRectF(col * kCellWidth, 0, kCellWidth, kHeadingHeight), Qt::AlignCenter, tx(kHeadings[col]));
  }
  const auto& cells = window_.cells();
  for (int i = 0; i < static_cast<int>(cells.size()) && i < 42; ++i) {
    const KoyomiCell& cell = cells[static_cast<std::size_t>(i)];
    const sky::KoyomiDay& d = cell.day;
    const int column = i % 7, week = i / 7;
    const double x = column * kCellWidth;
    const double y = kHeadingHeight + week * kCellHeight;
    const QRectF box(x, y, kCellWidth, kCellHeight);
    p.fillRect(box, cell.inMonth ? c.background : c.outside);
    if (i == chosen_ && hasFocus()) p.fillRect(box.adjusted(15, 15, -15, -15), c.today);
    const QColor dateColour = d.weekday == 0 ? c.sunday : d.weekday == 6 ? c.saturday : c.text;
    const QColor ink = cell.inMonth ? c.text : c.faint;

    p.setPen(cell.inMonth ? dateColour : c.faint);
    p.setFont(twipsFont(300, true));
    p.drawText(QRectF(x + 75, y + 30, 900, 360), Qt::AlignLeft | Qt::AlignVCenter, QString::number(d.dayOfMonth));

    // The Moon at noon, by the program's own drawing, on the light ground
    // that drawing assumes: its dark part is black whatever the page.
    drawMoon(p, QPointF(x + kCellWidth - 270, y + 240), 180, cell.phaseAngleDeg, cell.illuminatedFraction);

    for (const BoxLine& line : layOutDay(
             d,
             QRectF(x + kTextMargin, y + kTextTop, kCellWidth - 2 * kTextMargin, kCellHeight - kTextTop - kTextBottom),
             cell.fullMoon, cell.eclipse)) {
      QColor colour = ink;
      if (line.kind == BoxLine::Eclipse) colour = cell.inMonth ? c.event : c.faint;
      if (line.kind == BoxLine::Notes) colour = cell.inMonth ? (d.events.empty() ? c.term : c.event) : c.faint;
      if (line.kind == BoxLine::FullMoon) {
        colour = cell.inMonth ? c.fullMoon : c.faint;
        drawFullMoonMark(p, line, cell.fullMoon->largest, colour);
      }
      if (line.kind == BoxLine::Phase) {
        // The phase's own small Moon before its name and time.
        const double e = 90.0 * d.phase->quarter;
        const double r = 0.3 * line.rect.height();
        drawMoon(p, QPointF(line.rect.left() + r, line.rect.center().y()), r, e,
                 (1 - std::cos(e * std::numbers::pi / 180)) / 2);
      }
      p.setPen(colour);
      p.setFont(twipsFont(line.fontTwips, line.bold));
      const QRectF textRect = line.rect.adjusted(line.indent, 0, 0, 0);
      if (!line.left.isEmpty()) p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, line.left);
      if (!line.right.isEmpty()) p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, line.right);
    }
  }
  // The lines between the cells.
  // The outer lines lie inside the grid, so that none is cut at its edge.
  p.setPen(QPen(c.grid, 15));
  const auto inside = [](double v, double limit) { return std::clamp(v, 8.0, limit - 8.0); };
  for (int col = 0; col <= 7; ++col)
    p.drawLine(QPointF(inside(col * kCellWidth, kWidth), kHeadingHeight),
               QPointF(inside(col * kCellWidth, kWidth), kHeight - 8));
  for (int row = 0; row <= 6; ++row)
    p.drawLine(QPointF(8, inside(kHeadingHeight + row * kCellHeight, kHeight)),
               QPointF(kWidth - 8, inside(kHeadingHeight + row * kCellHeight, kHeight)));
}

void KoyomiGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  paintGrid(p, isDark(palette()));
}

int KoyomiGrid::cellAt(QPoint pixel) const {
  const int x = pixel.x() * kTwipsPerPixel, y = pixel.y() * kTwipsPerPixel - kHeadingHeight;
  if (x < 0 || y < 0 || x >= kWidth || y >= 6 * kCellHeight) return -1;
  return (y / kCellHeight) * 7 + x / kCellWidth;
}

void KoyomiGrid::choose(int index) {
  if (index < 0 || index >= static_cast<int>(window_.cells().size())) return;
  chosen_ = index;
  const QString text = dayDescription(window_.cells()[static_cast<std::size_t>(index)]);
  // The chosen day for screen readers; the tooltip tells of the day under
  // the pointer (toolTipAt).
  setAccessibleDescription(text);
  update();
  if (hasFocus()) {
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
  }
}

void KoyomiGrid::activate(int index) {
  if (index < 0 || index >= static_cast<int>(window_.cells().size())) return;
  const sky::KoyomiDay& d = window_.cells()[static_cast<std::size_t>(index)].day;
  window_.setCalculationDate(d.year, d.month, d.dayOfMonth);
}

void KoyomiGrid::mousePressEvent(QMouseEvent* event) {
  choose(cellAt(event->position().toPoint()));
  QWidget::mousePressEvent(event);
}

void KoyomiGrid::mouseDoubleClickEvent(QMouseEvent* event) { activate(cellAt(event->position().toPoint())); }

void KoyomiGrid::keyPressEvent(QKeyEvent* event) {
  const int steps[] = {Qt::Key_Left, -1, Qt::Key_Right, 1, Qt::Key_Up, -7, Qt::Key_Down, 7};
  for (int i = 0; i < 8; i += 2)
    if (event->key() == steps[i]) {
      choose(std::clamp(chosen_ + steps[i + 1], 0, 41));
      return;
    }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    activate(chosen_);
    return;
  }
  if (event->key() == Qt::Key_PageUp) return window_.showMonth(window_.year(), window_.month() - 1);
  if (event->key() == Qt::Key_PageDown) return window_.showMonth(window_.year(), window_.month() + 1);
  QWidget::keyPressEvent(event);
}

QString KoyomiGrid::toolTipAt(QPoint pixel) const {
  const int index = cellAt(pixel);
  if (index < 0 || index >= static_cast<int>(window_.cells().size())) return {};
  return dayDescription(window_.cells()[static_cast<std::size_t>(index)]);
}

bool KoyomiGrid::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    // Shown for as long as the pointer stays in the day's box.
    const int index = cellAt(help->pos());
    const QRect box =
        pxRect((index % 7) * kCellWidth, kHeadingHeight + (index / 7) * kCellHeight, kCellWidth, kCellHeight);
    QToolTip::showText(help->globalPos(), text, this, box);
    return true;
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  return QWidget::event(event);
}

// ---- opening ------------------------------------------------------------------------

KoyomiWindow& openKoyomiWindow(core::Calculation& calculation, core::Platform& platform, QWidget& mainWindow) {
  auto* window = mainWindow.findChild<KoyomiWindow*>(QStringLiteral("KoyomiWindow"), Qt::FindDirectChildrenOnly);
  if (!window) {
    window = new KoyomiWindow(calculation, platform, &mainWindow);
    window->followCalculation();
    if (window->cells().empty()) window->showToday();
  }
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace korvel::ui
