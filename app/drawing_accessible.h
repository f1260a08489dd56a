#pragma once
// What a screen reader gets from the drawing window: a window (a frame to
// AT-SPI) like the main window, not an unnamed pane, and the drawing inside it
// as a picture. Qt gives a plain top-level QWidget and a custom-painted widget
// the role of a client area, which screen readers pass over.

// Registers the roles with Qt's accessibility; once per process, later calls
// do nothing.
void InstallDrawingAccessibility();
