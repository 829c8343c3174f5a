/*
 * Entry point: hands the arguments to run_program and returns its exit code.
 */
#include "app/program_main.h"

int main(int argc, char** argv) { return run_program(argc, argv); }
