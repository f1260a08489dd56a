#pragma once
// Matrix Market coordinate files: the banner "%%MatrixMarket matrix
// coordinate <field> <symmetry>", "%" comment lines, the size line "rows
// columns entries" and one "i j [value]" line per entry, numbered from 1.
// Every entry is a pair, its value ignored (an explicit zero included): of a
// "general" matrix an arc from row to column, of a "symmetric" (or
// "skew-symmetric", "hermitian") one an undirected edge. The matrix must be
// square: its rows are the vertices.

#include "network/byte_stream.h"
#include "network/network_data.h"

namespace nexorin {

// Throws InputError with the line for a missing or foreign banner, an array
// (dense) matrix, a matrix that is not square, an entry outside it and more
// or fewer entries than the size line says.
void ReadMatrixMarket(ByteStream& stream, NetworkData& data);

}  // namespace nexorin
