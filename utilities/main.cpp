// quibdip: the settings and utilities program; one job per start.
#include "utilities/quibdip.h"

int main(int argc, char** argv) {
    runQuibdip(argc > 1 ? argv[1] : nullptr);
}
