#pragma once

// The largest size from `largest` down to `smallest` at which `fits(size)`
// holds, or `smallest` when none does: a text is made only as small as it
// must be. Sizes are tried one by one, since word wrapping can let a text fit
// at one size and not at the next smaller.
template <typename Fits>
int LargestFittingSize(int largest, int smallest, Fits fits) {
    for (int size = largest; size > smallest; --size)
        if (fits(size)) return size;
    return smallest;
}
