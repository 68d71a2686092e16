// Binds a secondary window to its form: the model creates, shows, hides,
// places, captions and destroys the window through the form's view hooks.
#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QPointer>

#include "core/form.h"
#include "ui/creation.h"
#include "ui/first_paint.h"

namespace korvel::core {
class App;
}

namespace korvel::ui {

// The window of one form, for as long as the form exists. Owned by the
// form's hooks, so it lives as long as the App.
template <class Window>
struct Binding {
  Binding(core::App& a, core::Form& f) : app(a), form(f) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  // The App is going: its window goes with it, telling the model nothing.
  ~Binding() { delete window.data(); }

  void create() {
    pending = false;
    window = new Window(app);
    window->showModelCaption();
    if (placed) window->showModelGeometry();
    if (lend) lend(*window);
  }
  // The window, made now when it has waited for this.
  Window* ensure() {
    if (!window && pending) create();
    return window.data();
  }

  core::App& app;
  core::Form& form;
  QPointer<Window> window;
  std::function<void(Window&)> lend;  // hands a new window's surface to the model
  std::function<void()> takeBack;     // and takes it back
  // Hands the model a stand-in for the surface while the window waits.
  std::function<void()> lendWhileWaiting;
  bool pending = false;  // the form is loaded, its window not made yet
  bool placed = false;   // the model placed the form while it waited
};

template <class Window>
std::shared_ptr<Binding<Window>> bindForm(core::App& app, core::Form& form, Creation creation = Creation::WithTheForm) {
  auto b = std::make_shared<Binding<Window>>(app, form);
  form.onViewCreate = [b, creation] {
    b->placed = false;
    if (creation == Creation::WithTheForm || (creation == Creation::AfterFirstPaint && firstPaintDone())) {
      b->create();
      return;
    }
    b->pending = true;
    if (b->lendWhileWaiting) b->lendWhileWaiting();
    if (creation == Creation::AfterFirstPaint)
      afterFirstPaint(QCoreApplication::instance(), [weak = std::weak_ptr<Binding<Window>>(b)] {
        if (const auto binding = weak.lock()) binding->ensure();
      });
  };
  form.onViewDestroy = [b] {
    const bool waited = b->pending;
    b->pending = false;
    Window* w = b->window.data();
    if (!w) {
      if (waited && b->takeBack) b->takeBack();
      return;
    }
    if (b->takeBack) b->takeBack();
    b->window = nullptr;
    w->detach();
    w->hide();
    // Possibly inside the window's own close event.
    w->deleteLater();
  };
  form.onViewShow = [b] {
    if (Window* w = b->ensure()) w->show();
  };
  form.onViewHide = [b] {
    if (b->window) b->window->hide();
  };
  form.onViewGeometry = [b] {
    if (b->window)
      b->window->showModelGeometry();
    else
      b->placed = b->pending;
  };
  form.onViewCaption = [b] {
    if (b->window) b->window->showModelCaption();
  };
  return b;
}

}  // namespace korvel::ui
