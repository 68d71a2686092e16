#include "ui/first_paint.h"

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace korvel::ui {

namespace {

struct Waiting {
  QPointer<QObject> context;
  std::function<void()> then;
};

// Watches the application's events until a window is painted.
class FirstPaintWatch : public QObject {
 public:
  static FirstPaintWatch& instance() {
    static auto* watch = new FirstPaintWatch;
    return *watch;
  }

  bool done() const { return done_; }

  void add(QObject* context, std::function<void()> then) {
    waiting_.push_back({context, std::move(then)});
    if (done_) {
      QTimer::singleShot(0, this, [this] { runWaiting(); });
    } else if (!watching_ && QCoreApplication::instance()) {
      QCoreApplication::instance()->installEventFilter(this);
      watching_ = true;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      QCoreApplication::instance()->removeEventFilter(this);
      watching_ = false;
      done_ = true;
      QTimer::singleShot(0, this, [this] { runWaiting(); });
    }
    return false;
  }

 private:
  void runWaiting() {
    std::vector<Waiting> now;
    now.swap(waiting_);
    for (Waiting& w : now)
      if (w.context) w.then();
  }

  std::vector<Waiting> waiting_;
  bool watching_ = false;
  bool done_ = false;
};

}  // namespace

void afterFirstPaint(QObject* context, std::function<void()> then) {
  FirstPaintWatch::instance().add(context, std::move(then));
}

bool firstPaintDone() { return FirstPaintWatch::instance().done(); }

}  // namespace korvel::ui
