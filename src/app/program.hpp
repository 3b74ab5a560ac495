#pragma once

// The whole program behind main: reads the command line, generates, names and reports the
// species. Returns the exit status.
int run_program(int argc, char* argv[]);
