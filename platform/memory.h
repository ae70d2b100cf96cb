// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Any C library header defines __GLIBC__ on glibc systems; <cstddef> is the lightest.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Memory {

/**
 * Hands large blocks back to the system when they are freed; call first thing in main().
 * By default glibc raises the size from which it maps a block of its own to the largest
 * block freed so far: after the first page has closed, the next page's text, document and
 * pictures come from the heap, where the space they leave stays with the process, and
 * every scenario of bench_memory grew by megabytes over its first cycles. The fixed
 * threshold (glibc's own starting value) keeps each such block apart, returned on free.
 */
inline void returnLargeBlocks()
{
#if defined(__GLIBC__)
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

} // namespace Memory
