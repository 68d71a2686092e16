// The places of the rise and set: the capitals' table, names and the
// LAT,LON form with its errors.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "sky/places.h"

namespace korvel::sky {
namespace {

TEST(PlacesTest, TableHoldsTheFortySevenCapitalsInsideJapan) {
  const auto capitals = prefecturalCapitals();
  ASSERT_EQ(capitals.size(), 47u);
  EXPECT_STREQ(capitals.front().prefecture, "北海道");
  EXPECT_STREQ(capitals.back().prefecture, "沖縄県");
  std::set<std::string> names, romaji;
  for (const PrefecturalCapital& c : capitals) {
    names.insert(c.prefecture);
    romaji.insert(c.prefectureRomaji);
    EXPECT_GT(c.latitudeDeg, 24) << c.prefecture;
    EXPECT_LT(c.latitudeDeg, 46) << c.prefecture;
    EXPECT_GT(c.longitudeDeg, 122) << c.prefecture;
    EXPECT_LT(c.longitudeDeg, 146) << c.prefecture;
  }
  EXPECT_EQ(names.size(), 47u);
  EXPECT_EQ(romaji.size(), 47u);
}

TEST(PlacesTest, AlmanacTokyoIsTheFormerObservatory) {
  const Place tokyo = almanacTokyo();
  EXPECT_EQ(tokyo.name, "東京");
  EXPECT_NEAR(tokyo.longitudeDeg, 139.741357472, 1e-9);  // E 139°44′28.8869″
  EXPECT_NEAR(tokyo.latitudeDeg, 35.658099222, 1e-9);    // N 35°39′29.1572″
}

TEST(PlacesTest, NamesInJapaneseAndInLatinLetters) {
  // A place is named as it was asked for: the city by the city, the
  // prefecture by the prefecture, a name both share by the prefecture. The
  // key, which calendars' UIDs hold, is the capital's either way.
  struct NamedCase {
    const char* given;
    const char* name;
    double latitude;
    const char* key;
  };
  const NamedCase cases[] = {
      {"東京", "東京", 35.658099, "tokyo"},
      {"東京都", "東京", 35.658099, "tokyo"},
      {"tokyo", "東京", 35.658099, "tokyo"},
      {"TOKYO", "東京", 35.658099, "tokyo"},
      {"　東京　", "東京", 35.658099, "tokyo"},
      {"新宿", "新宿", 35.689521, "shinjuku"},
      {"shinjuku", "新宿", 35.689521, "shinjuku"},
      {"北海道", "北海道", 43.063968, "sapporo"},
      {"札幌", "札幌", 43.063968, "sapporo"},
      {"札幌市", "札幌", 43.063968, "sapporo"},
      {"Sapporo", "札幌", 43.063968, "sapporo"},
      {"hokkaido", "北海道", 43.063968, "sapporo"},
      {"大阪府", "大阪府", 34.686316, "osaka"},
      {"大阪", "大阪府", 34.686316, "osaka"},
      {"大阪市", "大阪", 34.686316, "osaka"},
      {"京都", "京都府", 35.021004, "kyoto"},
      {"京都府", "京都府", 35.021004, "kyoto"},
      {"kyoto", "京都府", 35.021004, "kyoto"},
      {"青森", "青森県", 40.824623, "aomori"},
      {"那覇", "那覇", 26.212401, "naha"},
      {"naha", "那覇", 26.212401, "naha"},
      {"okinawa", "沖縄県", 26.212401, "naha"},
      {"津", "津", 34.730283, "tsu"},
      {"さいたま", "さいたま", 35.857428, "saitama"},
      {"saitama", "埼玉県", 35.857428, "saitama"},
      {"神奈川", "神奈川県", 35.447753, "yokohama"},
  };
  for (const NamedCase& c : cases) {
    const std::optional<Place> place = findPlace(c.given);
    ASSERT_TRUE(place) << c.given;
    EXPECT_EQ(place->name, c.name) << c.given;
    EXPECT_NEAR(place->latitudeDeg, c.latitude, 1e-6) << c.given;
    EXPECT_EQ(place->key, c.key) << c.given;
  }
  for (const char* unknown : {"", "市", "県", "atlantis", "東", "tok", "35"})
    EXPECT_FALSE(findPlace(unknown)) << unknown;
}

TEST(PlacesTest, LatitudeAndLongitudeWithAnOptionalName) {
  struct Case {
    const char* given;
    double latitude, longitude;
    const char* name;
  };
  const Case cases[] = {
      {"35.6581,139.7414", 35.6581, 139.7414, ""},
      {" 35.6581 , 139.7414 ", 35.6581, 139.7414, ""},
      {"-33.86,151.21,Sydney", -33.86, 151.21, "Sydney"},
      {"33.86S,151.21E", -33.86, 151.21, ""},
      {"51.48n,0.0w", 51.48, 0, ""},
      {"40.7,-74.0,New York, NY", 40.7, -74.0, "New York, NY"},
      {"３５．５，１３９．５，自宅", 35.5, 139.5, "自宅"},
      {"−12,−77", -12, -77, ""},
      {"90,180", 90, 180, ""},
      {"-90,-180", -90, -180, ""},
      {"+10,+20", 10, 20, ""},
      // A zero with a sign or a hemisphere is plain 0.
      {"-0,-0", 0, 0, ""},
      {"-0.0,135", 0, 135, ""},
      {"0.0S,0.0W", 0, 0, ""},
      {"−0,−0", 0, 0, ""},
      // Blanks around the name are not part of it.
      {"35.5,139.5, 自宅", 35.5, 139.5, "自宅"},
      {"35.5,139.5,\t自宅 ", 35.5, 139.5, "自宅"},
      {"35.5,139.5,　自宅　", 35.5, 139.5, "自宅"},
      {"40.7 , -74.0 ,  New York, NY  ", 40.7, -74.0, "New York, NY"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<Place> place = parsePlace(c.given, &error);
    ASSERT_TRUE(place) << c.given << ": " << error;
    EXPECT_DOUBLE_EQ(place->latitudeDeg, c.latitude) << c.given;
    EXPECT_DOUBLE_EQ(place->longitudeDeg, c.longitude) << c.given;
    EXPECT_FALSE(std::signbit(place->latitudeDeg) && place->latitudeDeg == 0) << c.given;
    EXPECT_FALSE(std::signbit(place->longitudeDeg) && place->longitudeDeg == 0) << c.given;
    EXPECT_EQ(place->name, c.name) << c.given;
  }
  EXPECT_EQ(parsePlace("大阪")->name, "大阪府");
}

TEST(PlacesTest, BadPlacesSayWhatIsWrongAndHowToGiveOne) {
  struct Case {
    const char* given;
    const char* says;
  };
  const Case cases[] = {
      {"", "empty place"},
      {"atlantis", "unknown place 'atlantis'"},
      {"90.01,0", "latitude 90.01 is beyond ±90"},
      {"0,180.5", "longitude 180.5 is beyond ±180"},
      {"0,-181", "longitude -181 is beyond ±180"},
      {"abc,10", "not a place"},
      {"10,", "not a place"},
      {",10", "not a place"},
      {"10,20x", "not a place"},
      {"nan,10", "not a place"},
      {"inf,10", "not a place"},
      {"1e1,10", "not a place"},
      {"-10N,20", "not a place"},
      {"10E,20", "not a place"},
      {"10,20N", "not a place"},
      {"--1,2", "not a place"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parsePlace(c.given, &error)) << c.given;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.given << ": " << error;
    EXPECT_NE(error.find("LAT,LON"), std::string::npos) << c.given << ": " << error;
  }
}

}  // namespace
}  // namespace korvel::sky
