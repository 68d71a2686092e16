// Places on the Earth for the rise, transit and set of the Moon and the Sun:
// the prefectural capitals, the almanac's Tokyo, and a place given by its
// latitude and longitude. Values only; nothing here remembers a choice.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sky/observer.h"

namespace korvel::sky {

// A place: geodetic latitude (north positive) and longitude (east positive)
// in degrees. `name` may be empty for a place given by its coordinates.
struct Place {
  std::string name;
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  // What names the place in identifiers that must outlive its display name
  // and its exact coordinates (the UIDs of a calendar): the Latin name of a
  // named place ("osaka", "tokyo"), the degrees as typed for a place given
  // by them ("35.6581_139.7414"); empty for a place made elsewhere.
  std::string key;
};

// The place as an observer of the almanac: on the ellipsoid at height 0 m.
inline Observer observerOf(const Place& place) { return {place.latitudeDeg, place.longitudeDeg, 0}; }

// One prefectural capital: the prefecture, its capital city, their names
// in the Latin alphabet (Hepburn, long vowels unmarked) and the position of
// the prefectural office.
struct PrefecturalCapital {
  const char* prefecture;        // "北海道"
  const char* capital;           // "札幌市"
  const char* prefectureRomaji;  // "hokkaido"
  const char* capitalRomaji;     // "sapporo"
  double latitudeDeg;
  double longitudeDeg;
};

// The 47 capitals in the order of the prefectures' codes (北海道 … 沖縄県).
std::span<const PrefecturalCapital> prefecturalCapitals();

// The almanac's Tokyo, the default place: the site of the former Tokyo
// Observatory at Azabudai, E 139°44′28.8869″, N 35°39′29.1572″, named "東京".
Place almanacTokyo();

// The place a capital stands for, named after its prefecture ("北海道").
Place placeOf(const PrefecturalCapital& capital);
// The capital's name without 市 or 区 ("札幌", "新宿").
std::string cityName(const PrefecturalCapital& capital);

// A place by name: a prefecture with or without its 都道府県 ("北海道",
// "青森県", "青森"), its capital with or without 市 ("札幌市", "札幌"), or either
// in the Latin alphabet in any case ("hokkaido", "Sapporo"). "東京", "東京都"
// and "tokyo" are the almanac's Tokyo; the prefectural office of Tokyo is
// "新宿", "新宿区" or "shinjuku". The place is named as it was asked for: a
// prefecture by the prefecture ("北海道"), a city by the city ("札幌"); a
// name both share by the prefecture ("青森県"). The key is the capital's
// Latin name either way.
std::optional<Place> findPlace(std::string_view name);

// A place as a command line or a field gives it: a name as `findPlace`
// takes it, or "LAT,LON" or "LAT,LON,NAME" with the degrees as decimal
// numbers (south and west negative, or N/S and E/W after the number).
// Full-width digits, signs, commas and points count as their ASCII forms,
// blanks around the parts are ignored. The text is the user's and goes into
// every output format: text that is not UTF-8, control characters (a tab
// only as a blank around the parts) and a NAME longer than
// kMaxPlaceNameCharacters are refused. On failure `error` says what is
// wrong in one English line.
std::optional<Place> parsePlace(std::string_view text, std::string* error = nullptr);
inline constexpr std::size_t kMaxPlaceNameCharacters = 200;

// How a place is given, for messages and help texts.
inline constexpr const char* kPlaceUsage =
    "give a prefecture or its capital (e.g. tokyo, 東京, 大阪府, sapporo) or LAT,LON[,NAME] in degrees "
    "(e.g. 35.6581,139.7414 or 43.06N,141.35E)";

}  // namespace korvel::sky
