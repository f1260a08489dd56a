#pragma once
// What the algorithm tests share: a console that keeps every appended text,
// and random small inputs.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "network/console_text.h"

namespace nexorin::test {

// Keeps every appended text as one entry.
struct Transcript {
    std::vector<std::string> entries;
    AppendLine Append() {
        return [this](const std::string& text) { entries.push_back(text); };
    }
};

// "*Vertices n *Edges" and m random pairs over 1 .. n, loops and repeated
// pairs included, with line breaks in random places.
inline std::string RandomPajekText(std::mt19937& rng, std::int32_t n, std::int32_t m) {
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\r\n";
    if (n == 0) return text;
    std::uniform_int_distribution<std::int32_t> vertex(1, n);
    for (std::int32_t k = 0; k < m; ++k) {
        text += std::to_string(vertex(rng)) + " " + std::to_string(vertex(rng));
        text += rng() % 4 == 0 ? " " : "\r\n";
    }
    return text;
}

// Random pairs with an edge probability of about p percent between distinct
// vertices (one direction listed, or both), plus some loops.
inline std::string RandomDenseText(std::mt19937& rng, std::int32_t n, int percent) {
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\r\n";
    for (std::int32_t a = 1; a <= n; ++a) {
        for (std::int32_t b = a; b <= n; ++b) {
            const bool loop = a == b;
            if (static_cast<int>(rng() % 100) >= (loop ? 10 : percent)) continue;
            if (rng() % 2) {
                text += std::to_string(a) + " " + std::to_string(b) + "\r\n";
            } else {
                text += std::to_string(b) + " " + std::to_string(a) + "\r\n";
            }
        }
    }
    return text;
}

}  // namespace nexorin::test
