// quibdrp: the edit and lists program on the annual files.
#include "lists/program.h"

int main() { runQuibdrp(); }
