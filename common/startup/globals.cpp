// Everything of common/startup that lives as long as the program, in one place: none
// of its own. The start-up wires the layers below together: it installs their hooks
// (the file failure, refusal, lock wait, key wait and critical-error handlers, each
// named in the globals.cpp of the layer that keeps it) and resets every record of
// the runtime (resetRuntimeState, startup.h).
