#include "sky/places.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvel::sky {

namespace {

// The positions of the 47 prefectural offices (都道府県庁所在地), world
// geodetic system (JGD2000 / ITRF), decimal degrees.
//
// Source: the table of the prefectural offices' latitudes and longitudes of
// the Geospatial Information Authority of Japan (国土地理院), 「都道府県庁所在地
// の経緯度」, values after the change to the world geodetic system of
// 2002-04-01, as tabulated in decimal degrees by 便利帳 (benricho.org,
// 「都道府県庁所在地 緯度経度データ」, chimei/latlng_data.html). GSI has
// since withdrawn its own list in favour of its map service (地理院地図), so
// the figures were taken from that tabulation, not from GSI directly; an arc
// second of longitude moves a rise or a set by 0.07 s, so the table's
// precision is far beyond what the events need.
constexpr std::array<PrefecturalCapital, 47> kCapitals{{
    {"北海道", "札幌市", "hokkaido", "sapporo", 43.063968, 141.347899},
    {"青森県", "青森市", "aomori", "aomori", 40.824623, 140.740593},
    {"岩手県", "盛岡市", "iwate", "morioka", 39.703531, 141.152667},
    {"宮城県", "仙台市", "miyagi", "sendai", 38.268839, 140.872103},
    {"秋田県", "秋田市", "akita", "akita", 39.718600, 140.102334},
    {"山形県", "山形市", "yamagata", "yamagata", 38.240437, 140.363634},
    {"福島県", "福島市", "fukushima", "fukushima", 37.750299, 140.467521},
    {"茨城県", "水戸市", "ibaraki", "mito", 36.341813, 140.446793},
    {"栃木県", "宇都宮市", "tochigi", "utsunomiya", 36.565725, 139.883565},
    {"群馬県", "前橋市", "gunma", "maebashi", 36.391208, 139.060156},
    {"埼玉県", "さいたま市", "saitama", "saitama", 35.857428, 139.648933},
    {"千葉県", "千葉市", "chiba", "chiba", 35.605058, 140.123308},
    {"東京都", "新宿区", "tokyo", "shinjuku", 35.689521, 139.691704},
    {"神奈川県", "横浜市", "kanagawa", "yokohama", 35.447753, 139.642514},
    {"新潟県", "新潟市", "niigata", "niigata", 37.902418, 139.023221},
    {"富山県", "富山市", "toyama", "toyama", 36.695290, 137.211338},
    {"石川県", "金沢市", "ishikawa", "kanazawa", 36.594682, 136.625573},
    {"福井県", "福井市", "fukui", "fukui", 36.065219, 136.221642},
    {"山梨県", "甲府市", "yamanashi", "kofu", 35.664158, 138.568449},
    {"長野県", "長野市", "nagano", "nagano", 36.651289, 138.181224},
    {"岐阜県", "岐阜市", "gifu", "gifu", 35.391227, 136.722291},
    {"静岡県", "静岡市", "shizuoka", "shizuoka", 34.976978, 138.383054},
    {"愛知県", "名古屋市", "aichi", "nagoya", 35.180188, 136.906565},
    {"三重県", "津市", "mie", "tsu", 34.730283, 136.508591},
    {"滋賀県", "大津市", "shiga", "otsu", 35.004531, 135.868590},
    {"京都府", "京都市", "kyoto", "kyoto", 35.021004, 135.755608},
    {"大阪府", "大阪市", "osaka", "osaka", 34.686316, 135.519711},
    {"兵庫県", "神戸市", "hyogo", "kobe", 34.691279, 135.183025},
    {"奈良県", "奈良市", "nara", "nara", 34.685333, 135.832744},
    {"和歌山県", "和歌山市", "wakayama", "wakayama", 34.226034, 135.167506},
    {"鳥取県", "鳥取市", "tottori", "tottori", 35.503869, 134.237672},
    {"島根県", "松江市", "shimane", "matsue", 35.472297, 133.050499},
    {"岡山県", "岡山市", "okayama", "okayama", 34.661772, 133.934675},
    {"広島県", "広島市", "hiroshima", "hiroshima", 34.396560, 132.459622},
    {"山口県", "山口市", "yamaguchi", "yamaguchi", 34.186121, 131.470500},
    {"徳島県", "徳島市", "tokushima", "tokushima", 34.065770, 134.559303},
    {"香川県", "高松市", "kagawa", "takamatsu", 34.340149, 134.043444},
    {"愛媛県", "松山市", "ehime", "matsuyama", 33.841660, 132.765362},
    {"高知県", "高知市", "kochi", "kochi", 33.559705, 133.531080},
    {"福岡県", "福岡市", "fukuoka", "fukuoka", 33.606785, 130.418314},
    {"佐賀県", "佐賀市", "saga", "saga", 33.249367, 130.298822},
    {"長崎県", "長崎市", "nagasaki", "nagasaki", 32.744839, 129.873756},
    {"熊本県", "熊本市", "kumamoto", "kumamoto", 32.789828, 130.741667},
    {"大分県", "大分市", "oita", "oita", 33.238194, 131.612591},
    {"宮崎県", "宮崎市", "miyazaki", "miyazaki", 31.911090, 131.423855},
    {"鹿児島県", "鹿児島市", "kagoshima", "kagoshima", 31.560148, 130.557981},
    {"沖縄県", "那覇市", "okinawa", "naha", 26.212401, 127.680932},
}};

// The almanac's Tokyo (former Tokyo Observatory, Azabudai), as the national
// almanac gives its place for the rise and set tables.
constexpr double kTokyoLongitudeDeg = 139.0 + 44.0 / 60.0 + 28.8869 / 3600.0;
constexpr double kTokyoLatitudeDeg = 35.0 + 39.0 / 60.0 + 29.1572 / 3600.0;

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The name without one trailing suffix of those given.
std::string_view strip(std::string_view s, std::initializer_list<std::string_view> suffixes) {
  for (std::string_view tail : suffixes)
    if (endsWith(s, tail) && s.size() > tail.size()) return s.substr(0, s.size() - tail.size());
  return s;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Full-width digits, signs, points and commas (as an input method types
// them) to ASCII, and blanks (ASCII and the ideographic one) dropped at the
// ends of the text.
std::string narrowed(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0xEF && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      // U+FF01..U+FF5E: the full-width forms of ASCII 0x21..0x7E.
      unsigned code = 0;
      if (b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) code = 0xFF00 + (b2 - 0x80);
      if (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) code = 0xFF40 + (b2 - 0x80);
      if (code != 0) {
        out += static_cast<char>(code - 0xFF00 + 0x20);
        i += 3;
        continue;
      }
    }
    if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x88 &&
        static_cast<unsigned char>(text[i + 2]) == 0x92) {  // U+2212 minus sign
      out += '-';
      i += 3;
      continue;
    }
    if (byte == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        static_cast<unsigned char>(text[i + 2]) == 0x80) {  // U+3000 ideographic space
      out += ' ';
      i += 3;
      continue;
    }
    out += text[i];
    ++i;
  }
  const std::size_t first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = out.find_last_not_of(" \t");
  return out.substr(first, last - first + 1);
}

// Characters (code points) of UTF-8 text.
std::size_t characters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// What is wrong with a text from the user before it is read as a place:
// bytes that are not UTF-8, control characters (C0 but the tab, DEL, C1,
// and the line and paragraph separators), or a length no place needs; null
// for sound text.
const char* unsoundText(std::string_view s) {
  // Two numbers, two commas and the longest name, with room for blanks.
  if (characters(s) > kMaxPlaceNameCharacters + 100) return "is too long";
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return "is not UTF-8 text";
    std::uint32_t code = length == 1 ? b : b & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return "is not UTF-8 text";
      code = (code << 6) | (c & 0x3Fu);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return "is not UTF-8 text";
    if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
      return "holds a control character";
    i += length;
  }
  return nullptr;
}

// A part of the text with its blanks left out: "43.06N" for " 43.06 N".
std::string withoutBlanks(std::string_view part) {
  std::string out;
  for (char c : narrowed(part))
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// A signed decimal number of degrees, with an optional hemisphere letter
// after it (`positive` / `negative`, either case). Nothing else may follow.
std::optional<double> parseDegrees(std::string_view text, char positive, char negative) {
  std::string s = narrowed(text);
  int sign = 1;
  if (!s.empty()) {
    const char last = static_cast<char>(s.back() | 0x20);
    if (last == (positive | 0x20) || last == (negative | 0x20)) {
      sign = last == (negative | 0x20) ? -1 : 1;
      s.pop_back();
      while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
      // A hemisphere letter takes an unsigned number.
      if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
    }
  }
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  double value = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return sign * value;
}

}  // namespace

std::span<const PrefecturalCapital> prefecturalCapitals() { return kCapitals; }

Place almanacTokyo() { return Place{"東京", kTokyoLatitudeDeg, kTokyoLongitudeDeg, "tokyo"}; }

std::string cityName(const PrefecturalCapital& capital) { return std::string(strip(capital.capital, {"市", "区"})); }

Place placeOf(const PrefecturalCapital& capital) {
  return Place{capital.prefecture, capital.latitudeDeg, capital.longitudeDeg, capital.capitalRomaji};
}

std::optional<Place> findPlace(std::string_view rawName) {
  const std::string name = narrowed(rawName);
  if (name.empty()) return std::nullopt;
  const std::string lower = lowerAscii(name);
  if (name == "東京" || name == "東京都" || lower == "tokyo") return almanacTokyo();
  const std::string_view prefecture = strip(name, {"都", "道", "府", "県"});
  const std::string_view city = strip(name, {"市", "区"});
  for (const PrefecturalCapital& c : kCapitals) {
    const std::string_view ownPrefecture = c.prefecture;
    const std::string_view ownCity = c.capital;
    // "北海道" itself ends in 道: the whole name counts as well.
    const std::string_view prefectureStem = strip(ownPrefecture, {"都", "道", "府", "県"});
    const bool byPrefecture =
        name == ownPrefecture || name == prefectureStem || prefecture == prefectureStem || lower == c.prefectureRomaji;
    const bool byCity = name == ownCity || city == strip(ownCity, {"市", "区"}) || lower == c.capitalRomaji;
    if (!byPrefecture && !byCity) continue;
    Place place = placeOf(c);
    // A name that is the city's alone shows the city; one the prefecture
    // shares ("青森", "aomori") keeps the prefecture.
    if (!byPrefecture) place.name = cityName(c);
    return place;
  }
  return std::nullopt;
}

std::optional<Place> parsePlace(std::string_view text, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<Place> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (const char* wrong = unsoundText(text)) return fail(std::string("the place ") + wrong + ": " + kPlaceUsage);
  const std::string s = narrowed(text);
  if (s.empty()) return fail(std::string("empty place: ") + kPlaceUsage);
  const std::size_t comma = s.find(',');
  if (comma == std::string::npos) {
    if (std::optional<Place> place = findPlace(s)) return place;
    return fail("unknown place '" + s + "': " + kPlaceUsage);
  }
  const std::size_t second = s.find(',', comma + 1);
  const std::string_view all(s);
  const std::string_view latText = all.substr(0, comma);
  const std::string_view lonText =
      second == std::string::npos ? all.substr(comma + 1) : all.substr(comma + 1, second - comma - 1);
  const std::optional<double> lat = parseDegrees(latText, 'N', 'S');
  const std::optional<double> lon = parseDegrees(lonText, 'E', 'W');
  if (!lat || !lon) return fail("not a place: '" + s + "': " + kPlaceUsage);
  if (std::fabs(*lat) > 90) return fail("latitude " + std::string(latText) + " is beyond ±90 degrees: " + kPlaceUsage);
  if (std::fabs(*lon) > 180)
    return fail("longitude " + std::string(lonText) + " is beyond ±180 degrees: " + kPlaceUsage);
  Place place;
  place.latitudeDeg = *lat + 0.0;  // no negative zero
  place.longitudeDeg = *lon + 0.0;
  if (second != std::string::npos) {
    place.name = narrowed(all.substr(second + 1));
    if (place.name.find('\t') != std::string::npos) return fail("the place's name holds a tab");
    if (characters(place.name) > kMaxPlaceNameCharacters)
      return fail("the place's name is longer than " + std::to_string(kMaxPlaceNameCharacters) + " characters");
  }
  place.key = withoutBlanks(latText) + "_" + withoutBlanks(lonText);
  return place;
}

}  // namespace korvel::sky
