#include "ui/main/main_window.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "core/app.h"
#include "korvel/version.h"
#include "ui/accessibility.h"
#include "ui/app_setup.h"
#include "ui/entry_fields.h"
#include "ui/twips.h"

namespace korvel::ui {

namespace {

QRect pxRect(const QRect& twips) { return ui::pxRect(twips.x(), twips.y(), twips.width(), twips.height()); }

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

const QColor kResultText(0, 0, 255);
const QColor kReferenceText(255, 0, 0);
const QColor kBracketGrey(128, 128, 128);
const QColor kLatitudeBoxText(18, 0, 0);
// Behind a text colour of its own a control has a background of its own, so
// that a dark desktop theme does not put the text on a dark ground.
const QColor kResultBackground(255, 255, 255);
constexpr int kMoonBackdropMarginTwips = 120;

struct Marker {
  int left;
  int top;
  QColor colour;
};
// Shape4, Shape6, Shape1, Shape5: the colours of the graph's curves.
const Marker kMarkers[] = {
    {2040, 1380, QColor(255, 0, 255)},
    {2040, 2220, QColor(0, 0, 255)},
    {120, 3060, QColor(0, 255, 255)},
    {2040, 3060, QColor(0, 128, 0)},
};
constexpr int kMarkerSize = 132;

struct Segment {
  int x1, y1, x2, y2;
};
// Line1, Line2, Line4, Line6, Line3, Line7: the bracket joining the three
// output boxes to the loop count.
const Segment kBracket[] = {
    {180, 5040, 4740, 5040},  {180, 5040, 180, 5160},   {1860, 5040, 1860, 5160},
    {4740, 5160, 4740, 5040}, {3360, 5040, 3360, 5520}, {3420, 5520, 3360, 5520},
};

// A captioned frame drawn the way the layout expects: the caption sits on
// the top border line, so the children placed near the top stay clear of it.
class Frame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QRect border = rect().adjusted(0, fm.height() / 2, -2, -2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(border);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(border.translated(1, 1));
    const QRect caption(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, title());
  }
};

// A caption too wide for its button goes on two lines, as a narrow button
// of the layout shows it. The break goes where kanji meet kana nearest the
// middle, else in the middle, never before a sound mark or a small kana.
// A caption that brings its own line break (a translated one) keeps it.
QString fitCaption(const QString& caption, const QFont& font, int width) {
  const QFontMetrics fm(font);
  const int room = width - 8;
  if (caption.contains(QLatin1Char('\n'))) return caption;
  if (fm.horizontalAdvance(caption) <= room || caption.size() < 2) return caption;
  static const QString noLineStart = QStringLiteral("ﾞﾟｰ゛゜ーァィゥェォャュョッｧｨｩｪｫｬｭｮｯ");
  const auto kanji = [](QChar c) { return c.script() == QChar::Script_Han; };
  const auto allowed = [&](qsizetype cut) {
    return cut > 0 && cut < caption.size() && !noLineStart.contains(caption[cut]);
  };
  const auto fits = [&](qsizetype cut) {
    return fm.horizontalAdvance(caption.left(cut)) <= room && fm.horizontalAdvance(caption.mid(cut)) <= room;
  };
  const qsizetype middle = (caption.size() + 1) / 2;
  qsizetype best = -1;
  for (qsizetype d = 0; d < caption.size() && best < 0; ++d) {
    for (qsizetype cut : {middle - d, middle + d}) {
      if (allowed(cut) && fits(cut) && kanji(caption[cut - 1]) != kanji(caption[cut])) {
        best = cut;
        break;
      }
    }
  }
  if (best < 0) {
    best = middle;
    while (best < caption.size() - 1 && !allowed(best)) ++best;
  }
  return caption.left(best) + QLatin1Char('\n') + caption.mid(best);
}

QString menuText(const char* source) { return QCoreApplication::translate("Form1", source); }

}  // namespace

// The client area: the window as laid out in twips, below the menu bar. The
// Moon picture and the decorations are painted on it.
class ClientArea : public QWidget {
 public:
  ClientArea(Form1* form) : QWidget(form), form_(form) { setObjectName(QStringLiteral("ClientArea")); }

 protected:
  void paintEvent(QPaintEvent* event) override { form_->paintClient(event); }

 private:
  Form1* form_;
};

QSize Form1::clientPixels() { return QSize(px(kClientWidthTwips), px(kClientHeightTwips)); }

Form1::Form1(core::App& app, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app),
      surface_(QSizeF(clientPixels().width() * kTwipsPerPixel, clientPixels().height() * kTwipsPerPixel),
               clientPixels()) {
  setObjectName(QStringLiteral("Form1"));
  client_ = new ClientArea(this);
  buildMenus();
  // The layout is made for the window font: a desktop theme's application
  // font, set once the program runs, must not reach the window, its
  // controls or its menus.
  holdWindowFont(*this);
  // The menu bar takes its own height; the client area keeps every pixel.
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, clientPixels().width(), menuHeight);
  client_->setGeometry(QRect(QPoint(0, menuHeight), clientPixels()));
  setFixedSize(clientPixels() + QSize(0, menuHeight));
  surface_.onChanged = [this](const QRect& area) { surfaceChanged(area); };

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  connect(timer_, &QTimer::timeout, this, [this] { app_.Timer1_Timer(); });

  buildControls();
  setTabOrder();
  bindModel();

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { commands_[22]->click(); });
  // A Japanese user types the instant: the keyboard starts in the year.
  fields_.front().edit->setFocus();
}

Form1::~Form1() { unbindModel(); }

// ---- controls ------------------------------------------------------------------

QLineEdit* Form1::addField(core::TextField& field, int code, QWidget* parent, QRect twips, bool result) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromStdString(field.name()));
  edit->setGeometry(pxRect(twips));
  edit->setFont(fieldFont());
  if (result) {
    edit->setReadOnly(true);
    edit->setCursor(Qt::ArrowCursor);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, &field == &app_.Text13 ? kReferenceText : kResultText);
    palette.setColor(QPalette::Base, kResultBackground);
    edit->setPalette(palette);
  } else {
    connect(edit, &QLineEdit::textEdited, this, [this, &field, edit](const QString& text) {
      const bool rewritten = app_.typeText(field, text.toStdString());
      for (const FieldBinding& b : fields_)
        if (b.field == &field) showField(b);
      // What a rule wrote in place of the typing is selected: the next key
      // replaces it instead of landing in front of it.
      if (rewritten) edit->selectAll();
    });
    connect(edit, &QLineEdit::editingFinished, this, [this] { app_.endEditing(); });
    // Enter in a date, time or Delta-T field calculates, as "推　算" does.
    if (code != 17 && code != 18) connect(edit, &QLineEdit::returnPressed, this, [this] { commands_[1]->click(); });
    edit->installEventFilter(this);
  }
  fields_.push_back({&field, edit, code});
  return edit;
}

QPushButton* Form1::addButton(int number, const char* caption, QWidget* parent, QRect twips) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QStringLiteral("Command%1").arg(number));
  button->setGeometry(pxRect(twips));
  button->setText(fitCaption(tr(caption), font(), button->width()));
  button->setAccessibleName(tr(caption));
  button->setAutoDefault(false);
  commands_[number] = button;
  return button;
}

QLabel* Form1::addLabel(const char* name, const char* caption, QWidget* parent, QRect twips) {
  auto* label = new QLabel(tr(caption), parent);
  label->setObjectName(qs(name));
  label->setGeometry(pxRect(twips));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QCheckBox* Form1::addCheck(core::CheckBox& box, int number, const char* caption, QWidget* parent, QRect twips) {
  auto* check = new QCheckBox(tr(caption), parent);
  check->setObjectName(QStringLiteral("Check%1").arg(number));
  check->setGeometry(pxRect(twips));
  // The layout's width leaves less room beside the box than this style's
  // indicator does for "黄緯": a box whose caption would be cut grows to the
  // right, as far as its frame allows.
  QStyleOptionButton option;
  option.initFrom(check);
  option.text = check->text();
  const int room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
  const int missing = check->fontMetrics().horizontalAdvance(check->text()) - room;
  if (missing > 0) check->resize(std::min(check->width() + missing, parent->width() - 2 - check->x()), check->height());
  // Every change by the user (mouse or keyboard); the window's own changes
  // are made with the signals blocked.
  connect(check, &QCheckBox::toggled, this, [this, &box, check](bool checked) {
    box.setValue(checked ? 1 : 0);
    showCheck({&box, check});
  });
  checks_.push_back({&box, check});
  return check;
}

QRadioButton* Form1::addOption(core::OptionButton& option, int number, const char* caption, QWidget* parent,
                               QRect twips) {
  auto* radio = new QRadioButton(tr(caption), parent);
  radio->setObjectName(QStringLiteral("Option%1").arg(number));
  radio->setGeometry(pxRect(twips));
  connect(radio, &QRadioButton::toggled, this, [this, &option](bool selected) {
    if (!selected) return;
    option.select();
    for (const OptionBinding& b : options_) showOption(b);
  });
  options_.push_back({&option, radio});
  radio->installEventFilter(this);
  return radio;
}

QGroupBox* Form1::addFrame(int number, const char* caption, QRect twips) {
  auto* frame = new Frame(tr(caption), client_);
  frame->setObjectName(QStringLiteral("Frame%1").arg(number));
  frame->setGeometry(pxRect(twips));
  return frame;
}

void Form1::buildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  auto addMenu = [this](const char* name, const char* title) {
    QMenu* menu = menuBar_->addMenu(menuText(title));
    menu->setObjectName(qs(name));
    return menu;
  };
  auto addItem = [this](QMenu* menu, const char* name, const char* text, std::function<void()> run) {
    QAction* action = menu->addAction(menuText(text));
    action->setObjectName(qs(name));
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
  };
  // The buttons' own clicks: what a button does, its menu item does.
  auto click = [this](int number) { return [this, number] { commands_[number]->click(); }; };

  fileMenu_ = addMenu("FileMenu", QT_TRANSLATE_NOOP("Form1", "ファイル(&F)"));
  addItem(fileMenu_, "OutputFileItem", QT_TRANSLATE_NOOP("Form1", "出力ファイル(&O)…"), click(29));
  addItem(fileMenu_, "PrintDataItem", QT_TRANSLATE_NOOP("Form1", "データ印刷(&P)…"),
          [this] { app_.Form3_Command2_Click(); });
  fileMenu_->addSeparator();
  addItem(fileMenu_, "QuitItem", QT_TRANSLATE_NOOP("Form1", "終了(&X)"), click(22));

  viewMenu_ = addMenu("ViewMenu", QT_TRANSLATE_NOOP("Form1", "表示(&V)"));
  addItem(viewMenu_, "DataWindowItem", QT_TRANSLATE_NOOP("Form1", "データフォーム(&D)"), click(23));
  addItem(viewMenu_, "GraphWindowItem", QT_TRANSLATE_NOOP("Form1", "グラフフォーム(&G)"), click(27));
  addItem(viewMenu_, "MoonFaceWindowItem", QT_TRANSLATE_NOOP("Form1", "月相拡大(&M)"), click(32));
  addItem(viewMenu_, "OrbitWindowItem", QT_TRANSLATE_NOOP("Form1", "軌道表示(&O)"), click(33));
  viewMenu_->addSeparator();
  riseSetAction_ = addItem(viewMenu_, "RiseSetWindowItem", QT_TRANSLATE_NOOP("Form1", "月の出入り(&R)"), [this] {
    if (onRiseSetWindow) onRiseSetWindow();
  });
  koyomiAction_ = addItem(viewMenu_, "KoyomiWindowItem", QT_TRANSLATE_NOOP("Form1", "こよみ(&K)"), [this] {
    if (onKoyomiWindow) onKoyomiWindow();
  });
  eclipseAction_ = addItem(viewMenu_, "EclipseWindowItem", QT_TRANSLATE_NOOP("Form1", "日食・月食(&E)"), [this] {
    if (onEclipseWindow) onEclipseWindow();
  });

  helpMenu_ = addMenu("HelpMenu", QT_TRANSLATE_NOOP("Form1", "ヘルプ(&H)"));
  addItem(helpMenu_, "AboutItem", QT_TRANSLATE_NOOP("Form1", "バージョン情報(&A)"), [this] { showAbout(); });
}

// The version, the copyright and the licence, in a box that does not hold
// the event loop: the continuous calculation goes on behind it.
void Form1::showAbout() {
  if (auto* open = findChild<QMessageBox*>(QStringLiteral("AboutBox"))) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* box = new QMessageBox(this);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(menuText(QT_TRANSLATE_NOOP("Form1", "Korvel のバージョン情報")));
  box->setIconPixmap(programIcon().pixmap(64, 64));
  box->setTextFormat(Qt::PlainText);
  box->setText(QStringLiteral("Korvel " KORVEL_VERSION));
  box->setInformativeText(menuText(QT_TRANSLATE_NOOP("Form1",
                                                     "月と太陽の位置、月齢と月相を推算します。\n\n"
                                                     "Copyright (c) 2026 The Korvel developers\n"
                                                     "MIT ライセンスのフリーソフトウェアです。")));
  box->setDetailedText(QStringLiteral(
      "MIT License\n\n"
      "Copyright (c) 2026 The Korvel developers\n\n"
      "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
      "associated documentation files (the \"Software\"), to deal in the Software without restriction, "
      "including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, "
      "and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, "
      "subject to the following conditions:\n\n"
      "The above copyright notice and this permission notice shall be included in all copies or substantial "
      "portions of the Software.\n\n"
      "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
      "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "
      "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER "
      "IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE "
      "USE OR OTHER DEALINGS IN THE SOFTWARE."));
  box->setStandardButtons(QMessageBox::Ok);
  box->open();
}

void Form1::buildControls() {
  core::App& a = app_;
  QWidget* w = client_;

  // Date and time entry.
  addField(a.Text1, 1, w, entryFieldTwips(1), false);
  addButton(2, "▲", w, {960, 120, 252, 264});
  addButton(3, "▼", w, {960, 360, 252, 264});
  addLabel("Label1", QT_TR_NOOP("年"), w, {1320, 300, 252, 252});
  addField(a.Text2, 2, w, entryFieldTwips(2), false);
  addButton(4, "▲", w, {2520, 120, 252, 264});
  addButton(5, "▼", w, {2520, 360, 252, 264});
  addLabel("Label2", QT_TR_NOOP("月"), w, {2880, 300, 252, 252});
  addField(a.Text3, 3, w, entryFieldTwips(3), false);
  addButton(6, "▲", w, {4080, 120, 252, 264});
  addButton(7, "▼", w, {4080, 360, 252, 264});
  addLabel("Label3", QT_TR_NOOP("日"), w, {4440, 300, 252, 252});
  addField(a.Text7, 7, w, entryFieldTwips(7), false);
  addButton(8, "▲", w, {960, 720, 252, 264});
  addButton(9, "▼", w, {960, 960, 252, 264});
  addLabel("Label7", QT_TR_NOOP("時"), w, {1320, 900, 252, 252});
  addField(a.Text8, 8, w, entryFieldTwips(8), false);
  addButton(10, "▲", w, {2520, 720, 252, 264});
  addButton(11, "▼", w, {2520, 960, 252, 264});
  addLabel("Label8", QT_TR_NOOP("分"), w, {2880, 900, 252, 252});
  addField(a.Text9, 9, w, entryFieldTwips(9), false);
  addButton(12, "▲", w, {4080, 720, 252, 264});
  addButton(13, "▼", w, {4080, 960, 252, 264});
  addLabel("Label9", QT_TR_NOOP("秒"), w, {4440, 900, 252, 252});
  addButton(16, QT_TR_NOOP("現在の日時"), w, {4920, 240, 1452, 372});
  addField(a.Text12, 12, w, entryFieldTwips(12), false);
  addButton(14, "▲", w, {5760, 720, 252, 264});
  addButton(15, "▼", w, {5760, 960, 252, 264});
  addLabel("Label12", QT_TR_NOOP("ΔT"), w, {6120, 840, 372, 252});
  addCheck(a.Check3, 3, QT_TR_NOOP("△Ｔ自動"), w, {5160, 1260, 972, 252});
  addButton(1, QT_TR_NOOP("推\u3000算"), w, {6720, 240, 1332, 432});
  addButton(17, QT_TR_NOOP("クリア"), w, {6720, 780, 1332, 372});

  // Results.
  addLabel("Label5", QT_TR_NOOP("太陽の黄経"), w, {120, 1320, 1152, 252});
  addField(a.Text5, 5, w, {120, 1680, 1692, 288}, true);
  addLabel("Label16", QT_TR_NOOP("太陽の地心距離（ａｕ）"), w, {2220, 1320, 1692, 252});
  addField(a.Text15, 15, w, {2040, 1680, 1692, 288}, true);
  addLabel("Label10", QT_TR_NOOP("月の位相"), w, {3960, 1320, 852, 252});
  addField(a.Text10, 10, w, {3960, 1680, 1692, 288}, true);
  addLabel("Label4", QT_TR_NOOP("ユリウス日"), w, {6360, 1320, 972, 252});
  addField(a.Text4, 4, w, {6360, 1680, 1692, 288}, true);
  addLabel("Label6", QT_TR_NOOP("月の黄経"), w, {120, 2160, 1032, 252});
  addField(a.Text6, 6, w, {120, 2520, 1692, 288}, true);
  addLabel("Label17", QT_TR_NOOP("月の地心距離（Ｋｍ）"), w, {2220, 2160, 1692, 252});
  addField(a.Text16, 16, w, {2040, 2520, 1692, 288}, true);
  addLabel("Label22", QT_TR_NOOP("月の黄緯"), w, {300, 3000, 972, 252});
  addField(a.Text20, 20, w, {120, 3360, 1692, 288}, true);
  addLabel("Label11", QT_TR_NOOP("月の輝面比"), w, {2220, 3000, 1272, 252});
  addField(a.Text11, 11, w, {2040, 3360, 1692, 288}, true);

  // Reference instant and the Moon's age.
  addLabel("Label13", QT_TR_NOOP("基準日"), w, {3960, 2160, 672, 252});
  addField(a.Text13, 13, w, {3960, 2520, 1692, 288}, true);
  addCheck(a.Check1, 1, QT_TR_NOOP("朔月自動基準化"), w, {4620, 2160, 1632, 252});
  addLabel("Label14", QT_TR_NOOP("基準差"), w, {3960, 3000, 792, 252});
  addLabel("Label15", QT_TR_NOOP("(月齢)"), w, {4860, 3000, 792, 252});
  addField(a.Text14, 14, w, {3960, 3360, 1692, 288}, true);
  addButton(32, QT_TR_NOOP("月相拡大"), w, {6720, 2100, 612, 432});
  addButton(33, QT_TR_NOOP("軌道表示"), w, {7440, 2100, 612, 432});
  addButton(20, QT_TR_NOOP("基準指定"), w, {6720, 2700, 612, 432});
  addButton(21, QT_TR_NOOP("基準ｸﾘｱ"), w, {7440, 2700, 612, 432});
  addButton(34, QT_TR_NOOP("月齢推算"), w, {6720, 3300, 612, 432});
  addButton(35, QT_TR_NOOP("新月検索"), w, {7440, 3300, 612, 432});

  // Continuous calculation.
  QGroupBox* frame2 = addFrame(2, QT_TR_NOOP("連続推算対象"), kFrame2Twips);
  addOption(a.Option3, 3, QT_TR_NOOP("年"), frame2, {240, 240, 492, 264});
  addOption(a.Option4, 4, QT_TR_NOOP("月"), frame2, {960, 240, 492, 264});
  addOption(a.Option5, 5, QT_TR_NOOP("日"), frame2, {1680, 240, 492, 264});
  addOption(a.Option6, 6, QT_TR_NOOP("時"), frame2, {240, 720, 492, 264});
  addOption(a.Option7, 7, QT_TR_NOOP("分"), frame2, {960, 720, 492, 264});
  addOption(a.Option8, 8, QT_TR_NOOP("秒"), frame2, {1680, 720, 492, 264});
  addLabel("Label18", QT_TR_NOOP("変化分"), frame2, {2400, 240, 732, 252});
  addField(a.Text17, 17, frame2, entryFieldTwips(17), false);
  addButton(25, "▲", frame2, {3120, 480, 252, 252});
  addButton(26, "▼", frame2, {3120, 720, 252, 252});
  QGroupBox* frame1 = addFrame(1, QT_TR_NOOP("推算速度"), {4020, 3840, 1092, 1092});
  addOption(a.Option1, 1, QT_TR_NOOP("高速"), frame1, {240, 240, 792, 264});
  addOption(a.Option2, 2, QT_TR_NOOP("通常"), frame1, {240, 720, 792, 264});
  QGroupBox* frame3 = addFrame(3, QT_TR_NOOP("運行方向"), {5400, 3840, 1092, 1092});
  addOption(a.Option10, 10, QT_TR_NOOP("未来"), frame3, {240, 240, 792, 264});
  addOption(a.Option9, 9, QT_TR_NOOP("過去"), frame3, {240, 720, 792, 264});
  addButton(19, QT_TR_NOOP("連続推算"), w, {6720, 3900, 1332, 492});
  addButton(18, QT_TR_NOOP("STOP"), w, {6720, 4560, 1332, 372});

  // Outputs.
  addCheck(a.Check4, 4, QT_TR_NOOP("帳票出力"), w, {120, 5160, 1452, 252});
  addCheck(a.Check2, 2, QT_TR_NOOP("グラフ描画"), w, {1800, 5160, 1212, 252});
  addCheck(a.Check5, 5, QT_TR_NOOP("ファイル出力"), w, {4680, 5160, 1392, 252});
  addLabel("Label20", QT_TR_NOOP("ループ"), w, {3480, 5160, 672, 252});
  addField(a.Text18, 18, w, entryFieldTwips(18), false);
  addButton(30, "▲", w, {4200, 5280, 252, 252});
  addButton(31, "▼", w, {4200, 5520, 252, 252});
  addButton(29, QT_TR_NOOP("出力ﾌｧｲﾙ ..."), w, {6720, 5100, 1332, 372});
  label19_ = addLabel("Label19", "", w, {4800, 5520, 3312, 252});
  addButton(23, QT_TR_NOOP("ﾃﾞｰﾀﾌｫｰﾑ表示"), w, {240, 5520, 1332, 372});
  addButton(24, QT_TR_NOOP("ﾃﾞｰﾀﾌｫｰﾑｸﾘｱ"), w, {240, 6000, 1332, 372});
  addButton(27, QT_TR_NOOP("ｸﾞﾗﾌﾌｫｰﾑ表示"), w, {1920, 5520, 1332, 372});
  addButton(28, QT_TR_NOOP("ｸﾞﾗﾌﾌｫｰﾑｸﾘｱ"), w, {1920, 6000, 1332, 372});
  QGroupBox* frame4 = addFrame(4, QT_TR_NOOP("ｸﾞﾗﾌ選択"), {3360, 5820, 3132, 552});
  addCheck(a.Check6, 6, QT_TR_NOOP("太陽"), frame4, {120, 180, 732, 252});
  // The Moon's curve; "月" is the month elsewhere in this window.
  moonBox_ = addCheck(a.Check7, 7, "月", frame4, {960, 180, 492, 252});
  showMoonBoxCaption();
  addCheck(a.Check8, 8, QT_TR_NOOP("輝面"), frame4, {1560, 180, 732, 252});
  latitudeBox_ = addCheck(a.Check9, 9, QT_TR_NOOP("黄緯"), frame4, {2340, 180, 612, 252});
  showLatitudeBoxColour();

  // Closing.
  addButton(22, QT_TR_NOOP("閉じる"), w, {6720, 5820, 1332, 552});

  // What the arrows do, for screen readers; the labels name their fields.
  // The units as the arrows name them (in English a word, not the label's letter).
  struct Unit {
    const char* source;
    const char* comment;
  };
  const std::pair<int, Unit> arrowUnits[] = {
      {2, QT_TRANSLATE_NOOP3("Form1", "年", "unit name")},     {4, QT_TRANSLATE_NOOP3("Form1", "月", "unit name")},
      {6, QT_TRANSLATE_NOOP3("Form1", "日", "unit name")},     {8, QT_TRANSLATE_NOOP3("Form1", "時", "unit name")},
      {10, QT_TRANSLATE_NOOP3("Form1", "分", "unit name")},    {12, QT_TRANSLATE_NOOP3("Form1", "秒", "unit name")},
      {14, QT_TRANSLATE_NOOP3("Form1", "ΔT", "unit name")},    {25, QT_TRANSLATE_NOOP3("Form1", "変化分", "unit name")},
      {30, QT_TRANSLATE_NOOP3("Form1", "ループ", "unit name")}};
  for (const auto& [up, unit] : arrowUnits) {
    const QString name = tr(unit.source, unit.comment);
    commands_[up]->setAccessibleName(tr("%1を1増やす").arg(name));
    commands_[up + 1]->setAccessibleName(tr("%1を1減らす").arg(name));
  }
  const std::pair<const char*, const char*> fieldLabels[] = {
      {"Label1", "Text1"},   {"Label2", "Text2"},   {"Label3", "Text3"},   {"Label7", "Text7"},   {"Label8", "Text8"},
      {"Label9", "Text9"},   {"Label12", "Text12"}, {"Label18", "Text17"}, {"Label20", "Text18"}, {"Label5", "Text5"},
      {"Label16", "Text15"}, {"Label10", "Text10"}, {"Label4", "Text4"},   {"Label6", "Text6"},   {"Label17", "Text16"},
      {"Label22", "Text20"}, {"Label11", "Text11"}, {"Label13", "Text13"}, {"Label14", "Text14"},
  };
  for (const auto& [labelName, fieldName] : fieldLabels) {
    auto* label = findChild<QLabel*>(qs(labelName));
    auto* edit = findChild<QLineEdit*>(qs(fieldName));
    label->setBuddy(edit);
    edit->setAccessibleName(label->text());
  }
  // "基準差" and "(月齢)" both stand over the age.
  findChild<QLineEdit*>(QStringLiteral("Text14"))->setAccessibleName(tr("基準差(月齢)"));

  const QFont arrows = arrowFont();
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25, 26, 30, 31}) {
    commands_[n]->setFont(arrows);
    // Clicked, not focused: Up and Down in the field are their keys.
    commands_[n]->setFocusPolicy(Qt::NoFocus);
    connect(commands_[n], &QPushButton::clicked, this, [this, n] { app_.arrowClick(n); });
  }
  // Plain functions, not pointers to members: a closure holding a pointer to
  // a member is miscompiled by GCC 12 under the sanitizers.
  using Handler = void (*)(core::App&);
  const std::pair<int, Handler> handlers[] = {
      {1, [](core::App& app) { app.Command1_Click(); }},   {16, [](core::App& app) { app.Command16_Click(); }},
      {17, [](core::App& app) { app.Command17_Click(); }}, {18, [](core::App& app) { app.Command18_Click(); }},
      {19, [](core::App& app) { app.Command19_Click(); }}, {20, [](core::App& app) { app.Command20_Click(); }},
      {21, [](core::App& app) { app.Command21_Click(); }}, {23, [](core::App& app) { app.Command23_Click(); }},
      {24, [](core::App& app) { app.Command24_Click(); }}, {27, [](core::App& app) { app.Command27_Click(); }},
      {28, [](core::App& app) { app.Command28_Click(); }}, {29, [](core::App& app) { app.Command29_Click(); }},
      {32, [](core::App& app) { app.Command32_Click(); }}, {33, [](core::App& app) { app.Command33_Click(); }},
      {34, [](core::App& app) { app.agecalc(); }},         {35, [](core::App& app) { app.Command35_Click(); }},
  };
  for (const auto& entry : handlers) {
    const Handler handler = entry.second;
    connect(commands_[entry.first], &QPushButton::clicked, this, [this, handler] { handler(app_); });
  }
  connect(commands_[22], &QPushButton::clicked, this, [this] { close(); });
}

// The arrow beside each entry field that adds one; the next command subtracts.
int Form1::upArrowOf(int code) {
  switch (code) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 7: return 8;
    case 8: return 10;
    case 9: return 12;
    case 12: return 14;
    case 17: return 25;
    case 18: return 30;
    default: return 0;
  }
}

void Form1::setTabOrder() {
  auto field = [this](int code) -> QWidget* {
    for (const FieldBinding& b : fields_)
      if (b.code == code) return b.edit;
    return nullptr;
  };
  auto named = [this](const QString& name) { return findChild<QWidget*>(name); };
  auto check = [&](int n) { return named(QStringLiteral("Check%1").arg(n)); };
  auto option = [&](int n) { return named(QStringLiteral("Option%1").arg(n)); };
  // The layout read row by row, block by block: the instant and its
  // commands, the results, the age's buttons, the continuous calculation,
  // the outputs, and closing. The arrows are not in the chain: Up and Down
  // in a field do what they do.
  const std::vector<QWidget*> order = {
      field(1),      field(2),      field(3),      field(7),      field(8),      field(9),      field(12),
      check(3),      commands_[16], commands_[1],  commands_[17], field(5),      field(15),     field(10),
      field(4),      field(6),      field(16),     field(13),     check(1),      field(20),     field(11),
      field(14),     commands_[32], commands_[33], commands_[20], commands_[21], commands_[34], commands_[35],
      option(3),     option(4),     option(5),     option(6),     option(7),     option(8),     field(17),
      option(1),     option(2),     option(10),    option(9),     commands_[19], commands_[18], check(4),
      check(2),      field(18),     check(5),      commands_[29], commands_[23], commands_[27], commands_[24],
      commands_[28], check(6),      check(7),      check(8),      check(9),      commands_[22],
  };
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- the model and the widgets --------------------------------------------------

void Form1::bindModel() {
  for (const FieldBinding& b : fields_) {
    b.field->onView = [this, b] { showField(b); };
    showField(b);
  }
  for (const CheckBinding& b : checks_) {
    b.box->onView = [this, b] { showCheck(b); };
    showCheck(b);
  }
  for (const OptionBinding& b : options_) {
    b.option->onView = [this, b] { showOption(b); };
    showOption(b);
  }
  app_.Timer1.onView = [this] { showTimer(); };
  showTimer();
  app_.Label19.onView = [this] {
    const QString name = QString::fromStdString(app_.Label19.caption());
    label19_->setText(label19_->fontMetrics().elidedText(name, Qt::ElideMiddle, label19_->width()));
    label19_->setToolTip(name);
  };
  app_.Label19.onView();
  app_.form1.onViewGeometry = [this] { showGeometry(); };
  app_.form1.onViewCaption = [this] { setWindowTitle(QString::fromStdString(app_.form1.caption())); };
  app_.form1.onViewCaption();
  app_.mainSurface = &surface_;
}

void Form1::unbindModel() {
  // The fields lose their focus while the window is taken apart; by then
  // there is no window left to end an edit.
  for (const FieldBinding& b : fields_) {
    b.field->onView = nullptr;
    b.edit->disconnect(this);
  }
  for (const CheckBinding& b : checks_) b.box->onView = nullptr;
  for (const OptionBinding& b : options_) b.option->onView = nullptr;
  app_.Timer1.onView = nullptr;
  app_.Label19.onView = nullptr;
  app_.form1.onViewGeometry = nullptr;
  app_.form1.onViewCaption = nullptr;
  if (app_.mainSurface == &surface_) app_.mainSurface = nullptr;
}

void Form1::showField(const FieldBinding& b) {
  const QString text = QString::fromStdString(b.field->text());
  if (b.edit->text() == text) return;
  const bool editing = b.edit->hasFocus();
  const int cursor = b.edit->cursorPosition();
  b.edit->setText(text);
  // A field being typed in keeps its cursor where it was; any other shows
  // the beginning of its text.
  b.edit->setCursorPosition(editing ? std::min(cursor, static_cast<int>(text.size())) : 0);
  // The Moon picture is drawn from the phase and the fraction as the fields
  // show them (also when "クリア" empties them): it is painted anew.
  if (b.field == &app_.Text10 || b.field == &app_.Text11) client_->update(moonArea_);
}

void Form1::showCheck(const CheckBinding& b) {
  if (b.widget->isChecked() == b.box->checked()) return;
  const QSignalBlocker block(b.widget);
  b.widget->setChecked(b.box->checked());
}

void Form1::showOption(const OptionBinding& b) {
  const bool selected = b.option->selected();
  if (b.widget->isChecked() == selected) return;
  const QSignalBlocker block(b.widget);
  if (selected) {
    b.widget->setChecked(true);
  } else {
    // An exclusive button refuses to be cleared directly.
    b.widget->setAutoExclusive(false);
    b.widget->setChecked(false);
    b.widget->setAutoExclusive(true);
  }
}

void Form1::showTimer() {
  const int period = app_.Timer1.interval();
  if (period > 0)
    timer_->start(period);
  else
    timer_->stop();
}

void Form1::showGeometry() {
  const core::Geometry& g = app_.form1.geometry();
  const QPoint at(px(g.left), px(g.top));
  // The window's size is fixed; the model places it.
  if (pos() != at) move(at);
}

void Form1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  const QRect frame = frameGeometry();
  app_.form1.geometryFromView({frame.x() * kTwipsPerPixel, frame.y() * kTwipsPerPixel, frame.width() * kTwipsPerPixel,
                               frame.height() * kTwipsPerPixel});
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) app_.form1.setMinimizedFromView(isMinimized());
  if (event->type() == QEvent::PaletteChange && latitudeBox_) showLatitudeBoxColour();
  if (event->type() == QEvent::PaletteChange && moonBox_) showMoonBoxCaption();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Tab enters a group of options at the one selected; the arrow keys
    // move within the group.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    auto* radio = qobject_cast<QRadioButton*>(watched);
    if (radio && !radio->isChecked() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      for (const OptionBinding& b : options_)
        if (b.widget->parentWidget() == radio->parentWidget() && b.widget->isChecked()) {
          b.widget->setFocus(reason);
          return true;
        }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      for (const FieldBinding& b : fields_) {
        if (b.edit != watched || upArrowOf(b.code) == 0) continue;
        commands_[upArrowOf(b.code) + (key == Qt::Key_Down ? 1 : 0)]->click();
        return true;
      }
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (const FieldBinding& b : fields_)
      if (b.edit == watched) {
        if (onFieldDoubleClick)
          onFieldDoubleClick(b.code);
        else
          app_.Text_DblClick(b.code);
      }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- the Moon picture -------------------------------------------------------------

void Form1::surfaceChanged(const QRect& area) {
  moonArea_ |= area;
  // A repaint redraws the picture itself; that needs no further repaint.
  if (painting_) return;
  pendingMoon_ |= area;
  client_->update(area);
}

void Form1::repaintField(const core::TextField& field) {
  if (!pendingMoon_.isEmpty()) {
    const QRect area = pendingMoon_;
    pendingMoon_ = QRect();
    client_->repaint(area);
  }
  for (const FieldBinding& b : fields_)
    if (b.field == &field) b.edit->repaint();
}

void Form1::ensureSurfaceDensity() {
  const qreal dpr = devicePixelRatioF();
  if (qFuzzyCompare(surface_.devicePixelRatio(), dpr)) return;
  surface_.resize(QSizeF(clientPixels().width() * kTwipsPerPixel, clientPixels().height() * kTwipsPerPixel),
                  clientPixels(), dpr);
}

void Form1::paintClient(QPaintEvent* event) {
  ensureSurfaceDensity();
  painting_ = true;
  app_.Form_Paint();
  painting_ = false;
  pendingMoon_ = QRect();

  QPainter p(client_);
  drawDecorations(p);
  const QRect area = event->rect();
  const qreal dpr = surface_.devicePixelRatio();
  p.drawImage(area, surface_.image(), QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr));
}

void Form1::showLatitudeBoxColour() {
  // Its own near-black caption where that reads on the window's face; on a
  // dark face the caption of its neighbours, and no patch of another face.
  const QColor face = palette().color(QPalette::Window);
  if (contrast(kLatitudeBoxText, face) >= 4.5) {
    QPalette own = latitudeBox_->palette();
    own.setColor(QPalette::WindowText, kLatitudeBoxText);
    own.setColor(QPalette::ButtonText, kLatitudeBoxText);
    latitudeBox_->setPalette(own);
  } else {
    latitudeBox_->setPalette(QPalette());
  }
}

// The Moon's caption: "月" in Japanese. A caption of one symbol (English's
// "☾", where a word would not fit beside its neighbours) most fonts draw as
// a hairline that reads faint: the box shows it as a crescent filled with
// the colour of the other boxes' captions, and names it in words.
void Form1::showMoonBoxCaption() {
  const QString caption = tr("月", "the Moon");
  if (caption.size() != 1 || caption.at(0).isLetterOrNumber()) {
    moonBox_->setText(caption);
    return;
  }
  const int side = moonBox_->fontMetrics().height();
  const qreal dpr = devicePixelRatioF();
  QPixmap crescent(QSize(side, side) * dpr);
  crescent.setDevicePixelRatio(dpr);
  crescent.fill(Qt::transparent);
  {
    QPainter p(&crescent);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(moonBox_->palette().color(QPalette::WindowText));
    const QRectF disc(side * 0.12, side * 0.12, side * 0.76, side * 0.76);
    p.drawEllipse(disc);
    // The shadow's disc, towards the right: a waning crescent, as "☾".
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(disc.translated(side * 0.3, -side * 0.08));
  }
  moonBox_->setText(QString());
  moonBox_->setIcon(QIcon(crescent));
  moonBox_->setIconSize(QSize(side, side));
  moonBox_->setAccessibleName(tr("月の曲線"));
}

QRect Form1::moonBackdrop() {
  // A square a little larger than the Moon, inside the free area between
  // the age field and the buttons.
  const render::MoonPlace m = render::mainMoonPlace(kClientWidthTwips, kClientHeightTwips);
  const double half = m.r + kMoonBackdropMarginTwips;
  return ui::pxRect(static_cast<int>(m.cx - half), static_cast<int>(m.cy - half), static_cast<int>(2 * half),
                    static_cast<int>(2 * half));
}

void Form1::drawDecorations(QPainter& p) {
  // The Moon is drawn for a light face: its dark part is black.
  p.fillRect(moonBackdrop(), toQColor(render::kPictureFace));
  QPen grey(kBracketGrey);
  grey.setWidth(1);
  p.setPen(grey);
  for (const Segment& s : kBracket) p.drawLine(px(s.x1), px(s.y1), px(s.x2), px(s.y2));
  for (const Marker& m : kMarkers) p.fillRect(pxRect(m.left, m.top, kMarkerSize, kMarkerSize), m.colour);
}

// ---- closing ----------------------------------------------------------------------------

void Form1::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (asking_) {
    // The question is already on the screen.
    event->ignore();
    return;
  }
  asking_ = true;
  bool cancel = false;
  app_.Form_QueryUnload(cancel);
  asking_ = false;
  if (cancel) {
    event->ignore();
    return;
  }
  closed_ = true;
  timer_->stop();
  event->accept();
  if (onClosed) onClosed();
}

}  // namespace korvel::ui
