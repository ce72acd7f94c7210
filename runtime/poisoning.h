#pragma once

#include <cstddef>

// Marks memory that a program keeps for reuse as out of bounds while it is not handed out, so
// that under AddressSanitizer a read or write past what was handed out still fails as it would
// past a block of the allocator's. Without the sanitizer these do nothing.
#if defined(__SANITIZE_ADDRESS__)
#define ARDOISINE_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARDOISINE_POISONING 1
#endif
#endif

#ifdef ARDOISINE_POISONING
#include <sanitizer/asan_interface.h>
inline void MarkUnused(const void* Start, std::size_t Size) {
    ASAN_POISON_MEMORY_REGION(Start, Size);
}
inline void MarkInUse(const void* Start, std::size_t Size) {
    ASAN_UNPOISON_MEMORY_REGION(Start, Size);
}
#else
inline void MarkUnused(const void*, std::size_t) {}
inline void MarkInUse(const void*, std::size_t) {}
#endif
