// The commands of korvel-cli, each defined in its own file of this folder.
#pragma once

#include "cli/command.h"

namespace korvel::cli {

#define KORVEL_CLI_COMMAND(name) extern const Command name##Command;
#include "cli/commands/all.h"
#undef KORVEL_CLI_COMMAND

}  // namespace korvel::cli
