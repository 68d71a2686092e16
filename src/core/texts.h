// The texts the behaviour shows to the user (messages, window captions,
// button captions) are written in Japanese. A program with windows may show
// them in the user's language: it sets a lookup once at start-up, and every
// such text is looked up where it is made. Without a lookup, and for a text
// the lookup does not know, the Japanese text is shown.
//
// Each text is written as translate("core", "...") with both words literal,
// so that the translation tools find it in the source; a text kept in a
// table for later is marked with KORVEL_TEXT_NOOP("core", "...").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text to be translated later; it is the text itself.
#define KORVEL_TEXT_NOOP(context, source) source

namespace korvel::core {

// The text to show for `source` in `context`, as UTF-8; nothing or an
// empty text where the lookup has none.
using TextLookup = std::string (*)(const char* context, const char* source);

// Sets the lookup (nullptr: none, every text as written).
void setTextLookup(TextLookup lookup);

// The text to show for `source`.
std::string translate(const char* context, const char* source);

// `pattern` with %1 .. %9 replaced by the arguments in one pass: a
// replacement that itself holds "%2" stays as it is.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace korvel::core
