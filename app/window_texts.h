#pragma once
// Fixed texts of the window that more than one file needs.

// The author named in the main window's caption, set when building.
#ifndef NEXORIN_AUTHOR
#define NEXORIN_AUTHOR "the Nexorin developers"
#endif

inline constexpr const char* kApplicationTitle = "Nexorin";
inline constexpr const char* kAuthorName = NEXORIN_AUTHOR;
inline constexpr const char* kMainCaptionPrefix = "Nexorin v1.0.0 by ";
inline constexpr const char* kDegreeGraphTab = "Degree / Frequency Graph";
