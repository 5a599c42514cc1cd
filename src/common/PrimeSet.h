#pragma once

namespace lucenta {

/// The primes up to 70 together with 1: twenty numbers. They colour the bars of the number charts
/// red and are what the generator's prime filter counts.
namespace PrimeSet {

constexpr int kMembers[] = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67};

constexpr bool contains(int n)
{
    for (const int member : kMembers) {
        if (member == n)
            return true;
    }
    return false;
}

} // namespace PrimeSet
} // namespace lucenta
