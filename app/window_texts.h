#pragma once
// Fixed texts of the window that more than one file needs.

#include "nexorin_version.h"

// The author named in the main window's caption, set when building.
#ifndef NEXORIN_AUTHOR
#define NEXORIN_AUTHOR "the Nexorin developers"
#endif

inline constexpr const char* kApplicationTitle = "Nexorin";
inline constexpr const char* kAuthorName = NEXORIN_AUTHOR;
inline constexpr const char* kMainCaptionPrefix = "Nexorin v" NEXORIN_VERSION " by ";
// The About box names the release by its major and minor numbers.
inline constexpr const char* kAboutTitle = "Nexorin v" NEXORIN_VERSION_SHORT;
inline constexpr const char* kDegreeGraphTab = "Degree / Frequency Graph";
// The line a cancelled command leaves in the output console.
inline constexpr const char* kCancelledLine = "Cancelled.";
// What Export Chart and Pajek File does, shown over its button.
inline constexpr const char* kExportHint =
    "Saves both charts as Windows metafiles and the network as a Pajek file, named after the degree chart's "
    "title, into the folder \"data\" of the working directory";
inline constexpr const char* kExportToHint =
    "Saves both charts as Windows metafiles and the network as a Pajek file, named after the degree chart's "
    "title, into a folder of your choice";
