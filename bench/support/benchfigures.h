#pragma once

#include <algorithm>
#include <vector>

// The figure a bench prints of repeated rounds: the middle one, which one
// slow round on a busy machine does not move.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
