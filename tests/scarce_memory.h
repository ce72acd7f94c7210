#pragma once

// Memory that runs out on demand, for the behaviour's tests. While one of these lives, this test
// program's own operator new counts the allocations that the program's thread makes while a
// search runs (between MarkSearchRunning(true) and (false), which the test's window calls as it
// sets the hourglass), and fails the one numbered FailAt (from 1) with std::bad_alloc, as when
// memory is exhausted; with FailAt 0 it only counts. The window's list gives its room back
// first, so that the search allocates it again.
class TScarceMemory {
public:
    explicit TScarceMemory(long FailAt = 0);
    ~TScarceMemory();
    TScarceMemory(const TScarceMemory&) = delete;
    TScarceMemory& operator=(const TScarceMemory&) = delete;

    long Counted() const;
    bool Failed() const;
};

void MarkSearchRunning(bool Running);
