// Included first by every art source: the art is generated at every start, so its loops are
// optimised even in debug builds (tests boot the game hundreds of times).
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif
