// The installer's work: the thirteen copy steps of the package, in their order,
// then the steps this package adds, each run with standard output on the null device.
#pragma once

#include <string>

namespace install {

// Runs every step for the build selector ("0" the build for the newer processor
// class, "1" the build for the older class, anything else: no programs) into the
// target directory, which exists.
void runSteps(const std::string& buildSelector, const std::string& targetDirectory);

}  // namespace install
