/*
 * Replaces the global operator new and delete so that every allocation adds its usable size to a
 * live-byte counter and raises a running peak. The benchmark resets that peak to the live count at
 * the start of each iteration, so the peak minus the starting count is the most the scroll held
 * above its baseline. CountedCell adds counters of cells alive, their peak, and cells ever made.
 * The data source only creates one when the table has none queued for reuse. Together these show
 * how many cells and how much heap scrolling 10,000 rows costs, next to what 100 cells weigh on
 * their own.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

// Every allocation of this executable is counted (live bytes and their peak), so a run can
// report how much memory scrolling a long table holds at most.
namespace {

std::atomic<long long> gLiveBytes{0};
std::atomic<long long> gPeakBytes{0};

void* countedAlloc(std::size_t size) {
    // malloc(0) may return null, so at least one byte is asked for; that keeps operator new
    // non-null for size 0 and leaves bad_alloc for real failure.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // The usable size of the block is counted, not the size requested, and countedFree subtracts
    // the usable size of the same pointer, so the two always balance.
    long long live = gLiveBytes += static_cast<long long>(malloc_usable_size(p));
    long long peak = gPeakBytes.load(std::memory_order_relaxed);
    // On failure compare_exchange_weak reloads peak with the current value, so the loop ends once
    // another thread has stored a larger peak or this store succeeds; spurious failures just
    // retry.
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void countedFree(void* p) noexcept {
    if (!p) return;
    gLiveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
// The nothrow forms turn the bad_alloc from countedAlloc into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return countedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return countedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    countedFree(p);
}
void operator delete[](void* p) noexcept {
    countedFree(p);
}
// The size passed to sized delete is ignored; the amount to subtract is read back from the pointer
// itself.
void operator delete(void* p, std::size_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    countedFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    countedFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    countedFree(p);
}

using namespace platform;

namespace {

class CountedCell : public TableViewCell {
  public:
    // The reuse identifier "Row" matches the one the data source dequeues with, so scrolled-off
    // cells can come back from the table's queue.
    CountedCell() : TableViewCell(TableViewCellStyle::Subtitle, "Row") {
        ++made;
        peak = std::max(peak, ++alive);
    }
    ~CountedCell() override { --alive; }
    static inline int alive = 0;
    static inline int peak = 0;
    static inline int made = 0;
};

class TenThousandRows : public TableViewDataSource {
  public:
    int numberOfRowsInSection(TableView&, int) override { return 10000; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCellWithIdentifier("Row");
        // A new cell is made only when the queue is empty, so made counts real creations, not
        // reuses.
        if (!cell) cell = std::make_shared<CountedCell>();
        cell->textLabel()->setText("Row " + std::to_string(ip.row));
        cell->detailTextLabel()->setText("Detail");
        return cell;
    }
};

// A phone-sized table of 10,000 rows scrolled from the top to the end, 10 points per step (what
// a finger's did-scroll steps look like), then the table goes away.
void TableScrollEndToEnd(benchmark::State& state) {
    auto rows = std::make_shared<TenThousandRows>();
    long long peakBytes = 0;
    size_t queued = 0;
    // The cell counters are reset once, before all iterations; made accumulates across them and is
    // averaged per run below.
    CountedCell::peak = 0;
    CountedCell::made = 0;
    int steps = 0;
    for (auto _ : state) {
        long long before = gLiveBytes.load();
        // Setting the peak to the current live count makes gPeakBytes - before the growth within
        // this iteration alone.
        gPeakBytes = before;
        {
            auto table = std::make_shared<TableView>(Rect{0, 0, 320, 568});
            table->setDataSource(rows);
            table->reloadData();
            // end is the last offset at which the table's bottom meets the content's; for a
            // content height of 440,000 points it is 439,432, and the loop then takes 43,944 steps
            // (0 to 439,430) before the exact final offset.
            double end = table->contentSize().height - table->bounds().height();
            steps = 0;
            for (double y = 0; y < end; y += 10, ++steps) table->setContentOffset({0, y});
            // Steps of 10 can stop short of end, so the last offset is set exactly.
            table->setContentOffset({0, end});
            benchmark::DoNotOptimize(table->visibleCells().size());
            // The queue is read while the table still exists, just before the block destroys it.
            queued = table->queuedCellCount();
        }
        // The largest growth over all iterations is kept.
        peakBytes = std::max(peakBytes, gPeakBytes.load() - before);
    }
    // Both cell figures are read before the 100 sample cells below are made, since those cells
    // also raise made and alive.
    int peakCells = CountedCell::peak;
    double madePerRun = static_cast<double>(CountedCell::made) / static_cast<double>(state.iterations());
    // For scale: what one cell costs, so the peak can be set against 10,000 of them.
    long long beforeCells = gLiveBytes.load();
    {
        std::vector<std::shared_ptr<TableViewCell>> cells;
        for (int i = 0; i < 100; ++i) cells.push_back(std::make_shared<CountedCell>());
        // The growth is divided by 100 cells and by 1024, giving KiB per cell; with make_shared
        // each figure includes the shared control block.
        state.counters["cell_KiB"] = static_cast<double>(gLiveBytes.load() - beforeCells) / 100 / 1024.0;
    }
    state.counters["rows"] = 10000;
    state.counters["scroll_steps"] = steps;
    state.counters["peak_cells_alive"] = peakCells;
    state.counters["cells_made_per_run"] = madePerRun;
    state.counters["queued_at_end"] = static_cast<double>(queued);
    state.counters["peak_heap_KiB"] = static_cast<double>(peakBytes) / 1024.0;
}
BENCHMARK(TableScrollEndToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
