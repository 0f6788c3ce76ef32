// Counting the bits of a word with the processor's own instruction where it has one.
#pragma once

// GCC makes std::popcount a library call unless the processor is known to count bits, and a build for every
// processor cannot assume that. Where the loader can choose, a function marked so is made twice, and it takes
// the one with the instruction if the processor has it.
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__)) && defined(__ELF__)
#define CORVINTA_COUNTS_BITS [[gnu::target_clones("popcnt", "default")]]
#else
#define CORVINTA_COUNTS_BITS
#endif
