// The real terminal as the console's backend. A program that draws on a terminal
// calls useRealTerminal() once before its console starts; until then the console
// has no terminal, so a program without one does not link the terminal library.
#pragma once

namespace platform {

void useRealTerminal();

}  // namespace platform
