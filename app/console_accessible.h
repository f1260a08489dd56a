#pragma once
// What a screen reader gets from a console: its text with "\n" between lines,
// the caret and the selection by character offset (QAccessibleTextInterface),
// and, for a console that offers it, editing (QAccessibleEditableTextInterface).

// Registers the interface with Qt's accessibility for every ConsoleEdit; once
// per process, later calls do nothing.
void InstallConsoleAccessibility();
