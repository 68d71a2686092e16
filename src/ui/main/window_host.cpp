#include "ui/main/window_host.h"

#include <QCoreApplication>
#include <QStyle>

#include "core/app.h"
#include "ui/main/main_window.h"
#include "ui/qt_platform.h"
#include "ui/twips.h"

namespace korvel::ui {

WindowHost::WindowHost(core::App& app, QtPlatform* desktop)
    : app_(app), desktop_(desktop), form1_(std::make_unique<Form1>(app)) {
  onQuit = [] { QCoreApplication::exit(0); };
  form1_->onClosed = [this] {
    if (onQuit) onQuit();
  };
  if (desktop_) desktop_->fieldRepainter = [this](const core::TextField& field) { form1_->repaintField(field); };
}

WindowHost::~WindowHost() {
  if (desktop_) desktop_->fieldRepainter = nullptr;
}

void WindowHost::start() {
  // The model centres the window by its outer size; the frame is not known
  // before the window is shown, so the caption bar is estimated.
  // The window's own size holds the client area and the menu bar.
  const QSize window = form1_->size();
  const int caption = form1_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  app_.form1.setWidth(window.width() * kTwipsPerPixel);
  app_.form1.setHeight((window.height() + caption) * kTwipsPerPixel);
  app_.Form_Load();
  form1_->show();
}

}  // namespace korvel::ui
