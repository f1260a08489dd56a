#pragma once
// Fixed texts of the Pajek reader and Create Network From Input.

namespace nexorin::messages {

inline constexpr const char* kInputProblem = "There is a problem with the input given!";
inline constexpr const char* kAlphaToInteger = "Alpha to Integer Conversion Problem in the input file!";
inline constexpr const char* kOddEdgeCount = "Number of edges must be even.";

inline constexpr const char* kCreatingFromInput = "Creating Network from Input.";
inline constexpr const char* kDone = "Done.";

}  // namespace nexorin::messages
