#pragma once

// The windowed program from its start to its end: the application, the program
// folder (the folder of the program file) and its lock, the main window with its
// toolbar, start-up and the event loop. The exit code; 1 when another copy runs
// from the same folder.
int run_program(int argc, char** argv);
