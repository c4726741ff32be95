// Everything of quibdip's own that lives as long as the program, in one place: none.
// Its jobs work on the runtime's records (the settings, the address header, the
// colours: common/*/globals.cpp) and keep what a dialog needs in its own calls.
// Constants, such as the table of the settings editor's items, are not listed.
