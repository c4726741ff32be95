// The program entry of quibdrp and its main loop: menu, dialogs, the work of the
// chosen item, and the return to quibmnp.
#pragma once

// The start-up, quib.jhr, then the menu until the program is replaced by quibmnp.
[[noreturn]] void runQuibdrp();
