// An edit interrupted by a crash or a power loss leaves its report in quib.ueb
// only. The next start of quibmnp or quibdrp puts it back before anything else;
// one that a running program edits is refused to every other.
#pragma once

// When quib.ueb is there and no running program edits it: checks it (a damaged one
// is the fatal file dialog naming it, nothing appended, the file left), appends its
// report to the annual file of its year unless that file already holds exactly
// that record, removes quib.ueb and tells the user. Whatever point the interrupted
// edit had reached, the report is afterwards exactly once in its annual file.
void recoverPendingHandover();
// A hand-over refused because another program edits one (there is room for one
// only): "Eine andere Abrechnung wird gerade geändert, Taste drücken".
void tellHandoverHeldElsewhere();
