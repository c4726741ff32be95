/*
 * Declares the C function write by hand, without including its system header.
 */
#include <cstddef>

extern "C" long write(int, const void*, std::size_t);
