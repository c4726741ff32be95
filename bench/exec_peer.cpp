// The peer of a change of program: a minimal C++ program (the C++ runtime's own
// stream output) that shows a line, waits for a line of input and replaces itself
// with the same program file in the other of two roles, as quibmnp and quibdrp
// replace each other.
//
//   bench_exec_peer [a|b]
#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    const bool second = argc > 1 && argv[1][0] == 'b';
    std::cout << "bereit " << (second ? "b" : "a") << std::endl;
    char key = 0;
    if (read(STDIN_FILENO, &key, 1) != 1) return 0;
    execl("/proc/self/exe", argv[0], second ? "a" : "b", static_cast<char*>(nullptr));
    return 1;
}
