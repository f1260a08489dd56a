#pragma once
// Ctrl-C or a kill while the window saves would leave the save's half-written
// temporary file beside its target. The handler installed here removes the
// temporary files the saves have registered and then lets the signal end the
// program as it would have without the handler.

// Installs the handler for SIGINT, SIGTERM and SIGHUP; a signal that the
// starting process set to be ignored stays ignored.
void InstallInterruptCleanup();
