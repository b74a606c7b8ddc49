/*
 * Hands control to startProgram() and returns its result as the exit code.
 */
#include "app/start_program.h"

int main() {
    return startProgram();
}
