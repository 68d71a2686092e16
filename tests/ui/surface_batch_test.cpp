// The pictures drawn in a batch (one painter kept open) come out pixel for
// pixel as drawn with a painter opened for each operation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "render/drawings.h"
#include "render/sky_path.h"
#include "ui/qt_surface.h"

namespace korvel::ui {
namespace {

// Passes every operation on to a QtSurface but no batch: each operation
// opens and closes its own painter, as before batches.
class Unbatched : public render::Surface {
 public:
  explicit Unbatched(QtSurface& target) : t_(target) {}
  void setFillSolid(bool solid) override { t_.setFillSolid(solid); }
  void setFillColor(render::Rgb colour) override { t_.setFillColor(colour); }
  void setLineWidth(int pixels) override { t_.setLineWidth(pixels); }
  void ellipse(double x, double y, double r, render::Rgb outline, double aspect) override {
    t_.ellipse(x, y, r, outline, aspect);
  }
  void halfDisc(double x, double y, double r, render::Rgb outline, double start, double end) override {
    t_.halfDisc(x, y, r, outline, start, end);
  }
  void line(double x1, double y1, double x2, double y2, render::Rgb colour) override {
    t_.line(x1, y1, x2, y2, colour);
  }
  void fillRect(double x, double y, double w, double h, render::Rgb colour) override {
    t_.fillRect(x, y, w, h, colour);
  }
  void clear() override { t_.clear(); }
  double scaleWidth() const override { return t_.scaleWidth(); }
  double scaleHeight() const override { return t_.scaleHeight(); }

 private:
  QtSurface& t_;
};

// A day's path with a rise and a set, twilight bands, the Moon a little past first quarter.
render::SkyPathPicture aDay() {
  render::SkyPathPicture p;
  for (int m = 0; m <= 1440; m += 20) p.path.push_back({double(m), 60 * std::sin((m - 500) / 1440.0 * 6.283)});
  p.riseMinutes = {500};
  p.setMinutes = {1220};
  p.twilight = {{410, 440, 2}, {440, 500, 1}, {1220, 1250, 1}};
  p.showMoon = true;
  p.moon = {800, 42.5};
  p.illuminatedFraction = 0.62;
  p.brightLimbFromZenithDeg = 117;
  return p;
}

// Equal images, or where the first pixel differs.
::testing::AssertionResult samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format())
    return ::testing::AssertionFailure() << "sizes or formats differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << "): #" << QString::number(a.pixel(x, y), 16).toStdString()
               << " against #" << QString::number(b.pixel(x, y), 16).toStdString();
  return ::testing::AssertionSuccess();
}

struct Picture {
  std::string name;
  std::function<void(render::Surface&)> draw;
};

std::vector<Picture> pictures() {
  return {
      {"sky path", [](render::Surface& s) { render::drawSkyPath(s, aDay()); }},
      {"sky path background", [](render::Surface& s) { render::drawSkyPathBackground(s, aDay()); }},
      {"sky Moon", [](render::Surface& s) { render::drawSkyMoon(s, aDay()); }},
      {"lit Moon, thin", [](render::Surface& s) { render::drawLitMoon(s, 3000, 1000, 700, 0.04, -80); }},
      {"phase, waxing crescent", [](render::Surface& s) { render::drawPhase(s, 3000, 1000, 900, 40, 0.12); }},
      {"phase, waxing gibbous", [](render::Surface& s) { render::drawPhase(s, 3000, 1000, 900, 135, 0.85); }},
      {"phase, waning gibbous", [](render::Surface& s) { render::drawPhase(s, 3000, 1000, 900, 225, 0.85); }},
      {"phase, waning crescent", [](render::Surface& s) { render::drawPhase(s, 3000, 1000, 900, 320, 0.12); }},
      {"moon face", [](render::Surface& s) { render::drawFace(s, 100, 0.6); }},
      {"orbit with rings", [](render::Surface& s) { render::drawOrbit(s, 250, 77, true); }},
      {"orbit without rings", [](render::Surface& s) { render::drawOrbit(s, 30, 300, false); }},
      // Lines, a clear and a Moon in one batch: the clear ends the painter
      // and the Moon opens another.
      {"drawing, clear, drawing",
       [](render::Surface& s) {
         const render::SurfaceBatch batch(s);
         s.line(0, 0, 6060, 2160, render::kWhite);
         s.clear();
         render::drawPhase(s, 3000, 1000, 900, 60, 0.25);
       }},
  };
}

TEST(SurfaceBatch, EveryPictureIsTheSameWithOrWithoutOnePainter) {
  const QSizeF scale(6060, 2160);
  const QSize pixels(404, 144);
  for (const Picture& picture : pictures()) {
    for (const bool smooth : {false, true}) {
      for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(picture.name + (smooth ? ", smooth" : ", hard") + ", dpr " + std::to_string(dpr));
        QtSurface batched(scale, pixels, dpr, QColor(16, 20, 48));
        QtSurface single(scale, pixels, dpr, QColor(16, 20, 48));
        batched.setAntialiasing(smooth);
        single.setAntialiasing(smooth);
        const QImage blank = single.image().copy();
        picture.draw(batched);
        Unbatched each(single);
        picture.draw(each);
        EXPECT_FALSE(batched.painting());
        EXPECT_FALSE(samePixels(single.image(), blank));  // something was drawn
        EXPECT_TRUE(samePixels(batched.image(), single.image()));
      }
    }
  }
}

TEST(SurfaceBatch, NestedBatchesKeepThePainterToTheOutermostEnd) {
  QtSurface s(QSizeF(100, 100), QSize(100, 100));
  int changes = 0;
  s.onChanged = [&changes](const QRect&) { ++changes; };
  {
    const render::SurfaceBatch outer(s);
    s.line(0, 0, 100, 100, render::kYellow);
    {
      const render::SurfaceBatch inner(s);
      s.line(0, 100, 100, 0, render::kYellow);
    }
    EXPECT_TRUE(s.painting());
    // Each operation is on the image at once, inside the batch too.
    EXPECT_EQ(s.image().pixelColor(50, 50), QColor(255, 255, 0));
    s.resize(QSizeF(100, 100), QSize(50, 50), 1.0);
    EXPECT_FALSE(s.painting());
    s.line(0, 0, 100, 100, render::kYellow);
    EXPECT_EQ(s.image().pixelColor(25, 25), QColor(255, 255, 0));
  }
  EXPECT_FALSE(s.painting());
  EXPECT_EQ(changes, 3);
  // An end without a beginning changes nothing.
  s.endBatch();
  s.line(0, 50, 100, 50, render::kBlue);
  EXPECT_FALSE(s.painting());
}

}  // namespace
}  // namespace korvel::ui
