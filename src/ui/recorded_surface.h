// A picture's drawing kept until the surface it belongs on exists: a window
// made after the model has drawn into its picture shows the picture as the
// model drew it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "render/surface.h"

namespace korvel::ui {

class RecordedSurface : public render::Surface {
 public:
  // The scale of the surface the drawing will go to.
  RecordedSurface(double scaleWidth, double scaleHeight) : scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

  // Draws what was recorded onto `target`, in order, and forgets it.
  void replayOnto(render::Surface& target) {
    for (const Operation& op : operations_) op(target);
    operations_.clear();
  }
  void forget() { operations_.clear(); }
  bool empty() const { return operations_.empty(); }

  void setFillSolid(bool solid) override {
    record([solid](render::Surface& s) { s.setFillSolid(solid); });
  }
  void setFillColor(render::Rgb colour) override {
    record([colour](render::Surface& s) { s.setFillColor(colour); });
  }
  void setLineWidth(int pixels) override {
    record([pixels](render::Surface& s) { s.setLineWidth(pixels); });
  }
  void ellipse(double x, double y, double r, render::Rgb outline, double aspect) override {
    record([=](render::Surface& s) { s.ellipse(x, y, r, outline, aspect); });
  }
  void halfDisc(double x, double y, double r, render::Rgb outline, double start, double end) override {
    record([=](render::Surface& s) { s.halfDisc(x, y, r, outline, start, end); });
  }
  void line(double x1, double y1, double x2, double y2, render::Rgb colour) override {
    record([=](render::Surface& s) { s.line(x1, y1, x2, y2, colour); });
  }
  void fillRect(double x, double y, double w, double h, render::Rgb colour) override {
    record([=](render::Surface& s) { s.fillRect(x, y, w, h, colour); });
  }
  void clear() override {
    record([](render::Surface& s) { s.clear(); });
  }
  double scaleWidth() const override { return scaleWidth_; }
  double scaleHeight() const override { return scaleHeight_; }

 private:
  using Operation = std::function<void(render::Surface&)>;
  void record(Operation op) { operations_.push_back(std::move(op)); }

  double scaleWidth_;
  double scaleHeight_;
  std::vector<Operation> operations_;
};

}  // namespace korvel::ui
