// The ten-key pad: a small fixed window with a display of the field's value,
// an entry line, ten digit keys, "AC", "BS" and "OK". It holds no state of
// its own; the entry lives in the model (form2.Text2) and "OK" hands it to
// the field named by the shared field code.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "core/app.h"
#include "ui/app_setup.h"
#include "ui/entry_fields.h"
#include "ui/form_binding.h"
#include "ui/pads/pads.h"
#include "ui/secondary_window.h"
#include "ui/twips.h"

namespace korvel::ui {

namespace {

// The pad's size. It is kept as the client area, so that the keys are never
// cut off by a caption bar taller than the one the layout was made for.
constexpr int kClientWidthTwips = 2040;
constexpr int kClientHeightTwips = 2400;

const QColor kDisplayGrey(192, 192, 192);

// Where an entry field lies in the main window's client area, in twips,
// and whether the pad opens above it: the step size and the loop count lie
// near the bottom.
struct FieldPlace {
  int left;
  int top;
  int height;
  bool above;
};

std::optional<FieldPlace> placeOf(int code) {
  QRect field = entryFieldTwips(code);
  if (field.isNull()) return std::nullopt;
  if (code == 17) field.translate(kFrame2Twips.topLeft());
  return FieldPlace{field.left(), field.top(), field.height(), code == 17 || code == 18};
}

class TenKeyPad : public SecondaryWindow {
 public:
  explicit TenKeyPad(core::App& app)
      : SecondaryWindow(app, app.form2,
                        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint) {
    setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips));
    build();
  }

  // The window made active again after "OK".
  void setMainWindow(QWidget* main) { mainWindow_ = main; }

  void showText1() { setEditText(text1_, app().form2.Text1.text()); }
  void showText2() { setEditText(text2_, app().form2.Text2.text()); }

  // At the model's place. The pad cannot be resized: the model keeps its
  // real outer size.
  void place() {
    showModelGeometry();
    reportGeometry();
  }

  // On the screen, in front, with the keyboard on the entry line.
  void present() {
    show();
    raise();
    activateWindow();
    text2_->setFocus(Qt::OtherFocusReason);
  }

 protected:
  void applyClientSize(QSize) override {}

  void showEvent(QShowEvent* event) override {
    SecondaryWindow::showEvent(event);
    // Framed now: the outer size the model keeps is the real one.
    reportGeometry();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (detached()) return QWidget::keyPressEvent(event);
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
      app().Form2_Digit(static_cast<char>('0' + (key - Qt::Key_0)));
      return;
    }
    switch (key) {
      case Qt::Key_Backspace: app().Form2_BS(); return;
      case Qt::Key_Return:
      case Qt::Key_Enter: ok(); return;
      case Qt::Key_Escape:
        // The close box: the pad goes away without writing anything.
        close();
        return;
      default: QWidget::keyPressEvent(event);
    }
  }

 private:
  static void setEditText(QLineEdit* edit, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (edit->text() != t) edit->setText(t);
  }

  void ok() {
    if (detached()) return;
    app().Form2_OK();
    if (mainWindow_ && mainWindow_->isVisible()) mainWindow_->activateWindow();
  }

  QPushButton* key(int number, const QString& caption, int left, int top, int width, int height) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Command%1").arg(number));
    button->setGeometry(pxRect(left, top, width, height));
    button->setAutoDefault(false);
    // A click leaves the keyboard on the entry line.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
  }

  void build() {
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(pxRect(120, 120, 612, 264));
    text1_->setReadOnly(true);
    text1_->setTextMargins(0, 0, 0, 0);
    QPalette grey = text1_->palette();
    grey.setColor(QPalette::Base, kDisplayGrey);
    grey.setColor(QPalette::Text, Qt::black);  // readable on the grey under any theme
    text1_->setPalette(grey);

    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(pxRect(840, 120, 1092, 264));
    text2_->setTextMargins(0, 0, 0, 0);
    connect(text2_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (detached()) return;
      app().form2.Text2.setText(text.toStdString());
      showText2();
    });

    struct Key {
      int number;
      const char* caption;
      int left, top, width, height;
    };
    static constexpr Key kKeys[] = {
        {1, "1", 120, 1440, 372, 372},    {2, "2", 600, 1440, 372, 372},   {3, "3", 1080, 1440, 372, 372},
        {4, "4", 120, 960, 372, 372},     {5, "5", 600, 960, 372, 372},    {6, "6", 1080, 960, 372, 372},
        {7, "7", 120, 480, 372, 372},     {8, "8", 600, 480, 372, 372},    {9, "9", 1080, 480, 372, 372},
        {10, "0", 120, 1920, 852, 372},   {11, "AC", 1560, 480, 372, 732}, {12, "OK", 1080, 1920, 852, 372},
        {13, "BS", 1560, 1320, 372, 492},
    };
    QWidget* previous = text1_;
    setTabOrder(text2_, text1_);
    for (const Key& k : kKeys) {
      QPushButton* button = key(k.number, QString::fromUtf8(k.caption), k.left, k.top, k.width, k.height);
      // Every key but "BS" takes the window's face colour.
      if (k.number != 13) {
        QPalette face = button->palette();
        face.setColor(QPalette::Button, face.color(QPalette::Window));
        button->setPalette(face);
      }
      setTabOrder(previous, button);
      previous = button;
      if (k.number <= 10) {
        const char digit = k.caption[0];
        connect(button, &QPushButton::clicked, this, [this, digit] {
          if (!detached()) app().Form2_Digit(digit);
        });
      }
    }
    connect(findChild<QPushButton*>(QStringLiteral("Command11")), &QPushButton::clicked, this, [this] {
      if (!detached()) app().Form2_AC();
    });
    connect(findChild<QPushButton*>(QStringLiteral("Command13")), &QPushButton::clicked, this, [this] {
      if (!detached()) app().Form2_BS();
    });
    connect(findChild<QPushButton*>(QStringLiteral("Command12")), &QPushButton::clicked, this, [this] { ok(); });
  }

  QPointer<QWidget> mainWindow_;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
};

// The double-click on an entry field: the pad takes the field, is placed
// next to it and shown.
void openFor(core::App& app, const Binding<TenKeyPad>& b, const QWidget* mainWindow, int code) {
  const std::optional<FieldPlace> field = placeOf(code);
  if (!field) return;
  app.Text_DblClick(code);
  if (!app.form2.loaded()) return;

  // The field's place on the screen is the main window's frame position plus
  // its place in the client area. A caption bar taller than a field would
  // put the pad over the field; it is then moved just clear of it.
  const core::Geometry main = app.form1.geometry();
  const int padHeight = app.form2.geometry().height;
  int captionBar = 0;
  if (mainWindow && mainWindow->isVisible())
    captionBar = (mainWindow->geometry().top() - mainWindow->frameGeometry().top()) * kTwipsPerPixel;
  const int fieldTop = main.top + captionBar + field->top;  // on the screen
  int top = 0;
  if (field->above)
    top = std::min(main.top + field->top + field->height - padHeight, fieldTop - padHeight);
  else
    top = std::max(main.top + field->top + 2 * field->height, fieldTop + field->height);
  app.form2.setLeft(main.left + field->left);
  app.form2.setTop(top);
  app.form2.show();
  if (b.window) b.window->present();
}

}  // namespace

std::function<void(int code)> attachTenKeyPad(core::App& app, QWidget& mainWindow) {
  auto b = bindForm<TenKeyPad>(app, app.form2);
  core::PadForm& form = app.form2;
  b->lend = [main = QPointer<QWidget>(&mainWindow)](TenKeyPad& pad) {
    pad.setMainWindow(main.data());
    if (main) pad.assumeFrameOf(*main);
    pad.showText1();
    pad.showText2();
    pad.place();
  };
  form.onViewShow = [b] {
    if (b->window) b->window->present();
  };
  form.onViewGeometry = [b] {
    if (b->window) b->window->place();
  };
  form.Text1.onView = [b] {
    if (b->window) b->window->showText1();
  };
  form.Text2.onView = [b] {
    if (b->window) b->window->showText2();
  };
  // Does nothing once the App, and with it the binding, is gone.
  return [&app, binding = std::weak_ptr<Binding<TenKeyPad>>(b), main = QPointer<QWidget>(&mainWindow)](int code) {
    if (const auto live = binding.lock()) openFor(app, *live, main.data(), code);
  };
}

}  // namespace korvel::ui
