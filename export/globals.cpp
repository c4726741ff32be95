// Everything of quibexport's own that lives as long as the program, in one place:
// what a unit keeps to itself, defined in that unit and named here, with why it is
// program-wide and what sets it back. The export keeps no record of its own: a run
// (exporter.cpp) carries its options, settings and factors from call to call.
// Constants are not listed.
//
// json.cpp: elementPiece()'s piece
//     The memory one JSON element is written into before it goes to the output in one
//     piece: it only ever grows, so that a long export allocates it once instead of
//     once an element. Nothing resets it: what it holds is written anew for each
//     element.
//
// Worked out at their first use from constants and never changed, so without a
// reset: currencyFields()'s and closingFields()'s fields (datev.cpp).
