#pragma once
// Exact largest independent sets of one network held as bitset rows: sizes
// by branch and reduce (colour bounds where the network is dense), and the
// first largest set in increasing-index order built from size questions.

#include <cstdint>
#include <vector>

#include "algorithms/vertex_bitset.h"

namespace nexorin {

class IndependentSetSolver {
public:
    // rows[v] holds the neighbours of v, never v itself; symmetric.
    explicit IndependentSetSolver(std::vector<VertexBitset> rows);

    // The first, in lexicographic order of increasing vertex sequences, of
    // the largest independent sets; ascending.
    std::vector<std::int32_t> FirstLargestSet();

    // Size of a largest independent set inside `within` when that exceeds
    // floor, with such a set left in witness; otherwise some value no
    // greater than floor. Stops as soon as a set of goal vertices is found.
    std::int32_t Largest(const VertexBitset& within, std::int32_t floor, std::int32_t goal,
                         std::vector<std::int32_t>& witness);

private:
    std::int32_t Search(VertexBitset within, std::int32_t floor, std::int32_t goal, std::vector<std::int32_t>& out);
    std::int32_t SearchParts(std::vector<VertexBitset>& parts, std::vector<std::int32_t>& taken, std::int32_t floor,
                             std::vector<std::int32_t>& out);
    std::int32_t Branch(VertexBitset& within, std::vector<std::int32_t>& taken, std::int32_t floor, std::int32_t goal,
                        std::vector<std::int32_t>& out);
    std::int32_t ColourSearch(const VertexBitset& within, std::int32_t floor, std::int32_t goal,
                              std::vector<std::int32_t>& out);
    void Reduce(VertexBitset& within, std::vector<std::int32_t>& taken);
    std::int32_t CliqueCoverBound(const VertexBitset& within) const;
    std::vector<std::int32_t> GreedySet(const VertexBitset& within);
    std::vector<VertexBitset> Parts(const VertexBitset& within) const;
    VertexBitset Reach(std::size_t from, const VertexBitset& within) const;
    bool IsClique(const VertexBitset& set) const;
    void Renumber();
    void Poll();

    std::vector<VertexBitset> rows_;
    // The colour search works on the same network renumbered so that first
    // fit colours it well: vertexAt_[i] is the vertex at position i.
    std::vector<VertexBitset> orderedRows_;
    std::vector<std::int32_t> vertexAt_;
    std::vector<std::int32_t> positionOf_;
    bool tighten_ = true;
    std::size_t size_ = 0;
    std::uint32_t steps_ = 0;
};

}  // namespace nexorin
