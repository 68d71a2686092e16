// The drawing operations every drawn window offers. Coordinates are in the
// surface's scale units (twips, or 1 x 1 for the moon-face window), origin
// top-left, y downwards. Fill style, fill colour and line width persist
// between operations. A picture of many operations is drawn inside a batch
// (SurfaceBatch): a surface may keep what each operation would set up again
// (a painter) until the batch ends; what is drawn is the same either way.
#pragma once

#include <cstdint>

namespace korvel::render {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};   // palette 14
inline constexpr Rgb kLightRed{255, 0, 0};   // palette 12
inline constexpr Rgb kBlue{0, 0, 255};       // palette 9
inline constexpr Rgb kGreen{0, 128, 0};      // palette 2
inline constexpr Rgb kMagenta{255, 0, 255};  // palette 13
inline constexpr Rgb kCyan{0, 255, 255};     // palette 11
inline constexpr Rgb kGridGrey{200, 200, 200};
// The light dialog face the Moon and orbit pictures are drawn for: the
// Moon's black dark part and the blue Earth stand out on it whatever the
// desktop's colours.
inline constexpr Rgb kPictureFace{240, 240, 240};
inline constexpr Rgb kWhite{255, 255, 255};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void setFillSolid(bool solid) = 0;
  virtual void setFillColor(Rgb colour) = 0;
  virtual void setLineWidth(int pixels) = 0;
  // Ellipse centred at (x, y): aspect >= 1 gives a vertical semi-axis r and
  // a horizontal one r / aspect; aspect < 1 a horizontal r and vertical
  // r * aspect.
  virtual void ellipse(double x, double y, double r, Rgb outline, double aspect) = 0;
  // Arc from `start` to `end` (radians, counter-clockwise, 0 = 3 o'clock)
  // with the two radii, filled like an ellipse.
  virtual void halfDisc(double x, double y, double r, Rgb outline, double start, double end) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A rectangle filled with a colour, no outline. A surface that does not
  // fill one itself gets it as upright lines two pixels wide, 1/1440 of its
  // width apart: a fill on a surface under 1440 pixels across.
  virtual void fillRect(double x, double y, double w, double h, Rgb colour) {
    if (!(w > 0 && h > 0)) return;
    setLineWidth(2);
    const double step = scaleWidth() / 1440.0;
    for (double at = x; step > 0 && at < x + w; at += step) line(at, y, at, y + h, colour);
    line(x + w, y, x + w, y + h, colour);
    setLineWidth(1);
  }
  virtual void clear() = 0;
  virtual double scaleWidth() const = 0;
  virtual double scaleHeight() const = 0;

  // The start and the end of a batch; batches nest, and the outermost end
  // finishes it. Surfaces that keep nothing between operations ignore them.
  virtual void beginBatch() {}
  virtual void endBatch() {}
};

// A batch for the guard's lifetime.
class SurfaceBatch {
 public:
  explicit SurfaceBatch(Surface& s) : s_(s) { s_.beginBatch(); }
  ~SurfaceBatch() { s_.endBatch(); }
  SurfaceBatch(const SurfaceBatch&) = delete;
  SurfaceBatch& operator=(const SurfaceBatch&) = delete;

 private:
  Surface& s_;
};

}  // namespace korvel::render
