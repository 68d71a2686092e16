#include "ui/riseset/riseset_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/calculation.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "ui/twips.h"
#include "ui/window_places.h"

namespace korvel::ui {

namespace {

QString text(const char* source) { return QCoreApplication::translate("RiseSetWindow", source); }
QString utf8(const std::string& s) { return QString::fromStdString(s); }

// A name of the places' table for the windows' language: the Japanese one,
// or in English its romanisation with a capital ("hokkaido": "Hokkaido").
QString placeWord(const char* japanese, const char* romaji) {
  if (windowLanguage() != Language::English) return QString::fromUtf8(japanese);
  QString word = QString::fromLatin1(romaji);
  if (!word.isEmpty()) word[0] = word[0].toUpper();
  return word;
}

// "北海道（札幌市）" in the list of places.
QString capitalLabel(const sky::PrefecturalCapital& c) {
  return text(QT_TRANSLATE_NOOP("RiseSetWindow", "%1（%2）"))
      .arg(placeWord(c.prefecture, c.prefectureRomaji), placeWord(c.capital, c.capitalRomaji));
}

const QColor kResultText(0, 0, 255);
const QColor kResultBackground(255, 255, 255);
const QColor kNight(16, 20, 48);
const QColor kErrorText(192, 0, 0);
constexpr const char* kPlaceKey = "riseset/place";

// The angles' words as a screen reader speaks them, in full where the
// captions may be short; the Japanese words are the same.
constexpr const char* kSpoken = "spoken";
[[maybe_unused]] const char* const kSpokenWords[][2] = {QT_TRANSLATE_NOOP3("RiseSetWindow", "方位", "spoken"),
                                                        QT_TRANSLATE_NOOP3("RiseSetWindow", "高度", "spoken")};

// The rows of results: caption, the field of the time, the caption of the
// angle and its field.
struct Row {
  const char* caption;
  const char* timeName;
  const char* angleCaption;
  const char* angleName;
};
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("RiseSetWindow", "月の出"), "MoonriseTime", QT_TRANSLATE_NOOP("RiseSetWindow", "方位"),
     "MoonriseAzimuth"},
    {QT_TRANSLATE_NOOP("RiseSetWindow", "南中"), "MoonTransitTime", QT_TRANSLATE_NOOP("RiseSetWindow", "高度"),
     "MoonTransitAltitude"},
    {QT_TRANSLATE_NOOP("RiseSetWindow", "月の入"), "MoonsetTime", QT_TRANSLATE_NOOP("RiseSetWindow", "方位"),
     "MoonsetAzimuth"},
    {QT_TRANSLATE_NOOP("RiseSetWindow", "日の出"), "SunriseTime", QT_TRANSLATE_NOOP("RiseSetWindow", "方位"),
     "SunriseAzimuth"},
    {QT_TRANSLATE_NOOP("RiseSetWindow", "日の入"), "SunsetTime", QT_TRANSLATE_NOOP("RiseSetWindow", "方位"),
     "SunsetAzimuth"},
    // The Moon at the main window's instant: its altitude where the others have a time.
    {QT_TRANSLATE_NOOP("RiseSetWindow", "現在の月　高度"), "MoonAltitudeNow",
     QT_TRANSLATE_NOOP("RiseSetWindow", "方位"), "MoonAzimuthNow"},
};

// A result the mouse can select and copy. A selectable label (or one that
// takes the focus) lays its text out through a whole text document at every
// change, several times over, which costs about as much as the rest of the
// window's step by days together: the box is selectable only while the
// pointer is over it, while its context menu is open, or while it holds a
// selection and the focus. It is drawn the same either way, and a click
// gives it the focus as before.
class ResultBox : public QLabel {
 public:
  explicit ResultBox(QWidget* parent) : QLabel(parent) { setTextInteractionFlags(Qt::NoTextInteraction); }

 protected:
  void enterEvent(QEnterEvent* event) override {
    selectable(true);
    QLabel::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    QLabel::leaveEvent(event);
    if (!(hasFocus() && hasSelectedText())) settle();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLabel::focusOutEvent(event);
    // Another window taking the focus leaves the selection where it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && !underMouse())
      settle();
  }

 private:
  void settle() {
    if (QApplication::activePopupWidget()) return;  // the context menu acts on the selection
    selectable(false);
  }
  void selectable(bool on) {
    const Qt::TextInteractionFlags flags = on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction;
    if (textInteractionFlags() != flags) setTextInteractionFlags(flags);
  }
};

}  // namespace

// The picture of the path, copied from the surface.
class SkyPicture : public QWidget {
 public:
  explicit SkyPicture(RiseSetWindow* window) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("SkyPicture"));
    setAccessibleName(text(QT_TRANSLATE_NOOP("RiseSetWindow", "月の通り道（横軸は時刻、縦軸は高度）")));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_->paintPicture(p, rect());
  }

 private:
  RiseSetWindow* window_;
};

QString placeName(const std::string& name) {
  if (name == sky::almanacTokyo().name) return placeWord(name.c_str(), "tokyo");
  for (const sky::PrefecturalCapital& c : sky::prefecturalCapitals()) {
    if (name == c.prefecture) return placeWord(c.prefecture, c.prefectureRomaji);
    if (name == sky::cityName(c)) return placeWord(name.c_str(), c.capitalRomaji);
  }
  return utf8(name);
}

QString placeSettingsFile() { return settingsFilePath(); }

namespace {

// The remembered place; the almanac's Tokyo without one.
sky::Place placeIn(const core::SettingsStore& settings) {
  const std::optional<std::string> value = settings.value(kPlaceKey);
  if (!value) return sky::almanacTokyo();
  return core::placeFromSetting(*value).value_or(sky::almanacTokyo());
}

std::string localPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

sky::Place loadPlace(const QString& file) { return placeIn(core::SettingsStore(localPath(file))); }

bool savePlace(const QString& file, const sky::Place& place) {
  core::SettingsStore settings(localPath(file));
  settings.setValue(kPlaceKey, core::placeSetting(place));
  return settings.save();
}

RiseSetWindow::RiseSetWindow(core::Calculation& calculation, QWidget* parent, const QString& settingsFile)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      calculation_(calculation),
      settingsFile_(settingsFile.isEmpty() ? placeSettingsFile() : settingsFile),
      settings_(localPath(settingsFile_)),
      view_(placeIn(settings_)),
      pathSurface_(QSizeF(kPictureWidth, kPictureHeight), pxRect(0, 0, kPictureWidth, kPictureHeight).size(), 1.0,
                   kNight),
      moonSurface_(QSizeF(kPictureWidth, kPictureHeight), pxRect(0, 0, kPictureWidth, kPictureHeight).size(), 1.0) {
  setObjectName(QStringLiteral("RiseSetWindow"));
  setWindowTitle(text(QT_TRANSLATE_NOOP("RiseSetWindow", "Korvel - 月の出入り -")));
  setWindowIcon(programIcon());
  setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips));
  // Laid out for the window font, whatever the desktop's application font.
  holdWindowFont(*this);
  pathSurface_.setAntialiasing(true);
  moonSurface_.setAntialiasing(true);
  buildControls();
  showPlaceInFields();
  tellSettingsState();
  listener_ = calculation_.onCalculated([this] {
    if (isVisible()) refresh();
  });
}

RiseSetWindow::~RiseSetWindow() { calculation_.forget(listener_); }

void RiseSetWindow::buildControls() {
  auto label = [this](const QString& caption, QRect twips) {
    auto* l = new QLabel(caption, this);
    l->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
  };
  // A field or a result: named, placed, in the fields' font.
  auto place = [](QWidget* control, const char* name, QRect twips) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    control->setFont(fieldFont());
  };
  // A result: blue on white in a sunken box, as the main window shows its
  // results, drawn as a label (it changes on every step of a run).
  auto result = [this, place](const char* name, QRect twips) {
    auto* box = new ResultBox(this);
    place(box, name, twips);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setIndent(4);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, kResultText);
    palette.setColor(QPalette::Window, kResultBackground);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
  };
  auto field = [this, place](const char* name, QRect twips) {
    auto* edit = new QLineEdit(this);
    place(edit, name, twips);
    return edit;
  };

  QLabel* placeLabel = label(text(QT_TRANSLATE_NOOP("RiseSetWindow", "地点")), {120, 180, 600, 252});
  places_ = new QComboBox(this);
  places_->setObjectName(QStringLiteral("PlaceList"));
  places_->setGeometry(pxRect(780, 120, 5400, 336));
  places_->addItem(text(QT_TRANSLATE_NOOP("RiseSetWindow", "東京（旧東京天文台、暦の基準地点）")));
  for (const sky::PrefecturalCapital& c : sky::prefecturalCapitals()) places_->addItem(capitalLabel(c));
  places_->addItem(text(QT_TRANSLATE_NOOP("RiseSetWindow", "緯度・経度で指定")));
  places_->setMaxVisibleItems(16);
  placeLabel->setBuddy(places_);
  places_->setAccessibleName(text(QT_TRANSLATE_NOOP("RiseSetWindow", "地点")));
  connect(places_, &QComboBox::activated, this, [this](int index) { pickListed(index); });

  QLabel* latLabel = label(text(QT_TRANSLATE_NOOP("RiseSetWindow", "緯度")), {120, 660, 600, 252});
  latitude_ = field("Latitude", {780, 600, 1500, 336});
  QLabel* lonLabel = label(text(QT_TRANSLATE_NOOP("RiseSetWindow", "経度")), {2460, 660, 600, 252});
  longitude_ = field("Longitude", {3060, 600, 1620, 336});
  latLabel->setBuddy(latitude_);
  lonLabel->setBuddy(longitude_);
  latitude_->setAccessibleName(text(QT_TRANSLATE_NOOP("RiseSetWindow", "緯度（北が正、度）")));
  longitude_->setAccessibleName(text(QT_TRANSLATE_NOOP("RiseSetWindow", "経度（東が正、度）")));
  latitude_->setToolTip(text(QT_TRANSLATE_NOOP("RiseSetWindow", "北緯は正、南緯は負の度数 (例: 35.6581)")));
  longitude_->setToolTip(text(QT_TRANSLATE_NOOP("RiseSetWindow", "東経は正、西経は負の度数 (例: 139.7414)")));
  apply_ = new QPushButton(text(QT_TRANSLATE_NOOP("RiseSetWindow", "設定")), this);
  apply_->setObjectName(QStringLiteral("ApplyPlace"));
  apply_->setGeometry(pxRect(4860, 588, 1320, 360));
  apply_->setAccessibleName(text(QT_TRANSLATE_NOOP("RiseSetWindow", "緯度・経度を設定")));
  apply_->setAutoDefault(false);
  connect(apply_, &QPushButton::clicked, this, [this] { applyTypedPlace(); });
  connect(latitude_, &QLineEdit::returnPressed, this, [this] { applyTypedPlace(); });
  connect(longitude_, &QLineEdit::returnPressed, this, [this] { applyTypedPlace(); });

  message_ = label(QString(), {120, 1020, 6060, 252});
  message_->setObjectName(QStringLiteral("PlaceMessage"));
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, kErrorText);
  red.setColor(QPalette::Window, kResultBackground);
  message_->setPalette(red);
  // Filled only while it says something: the red reads on its own white,
  // whatever the desktop's colours.
  message_->setAutoFillBackground(false);

  date_ = label(QString(), {120, 1320, 6060, 252});
  date_->setObjectName(QStringLiteral("DayCaption"));

  for (std::size_t i = 0; i < 6; ++i) {
    const Row& r = kRows[i];
    const int top = 1680 + static_cast<int>(i) * 330;
    QLabel*& timeBox = fields_[2 * i];
    QLabel*& angleBox = fields_[2 * i + 1];
    // Up to the field: "現在の月　高度" takes the whole of it.
    QLabel* caption = label(text(r.caption), {360, top + 36, 1260, 252});
    timeBox = result(r.timeName, {1620, top, 1080, 300});
    QLabel* angle = label(text(r.angleCaption), {2940, top + 36, 600, 252});
    angleBox = result(r.angleName, {3600, top, 1200, 300});
    caption->setBuddy(timeBox);
    angle->setBuddy(angleBox);
    const QString subject = i == 5 ? text(QT_TRANSLATE_NOOP("RiseSetWindow", "現在の月")) : text(r.caption);
    timeBox->setAccessibleName(subject + (i == 5 ? text(QT_TRANSLATE_NOOP("RiseSetWindow", "の高度"))
                                                 : text(QT_TRANSLATE_NOOP("RiseSetWindow", "の時刻"))));
    angleBox->setAccessibleName(
        text(QT_TRANSLATE_NOOP("RiseSetWindow", "%1の%2"))
            .arg(subject, QCoreApplication::translate("RiseSetWindow", r.angleCaption, kSpoken)));
  }
  picture_ = new SkyPicture(this);
  picture_->setGeometry(pxRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
  const char* hours[] = {"0", "6", "12", "18", "24"};
  // The hours under the picture; the two ends stay inside its width.
  for (int i = 0; i < 5; ++i) {
    const int x = kPictureLeft + kPictureWidth * i / 4;
    const int left = i == 0 ? kPictureLeft : i == 4 ? x - 600 : x - 300;
    QLabel* hour = label(QString::fromLatin1(hours[i]) + text(QT_TRANSLATE_NOOP("RiseSetWindow", "時")),
                         {left, kPictureTop + kPictureHeight + 30, 600, 252});
    hour->setAlignment((i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop);
  }
}

void RiseSetWindow::showPlaceInFields() {
  const sky::Place& place = view_.place();
  latitude_->setText(QString::number(place.latitudeDeg, 'f', 4));
  longitude_->setText(QString::number(place.longitudeDeg, 'f', 4));
  const sky::Place tokyo = sky::almanacTokyo();
  int index = places_->count() - 1;  // typed
  if (place.latitudeDeg == tokyo.latitudeDeg && place.longitudeDeg == tokyo.longitudeDeg) index = 0;
  const auto capitals = sky::prefecturalCapitals();
  for (std::size_t i = 0; i < capitals.size(); ++i)
    if (place.latitudeDeg == capitals[i].latitudeDeg && place.longitudeDeg == capitals[i].longitudeDeg)
      index = static_cast<int>(i) + 1;
  places_->setCurrentIndex(index);
}

void RiseSetWindow::showPlaceMessage(const QString& text, const QString& detail) {
  message_->setText(text);
  message_->setToolTip(detail);
  message_->setAutoFillBackground(!text.isEmpty());
}

void RiseSetWindow::pickListed(int index) {
  showPlaceMessage(QString());
  const auto capitals = sky::prefecturalCapitals();
  if (index == 0) {
    choosePlace(sky::almanacTokyo());
  } else if (index >= 1 && index <= static_cast<int>(capitals.size())) {
    choosePlace(sky::placeOf(capitals[static_cast<std::size_t>(index - 1)]));
  } else {
    latitude_->setFocus();
    latitude_->selectAll();
  }
}

void RiseSetWindow::applyTypedPlace() {
  std::string error;
  const std::optional<sky::Place> place =
      core::placeFromFields(latitude_->text().toStdString(), longitude_->text().toStdString(), std::string(), error);
  if (!place) {
    showPlaceMessage(utf8(error));
    return;
  }
  showPlaceMessage(QString());
  choosePlace(*place);
}

void RiseSetWindow::choosePlace(const sky::Place& place) {
  view_.setPlace(place);
  showPlaceInFields();
  rememberPlace();
  if (isVisible()) refresh();
}

void RiseSetWindow::rememberPlace() {
  settings_.setValue(kPlaceKey, core::placeSetting(view_.place()));
  settings_.save();
  tellSettingsState();
}

// A settings file that could not be read is left as it is and the place
// is not remembered; a save may fail. Either is said once, not at every
// choice of a place.
void RiseSetWindow::tellSettingsState() {
  if (settingsTold_) return;
  const QString reason = utf8(settings_.reason());
  switch (settings_.state()) {
    case core::SettingsState::Unreadable:
      showPlaceMessage(text(QT_TRANSLATE_NOOP("RiseSetWindow", "設定ファイルを読めないため、設定は保存しません。")),
                       reason);
      break;
    case core::SettingsState::SaveFailed:
      showPlaceMessage(text(QT_TRANSLATE_NOOP("RiseSetWindow", "設定を保存できませんでした（%1）")).arg(reason),
                       reason);
      break;
    case core::SettingsState::Read:
    case core::SettingsState::Missing: return;
  }
  settingsTold_ = true;
}

void RiseSetWindow::refresh() {
  view_.update(calculation_.instant());
  const core::RiseSetTexts& t = view_.texts();
  const std::string* values[12] = {&t.moonrise, &t.moonriseAzimuth, &t.moonTransit,  &t.moonTransitAltitude,
                                   &t.moonset,  &t.moonsetAzimuth,  &t.sunrise,      &t.sunriseAzimuth,
                                   &t.sunset,   &t.sunsetAzimuth,   &t.moonAltitude, &t.moonAzimuth};
  for (int i = 0; i < 12; ++i) {
    const QString v = utf8(*values[i]);
    if (fields_[i]->text() != v) fields_[i]->setText(v);
  }
  const QString place = view_.place().name.empty() ? QStringLiteral("%1, %2").arg(latitude_->text(), longitude_->text())
                                                   : placeName(view_.place().name);
  const QString caption = utf8(t.date) + text(QT_TRANSLATE_NOOP("RiseSetWindow", "（日本標準時）　")) + place;
  if (date_->text() != caption) date_->setText(caption);
  redraw();
}

// The picture at the screen's pixel density: a window moved to a screen of
// another density draws it again.
bool RiseSetWindow::fitSurfaceDensity() {
  const qreal dpr = devicePixelRatioF();
  if (qFuzzyCompare(pathSurface_.devicePixelRatio(), dpr)) return false;
  const QSize pixels = pxRect(0, 0, kPictureWidth, kPictureHeight).size();
  pathSurface_.resize(QSizeF(kPictureWidth, kPictureHeight), pixels, dpr);
  moonSurface_.resize(QSizeF(kPictureWidth, kPictureHeight), pixels, dpr);
  drawnDay_ = -1;
  return true;
}

// The path layer only when the day or the place changed; the Moon's layer
// every time.
void RiseSetWindow::redraw() {
  fitSurfaceDensity();
  if (drawnDay_ != view_.dayVersion()) {
    render::drawSkyPathBackground(target_ ? *target_ : pathSurface_, view_.picture(), skyColours());
    drawnDay_ = view_.dayVersion();
  }
  if (!target_) moonSurface_.clear();
  render::drawSkyMoon(target_ ? *target_ : moonSurface_, view_.picture());
  picture_->update();
}

void RiseSetWindow::paintPicture(QPainter& p, const QRect& area) {
  if (fitSurfaceDensity()) {
    render::drawSkyPathBackground(pathSurface_, view_.picture(), skyColours());
    render::drawSkyMoon(moonSurface_, view_.picture());
    drawnDay_ = view_.dayVersion();
  }
  p.drawImage(area, pathSurface_.image());
  p.drawImage(area, moonSurface_.image());
}

const render::SkyColours& RiseSetWindow::skyColours() const {
  return render::skyColours(palette().color(QPalette::Window).lightness() < 128);
}

// A new palette (the desktop turning light or dark) draws the sky again in
// its colours.
void RiseSetWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  drawnDay_ = -1;
  if (isVisible()) redraw();
}

void RiseSetWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

namespace {

void bringUp(RiseSetWindow* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

std::function<void()> riseSetWindowOpener(RiseSetWindow* window) {
  return [window] { bringUp(window); };
}

std::function<void()> riseSetWindowOpener(core::Calculation& calculation, QWidget& mainWindow) {
  return [&calculation, &mainWindow, window = static_cast<RiseSetWindow*>(nullptr)]() mutable {
    if (!window) window = new RiseSetWindow(calculation, &mainWindow);
    bringUp(window);
  };
}

}  // namespace korvel::ui
