// prozess: the processor probe. It writes 0 into the flags register and reads the
// register back. The 8086 class (8086, 8088, 80186, 80188) cannot clear the flag
// bits 12 to 15 and reads them back set: exit code 1. Every later processor reads
// them back as 0: exit code 0. A Linux process on any x86 processor reads 0 there
// (bits 12 and 13 are the I/O privilege level, 0 in a user process); elsewhere the
// distinction does not exist and the answer is 0 as well. Arguments are ignored.
#include <cstdint>

namespace {

// The flags as they read back after 0 was written into them; the flags of the
// caller are put back afterwards.
std::uint32_t flagsAfterWritingZero() {
    std::uint32_t flags = 0;
#if defined(__x86_64__)
    // The pushes go below the red zone that the compiler may use without moving
    // the stack pointer.
    std::uint64_t readBack;
    asm volatile(
        "lea -128(%%rsp), %%rsp\n\t"
        "pushfq\n\t"
        "pushq $0\n\t"
        "popfq\n\t"
        "pushfq\n\t"
        "popq %0\n\t"
        "popfq\n\t"
        "lea 128(%%rsp), %%rsp"
        : "=r"(readBack)
        :
        : "cc", "memory");
    flags = std::uint32_t(readBack);
#elif defined(__i386__)
    asm volatile(
        "pushfl\n\t"
        "pushl $0\n\t"
        "popfl\n\t"
        "pushfl\n\t"
        "popl %0\n\t"
        "popfl"
        : "=r"(flags)
        :
        : "cc", "memory");
#endif
    return flags;
}

}  // namespace

int main() {
    constexpr std::uint32_t highBits = 0xF000;
    return (flagsAfterWritingZero() & highBits) == highBits ? 1 : 0;
}
