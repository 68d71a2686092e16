// Every command of korvel-cli, in the order the general help lists them.
// A command is a file of this folder that defines `const Command
// nameCommand`, and its line here; this list is read with
// KORVEL_CLI_COMMAND(name) defined as each reader needs it.
KORVEL_CLI_COMMAND(calc)
KORVEL_CLI_COMMAND(table)
KORVEL_CLI_COMMAND(phases)
KORVEL_CLI_COMMAND(riseset)
KORVEL_CLI_COMMAND(sky)
KORVEL_CLI_COMMAND(terms)
KORVEL_CLI_COMMAND(koyomi)
KORVEL_CLI_COMMAND(apsides)
KORVEL_CLI_COMMAND(eclipses)
