#include "ui/eclipses/eclipse_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "core/calculation.h"
#include "core/platform.h"
#include "render/eclipse_drawing.h"
#include "sky/time.h"
#include "ui/app_setup.h"
#include "ui/data/data_window.h"
#include "ui/data/print_text.h"
#include "ui/language.h"
#include "ui/riseset/riseset_window.h"
#include "ui/twips.h"

namespace korvel::ui {

namespace {

QString text(const char* source) { return QCoreApplication::translate("EclipseWindow", source); }
QString utf8(const std::string& s) { return QString::fromStdString(s); }
// Two texts side by side: a full-width space between them in Japanese, two
// spaces in English.
QString beside(const QString& a, const QString& b) {
  return text(QT_TRANSLATE_NOOP("EclipseWindow", "%1　%2")).arg(a, b);
}

// The columns of the contacts' table; the last the Sun's alone.
const char* const kColumns[] = {QT_TRANSLATE_NOOP("EclipseWindow", "食の経過"),
                                QT_TRANSLATE_NOOP("EclipseWindow", "時刻"), QT_TRANSLATE_NOOP("EclipseWindow", "高度"),
                                QT_TRANSLATE_NOOP("EclipseWindow", "方位"),
                                QT_TRANSLATE_NOOP("EclipseWindow", "天頂方向角")};
constexpr int kColumnCount = 5;
const int kColumnTwips[kColumnCount] = {1800, 1020, 840, 780, 1020};

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QLabel* labelAt(QWidget* parent, const char* name, QRect twips) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
  return l;
}

// The contacts of an eclipse as lines of text, for the page.
QStringList contactLines(const core::EclipseTexts& t, bool sun) {
  QStringList lines;
  for (const core::EclipseContactTexts& c : t.contacts) {
    QString line =
        utf8(c.name).leftJustified(windowLanguage() == Language::English ? 18 : 8,
                                   windowLanguage() == Language::English ? QLatin1Char(' ') : QChar(0x3000)) +
        QStringLiteral("  ") + utf8(c.time) + QStringLiteral("  ") + text(QT_TRANSLATE_NOOP("EclipseWindow", "高度")) +
        QLatin1Char(' ') + utf8(c.altitude).rightJustified(7) + QStringLiteral("  ") +
        text(QT_TRANSLATE_NOOP("EclipseWindow", "方位")) + QLatin1Char(' ') + utf8(c.azimuth).rightJustified(6);
    if (sun)
      line += QStringLiteral("  ") + text(QT_TRANSLATE_NOOP("EclipseWindow", "天頂方向角")) + QLatin1Char(' ') +
              utf8(c.positionAngle).rightJustified(6);
    lines << line;
  }
  return lines;
}

}  // namespace

// The picture of the chosen eclipse, copied from the surface, with the
// directions written beside it.
class EclipsePicture : public QWidget {
 public:
  explicit EclipsePicture(EclipseWindow* window) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("EclipsePicture"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_->paintPicture(p, rect());
  }

 private:
  EclipseWindow* window_;
};

EclipseWindow::EclipseWindow(core::Calculation& calculation, core::Platform& platform, QWidget* parent,
                             const QString& settingsFile)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      calculation_(calculation),
      platform_(platform),
      settingsFile_(settingsFile.isEmpty() ? placeSettingsFile() : settingsFile),
      view_(loadPlace(settingsFile_)),
      surface_(QSizeF(kPictureWidth, kPictureHeight), pxRect(0, 0, kPictureWidth, kPictureHeight).size(), 1.0) {
  setObjectName(QStringLiteral("EclipseWindow"));
  setWindowTitle(text(QT_TRANSLATE_NOOP("EclipseWindow", "Korvel - 日食・月食 -")));
  setWindowIcon(programIcon());
  setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips));
  holdWindowFont(*this);
  surface_.setAntialiasing(true);
  buildControls();
  listener_ = calculation_.onCalculated([this] {
    if (isVisible()) refresh();
  });
}

EclipseWindow::~EclipseWindow() { calculation_.forget(listener_); }

void EclipseWindow::buildControls() {
  caption_ = labelAt(this, "PlaceCaption", {120, 120, 9480, 252});
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("EclipseList"));
  list_->setGeometry(pxRect(120, 480, 3600, 6600));
  list_->setFont(fieldFont());
  list_->setAccessibleName(text(QT_TRANSLATE_NOOP("EclipseWindow", "日食・月食の一覧")));
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != view_.chosen()) chooseEclipse(row);
  });
  print_ = new QPushButton(text(QT_TRANSLATE_NOOP("EclipseWindow", "印刷...")), this);
  print_->setObjectName(QStringLiteral("PrintButton"));
  print_->setGeometry(pxRect(120, 7170, 1500, 390));
  print_->setToolTip(text(QT_TRANSLATE_NOOP("EclipseWindow", "選んだ食を A4 に印刷")));
  print_->setAutoDefault(false);
  connect(print_, &QPushButton::clicked, this, [this] { printEclipse(); });
  buildDetail();
}

void EclipseWindow::buildDetail() {
  heading_ = labelAt(this, "EclipseHeading", {3900, 480, 5700, 300});
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  contacts_ = new QTableWidget(0, kColumnCount, this);
  contacts_->setObjectName(QStringLiteral("ContactTable"));
  contacts_->setGeometry(pxRect(3900, 840, 5700, 2280));
  contacts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  contacts_->verticalHeader()->hide();
  contacts_->verticalHeader()->setDefaultSectionSize(px(270));
  contacts_->setAccessibleName(text(QT_TRANSLATE_NOOP("EclipseWindow", "食の経過の時刻と位置")));
  for (int i = 0; i < kColumnCount; ++i) {
    contacts_->setHorizontalHeaderItem(i, new QTableWidgetItem(text(kColumns[i])));
    contacts_->setColumnWidth(i, px(kColumnTwips[i]));
  }
  figures_ = labelAt(this, "EclipseFigures", {3900, 3180, 5700, 252});
  picture_ = new EclipsePicture(this);
  picture_->setGeometry(pxRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("TimeSlider"));
  slider_->setGeometry(pxRect(3900, 6420, 5700, 330));
  slider_->setAccessibleName(text(QT_TRANSLATE_NOOP("EclipseWindow", "食の始めから終りまでの時刻")));
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    if (value != frame_) showFrame(value);
  });
  frameText_ = labelAt(this, "FrameText", {3900, 6810, 5700, 252});
}

QString EclipseWindow::placeText() const {
  const sky::Place& p = view_.place();
  if (!p.name.empty()) return placeName(p.name);
  return QStringLiteral("%1, %2").arg(p.latitudeDeg, 0, 'f', 4).arg(p.longitudeDeg, 0, 'f', 4);
}

void EclipseWindow::takePlace() {
  const sky::Place place = loadPlace(settingsFile_);
  const sky::Place& now = view_.place();
  if (place.latitudeDeg != now.latitudeDeg || place.longitudeDeg != now.longitudeDeg || place.name != now.name)
    view_.setPlace(place);
}

void EclipseWindow::refresh() {
  const int chosen = view_.chosen();
  view_.update(calculation_.instant());
  if (shownList_ != view_.listVersion()) {
    showList();
  } else if (chosen != view_.chosen()) {
    showChosen();
  }
}

void EclipseWindow::showList() {
  shownList_ = view_.listVersion();
  caption_->setText(text(QT_TRANSLATE_NOOP("EclipseWindow", "%1の日食・月食（日本標準時）　%2"))
                        .arg(utf8(view_.span()), placeText()));
  const QSignalBlocker quiet(list_);
  list_->clear();
  const QColor dim = palette().color(QPalette::Disabled, QPalette::Text);
  for (const core::EclipseEntry& e : view_.entries()) {
    auto* item = new QListWidgetItem(beside(utf8(e.texts.date), utf8(e.texts.kind)), list_);
    item->setToolTip(utf8(e.texts.seen));
    // The eclipses not seen from the place are listed greyed.
    if (!e.seen()) item->setForeground(dim);
  }
  showChosen();
}

void EclipseWindow::chooseEclipse(int index) {
  view_.choose(index);
  showChosen();
}

void EclipseWindow::showChosen() {
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(view_.chosen());
  }
  const bool any = view_.chosen() >= 0;
  const core::EclipseEntry* e = any ? &view_.entries()[static_cast<std::size_t>(view_.chosen())] : nullptr;
  heading_->setText(e ? beside(beside(utf8(e->texts.date), utf8(e->texts.kind)), utf8(e->texts.seen)) : QString());
  contacts_->setRowCount(e ? static_cast<int>(e->texts.contacts.size()) : 0);
  contacts_->setColumnHidden(kColumnCount - 1, !(e && e->solar));
  for (int row = 0; e && row < contacts_->rowCount(); ++row) {
    const core::EclipseContactTexts& c = e->texts.contacts[static_cast<std::size_t>(row)];
    const std::string* cells[kColumnCount] = {&c.name, &c.time, &c.altitude, &c.azimuth, &c.positionAngle};
    for (int col = 0; col < kColumnCount; ++col) {
      auto* item = new QTableWidgetItem(utf8(*cells[col]));
      item->setTextAlignment((col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      contacts_->setItem(row, col, item);
    }
  }
  QString figures;
  if (e && !e->texts.magnitude.empty())
    figures = beside(utf8(e->texts.magnitudeCaption) + QLatin1Char(' ') + utf8(e->texts.magnitude),
                     utf8(e->texts.obscurationCaption) + QLatin1Char(' ') + utf8(e->texts.obscuration));
  figures_->setText(figures);
  const int frames = static_cast<int>(view_.solarFrames().size());
  {
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, std::max(frames - 1, 0));
    slider_->setValue(view_.maximumFrame());
  }
  slider_->setVisible(frames > 0);
  frameText_->setVisible(frames > 0);
  showFrame(view_.maximumFrame());
}

void EclipseWindow::showFrame(int index) {
  const auto& frames = view_.solarFrames();
  frame_ = frames.empty() ? 0 : std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
  if (!frames.empty()) {
    frameText_->setText(utf8(frames[static_cast<std::size_t>(frame_)].text));
    if (slider_->value() != frame_) {
      const QSignalBlocker quiet(slider_);
      slider_->setValue(frame_);
    }
  }
  redraw();
}

bool EclipseWindow::dark() const { return isDark(palette()); }

void EclipseWindow::redraw() {
  render::Surface& s = target_ ? *target_ : surface_;
  const auto& frames = view_.solarFrames();
  if (!frames.empty()) {
    render::drawSolarEclipse(s, frames[static_cast<std::size_t>(frame_)].picture, dark());
  } else if (!view_.lunarPicture().contacts.empty()) {
    render::drawLunarEclipse(s, view_.lunarPicture(), dark());
  } else {
    s.clear();
  }
  picture_->update();
}

void EclipseWindow::paintPicture(QPainter& p, const QRect& area) {
  const qreal dpr = devicePixelRatioF();
  if (!qFuzzyCompare(surface_.devicePixelRatio(), dpr)) {
    surface_.resize(QSizeF(kPictureWidth, kPictureHeight), pxRect(0, 0, kPictureWidth, kPictureHeight).size(), dpr);
    redraw();
  }
  p.drawImage(area, surface_.image());
  paintDirections(p, QRectF(area), dark());
}

// The words of the picture's directions: 天頂 above the Sun; 北 and 東 for
// the Moon in the shadow. Without an eclipse to draw, what is missing.
void EclipseWindow::paintDirections(QPainter& p, const QRectF& area, bool dark) const {
  p.setPen(dark ? QColor(220, 220, 235) : QColor(40, 40, 60));
  const QRectF inner = area.adjusted(6, 4, -6, -4);
  if (!view_.solarFrames().empty()) {
    p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, text(QT_TRANSLATE_NOOP("EclipseWindow", "天頂")));
  } else if (!view_.lunarPicture().contacts.empty()) {
    p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, text(QT_TRANSLATE_NOOP("EclipseWindow", "北")));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text(QT_TRANSLATE_NOOP("EclipseWindow", "東")));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
               text(QT_TRANSLATE_NOOP("EclipseWindow", "○ 各接触の月　● 食の最大")));
  } else if (view_.chosen() >= 0) {
    p.drawText(inner, Qt::AlignCenter, text(QT_TRANSLATE_NOOP("EclipseWindow", "この地点では食になりません")));
  }
}

void EclipseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  takePlace();
  refresh();
}

void EclipseWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) redraw();
  // Coming back to the window: 月の出入り may have another place by now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    takePlace();
    refresh();
  }
  QWidget::changeEvent(event);
}

// ---- printing -----------------------------------------------------------------------

bool EclipseWindow::printEclipseToPdf(const QString& path, std::string& reason) {
  return !path.isEmpty() && printOn(path, reason);
}

bool EclipseWindow::printOn(const QString& pdfPath, std::string& reason) {
  if (view_.chosen() < 0) {
    reason = text(QT_TRANSLATE_NOOP("EclipseWindow", "印刷する食がありません。")).toStdString();
    return false;
  }
  const core::EclipseEntry& e = view_.entries()[static_cast<std::size_t>(view_.chosen())];
  const QString title = beside(utf8(e.texts.date), utf8(e.texts.kind));
  QStringList lines;
  lines << placeText() + text(QT_TRANSLATE_NOOP("EclipseWindow", "（時刻は日本標準時）")) << utf8(e.texts.seen)
        << QString() << contactLines(e.texts, e.solar.has_value()) << QString() << figures_->text();
  if (!view_.solarFrames().empty()) lines << frameText_->text();
  // The picture in light colours, at three times the screen's density.
  QtSurface paper(QSizeF(kPictureWidth, kPictureHeight), pxRect(0, 0, kPictureWidth, kPictureHeight).size(), 3.0);
  paper.setAntialiasing(true);
  if (!view_.solarFrames().empty())
    render::drawSolarEclipse(paper, view_.solarFrames()[static_cast<std::size_t>(frame_)].picture, false);
  else if (!view_.lunarPicture().contacts.empty())
    render::drawLunarEclipse(paper, view_.lunarPicture(), false);
  return printPages(title.toStdString(), reason, pdfPath, QPageLayout::Portrait, [&](QPainter& p, QPrinter& printer) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double unit = page.width() / 120.0;  // a character's height, about
    QFont font = listFont();                   // fixed pitch: the contacts are laid out in columns
    font.setPixelSize(static_cast<int>(unit * 3));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, page.width(), unit * 5), Qt::AlignLeft | Qt::AlignVCenter, title);
    font.setBold(false);
    font.setPixelSize(static_cast<int>(unit * 2));
    p.setFont(font);
    p.drawText(QRectF(0, unit * 6, page.width(), unit * 3 * lines.size()), Qt::AlignLeft | Qt::AlignTop,
               lines.join(QLatin1Char('\n')));
    const double top = unit * (8 + 3 * lines.size());
    const double width = page.width();
    const QRectF box(0, top, width, width * kPictureHeight / kPictureWidth);
    p.drawImage(box, paper.image());
    paintDirections(p, box, false);
    return true;
  });
}

void EclipseWindow::printEclipse() {
  if (view_.chosen() < 0) return;
  const sky::LocalTime day =
      sky::jstFromJdUT(view_.entries()[static_cast<std::size_t>(view_.chosen())].eclipse.greatestJdUT);
  printOrOfferPdf(platform_, windowTitle(), text(QT_TRANSLATE_NOOP("EclipseWindow", "日食・月食 - PDF 保存 -")),
                  QStringLiteral("eclipse-%1-%2-%3.pdf")
                      .arg(day.year)
                      .arg(day.month, 2, 10, QLatin1Char('0'))
                      .arg(day.day, 2, 10, QLatin1Char('0')),
                  [this](const QString& pdfPath, std::string& reason) { return printOn(pdfPath, reason); });
}

std::function<void()> eclipseWindowOpener(core::Calculation& calculation, core::Platform& platform,
                                          QWidget& mainWindow) {
  return [&calculation, &platform, &mainWindow, window = static_cast<EclipseWindow*>(nullptr)]() mutable {
    if (!window) window = new EclipseWindow(calculation, platform, &mainWindow);
    window->show();
    window->raise();
    window->activateWindow();
  };
}

}  // namespace korvel::ui
