// Where a window opens beside the others, and whether a remembered place is
// still on a screen.
#include "core/window_placement.h"

#include <vector>

#include <gtest/gtest.h>

namespace korvel {
namespace {

using core::PlacePoint;
using core::PlaceRect;

// A 1920 x 1080 screen with a 30-pixel panel at the top.
const PlaceRect kScreen{0, 30, 1920, 1050};
// The main window about where the program first puts it.
const PlaceRect kMain{400, 200, 560, 480};

TEST(WindowPlacement, OpensBesideTheOpenWindowsWithinTheScreen) {
  struct Case {
    const char* what;
    PlaceRect available;
    int width, height;
    std::vector<PlaceRect> open;
    PlacePoint expected;
  };
  const Case cases[] = {
      {"to the right of the main window, tops lined up", kScreen, 420, 440, {kMain}, {960, 200}},
      {"slid up where its bottom would leave the screen", kScreen, 420, 900, {kMain}, {960, 180}},
      {"below, where the right has no room", kScreen, 420, 300, {{1400, 100, 500, 480}}, {1400, 580}},
      {"to the left, where neither the right nor below has room",
       kScreen,
       400,
       700,
       {{1100, 300, 800, 760}},
       {700, 300}},
      {"above, where only the top of the screen has room",
       {0, 0, 1000, 1000},
       900,
       390,
       {{0, 400, 1000, 600}},
       {0, 10}},
      {"past a second window on the right, beside the first free one",
       kScreen,
       420,
       440,
       {kMain, {960, 200, 420, 440}},
       {1380, 200}},
      {"on a screen whose origin is not the desktop's",
       {1920, 0, 1280, 1024},
       300,
       300,
       {{2000, 100, 600, 500}},
       {2600, 100}},
      {"no window open: the screen's corner", kScreen, 300, 300, {}, {0, 30}},
  };
  for (const Case& c : cases) {
    const PlacePoint p = core::placeBesideOpenWindows(c.available, c.width, c.height, c.open);
    EXPECT_EQ(p, c.expected) << c.what << ": got " << p.x << "," << p.y;
    const PlaceRect placed{p.x, p.y, c.width, c.height};
    for (const PlaceRect& o : c.open) EXPECT_EQ(core::overlapArea(placed, o), 0) << c.what;
  }
}

TEST(WindowPlacement, CoversTheLeastWhereTheScreenHasNoFreeRoom) {
  // A small screen filled by the main window: every place covers some of it;
  // the one covering least is taken, and the window stays on the screen.
  const PlaceRect screen{0, 0, 800, 600};
  const PlaceRect main{100, 50, 560, 480};
  const PlacePoint p = core::placeBesideOpenWindows(screen, 420, 440, {main});
  const PlaceRect placed{p.x, p.y, 420, 440};
  EXPECT_GE(placed.left, screen.left);
  EXPECT_GE(placed.top, screen.top);
  EXPECT_LE(placed.right(), screen.right());
  EXPECT_LE(placed.bottom(), screen.bottom());
  // The right-hand place slid into the screen covers 180 x 440; below or
  // above covers more.
  EXPECT_EQ(p, (PlacePoint{380, 50}));
  EXPECT_EQ(core::overlapArea(placed, main), 280LL * 440);
  // A window larger than the screen: its caption at the screen's corner.
  EXPECT_EQ(core::placeBesideOpenWindows(screen, 900, 700, {main}), (PlacePoint{0, 0}));
}

TEST(WindowPlacement, ARememberedPlaceIsUsedOnlyWhereItsCaptionCanBeReached) {
  const std::vector<PlaceRect> twoScreens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  const int grip = 24;
  struct Case {
    PlaceRect window;
    bool expected;
  };
  const Case cases[] = {
      {{100, 100, 420, 440}, true},     // well inside
      {{3000, 500, 420, 440}, true},    // on the second screen, partly beyond its right edge
      {{3176, 500, 420, 440}, true},    // exactly a grip's width still on the second screen
      {{3177, 500, 420, 440}, false},   // less than that
      {{1800, 100, 420, 440}, true},    // across the two screens
      {{-400, 100, 420, 440}, false},   // only 20 pixels show at the left
      {{100, -10, 420, 440}, false},    // caption above the screen
      {{100, 1040, 420, 440}, false},   // caption below the first screen's available area
      {{5000, 5000, 420, 440}, false},  // where a screen used to be
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::reachableOnScreens(c.window, twoScreens, grip), c.expected) << c.window.left << "," << c.window.top;
  EXPECT_FALSE(core::reachableOnScreens({100, 100, 420, 440}, {}, grip));
}

TEST(WindowPlacement, APlaceReadsBackFromItsSettingAndNothingElseDoes) {
  for (const PlacePoint p : {PlacePoint{0, 0}, PlacePoint{14400, 2250}, PlacePoint{-28800, -15}})
    EXPECT_EQ(core::pointFromSetting(core::pointSetting(p)), p) << core::pointSetting(p);
  EXPECT_EQ(core::pointFromSetting(" 150 , 300 "), (PlacePoint{150, 300}));
  for (const char* bad :
       {"", ",", "150", "150,", ",300", "150;300", "1.5,300", "150,300,450", "x,300", "150,99999999999"})
    EXPECT_EQ(core::pointFromSetting(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace korvel
