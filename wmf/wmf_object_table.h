#pragma once
// The object table a metafile player keeps: every created pen, brush or font
// takes the lowest free slot, and a deleted slot is reused by the next
// creation. The writer has to predict the slots exactly as players assign
// them, otherwise later selections pick the wrong object.

#include <vector>

namespace nexorin::wmf {

class ObjectTable {
public:
    // Takes the lowest free slot and returns its index.
    int Create();
    // Frees a live slot. Returns false (and changes nothing) when the index
    // is not live.
    bool Delete(int index);
    bool IsLive(int index) const;
    int LiveCount() const { return liveCount_; }
    // Highest number of slots the table ever needed (highest index used + 1).
    int PeakSize() const { return peakSize_; }

private:
    std::vector<bool> live_;
    int liveCount_ = 0;
    int peakSize_ = 0;
};

}  // namespace nexorin::wmf
