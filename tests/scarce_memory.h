#pragma once

// Memory that runs out on demand, for the window's tests. While one of these lives, this test
// program's own operator new counts the allocations that the program's thread makes under the
// hourglass, that is during a calculation's search, and fails the one numbered FailAt (from 1)
// with std::bad_alloc, as when memory is exhausted; with FailAt 0 it only counts.
class TScarceMemory {
public:
    explicit TScarceMemory(long FailAt = 0);
    ~TScarceMemory();
    TScarceMemory(const TScarceMemory&) = delete;
    TScarceMemory& operator=(const TScarceMemory&) = delete;

    long Counted() const;
    bool Failed() const;
};
