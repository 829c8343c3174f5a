/*
 * Program entry point: runs kvz::MAIN and returns its result as the exit status.
 */
#include "run.h"

int main() { return kvz::MAIN(); }
