#include "frame/figure_row.h"

#include <algorithm>

namespace tallyro {

// Each figure's left less the room the figures before it take: these must
// not decrease.  The wishes so shifted are pooled where they would (each
// pool at the mean of its wishes), then held within the row's ends.
std::vector<double> spreadFigures(const std::vector<FigureSpan>& figures, double gap, double rowLeft,
                                  double rowRight) {
    std::vector<double> before(figures.size());
    double taken = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        before[i] = taken;
        taken += figures[i].width + gap;
    }
    if (figures.empty()) return {};

    struct Pool {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        pools.push_back({figures[i].wishedLeft - before[i], 1});
        while (pools.size() > 1 && pools[pools.size() - 2].mean() > pools.back().mean()) {
            const Pool last = pools.back();
            pools.pop_back();
            pools.back().sum += last.sum;
            pools.back().count += last.count;
        }
    }
    const double lowest = rowLeft;
    const double highest = std::max(lowest, rowRight - (taken - gap));
    std::vector<double> lefts;
    lefts.reserve(figures.size());
    for (const Pool& pool : pools)
        for (int k = 0; k < pool.count; ++k) {
            const std::size_t i = lefts.size();
            lefts.push_back(std::clamp(pool.mean(), lowest, highest) + before[i]);
        }
    return lefts;
}

}  // namespace tallyro
