/*
 * Starts the game in a window, with the default options as a base.
 */
#include "apps/launch/CommandLine.h"

int main(int argc, char** argv) {
    return Quillaro::Launch::RunOnDesktop(argc, argv, "Dress a doll, watch her story and keep it in your diary.");
}
