// Feeds arbitrary bytes to the GML reader (network/network_file.h);
// see network_reader_fuzz.h for what is checked.

#include "fuzz/network_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return nexorin::fuzz::FuzzNetworkReader(data, size, nexorin::NetworkFormat::kGML, "network.gml", true);
}
