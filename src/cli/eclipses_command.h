// korvel-cli eclipses: the eclipses of a span and how they look from a place.
#pragma once

#include <cstdio>
#include <vector>

#include "cli/args.h"

namespace korvel::cli {

extern const char* const kEclipsesHelp;
extern const std::vector<OptionSpec> kEclipsesOptions;
int eclipsesCommand(const CommandLine& line, std::FILE* out);

}  // namespace korvel::cli
