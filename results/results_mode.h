#pragma once

namespace results {

// Whether the command line asks for the evaluation rather than the game:
// --results, --csv or --pdf among the arguments.
bool AsksForResults(int argc, char* argv[]);

// The evaluation as a program of its own: reads the records named after
// --results (the user's own without a name), then writes --csv and --pdf and
// exits, or, without either, opens the window "Auswertung". Returns the exit
// status: 0 when a record was read, 2 when none was or the options are wrong,
// 1 when a file could not be written.
int RunResultsMode(int argc, char* argv[]);

}  // namespace results
