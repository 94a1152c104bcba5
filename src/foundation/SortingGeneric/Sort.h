#pragma once

#include <ranges>
#include <utility>
#include <vector>

namespace SortingGeneric {

template <class Range>
concept Array = std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>;

/// In-place sorts, ascending by the elements' `<`. Index ranges include both ends.
class Sort {
public:
    /// Quicksort and selection leave ranges of at most this many elements to insertion sort.
    static constexpr int CUTOFF = 10;

    Sort() = delete;

    template <class T>
    static void Swap(T& x, T& y) {
        std::ranges::swap(x, y);
    }

    /// Stable.
    static void InsertionSort(Array auto& a) { InsertionSort(a, 0, Length(a) - 1); }
    static void InsertionSort(Array auto& a, int low, int high) { InsertWithGap(a, low, high, 1); }

    static void Shellsort(Array auto& a) {
        constexpr double kGapDivisor = 2.2;
        // The last gap has to be 1, which 2 / 2.2 would skip.
        for (int gap = Length(a) / 2; gap > 0; gap = gap == 2 ? 1 : static_cast<int>(gap / kGapDivisor))
            InsertWithGap(a, 0, Length(a) - 1, gap);
    }

    static void Heapsort(Array auto& a) {
        for (int i = Length(a) / 2 - 1; i >= 0; --i)
            PercDown(a, i, Length(a));
        for (int i = Length(a) - 1; i > 0; --i) {
            Swap(a[0], a[i]);
            PercDown(a, 0, i);
        }
    }

    static constexpr int LeftChild(int i) { return 2 * i + 1; }

    /// Sinks `a[i]` to its place in the max-heap of the first `n` elements.
    static void PercDown(Array auto& a, int i, int n) {
        auto sinking = std::move(a[i]);
        for (int child = LeftChild(i); child < n; child = LeftChild(i)) {
            if (child != n - 1 && a[child] < a[child + 1])
                ++child;
            if (!(sinking < a[child]))
                break;
            a[i] = std::move(a[child]);
            i = child;
        }
        a[i] = std::move(sinking);
    }

    /// Stable.
    template <Array Elements>
    static void MergeSort(Elements& a) {
        std::vector<std::ranges::range_value_t<Elements>> tmpArray(Length(a));
        MergeSort(a, tmpArray, 0, Length(a) - 1);
    }

    static void MergeSort(Array auto& a, Array auto& tmpArray, int left, int right) {
        if (left >= right)
            return;
        const int center = Middle(left, right);
        MergeSort(a, tmpArray, left, center);
        MergeSort(a, tmpArray, center + 1, right);
        Merge(a, tmpArray, left, center + 1, right);
    }

    /// Merges the sorted runs that start at `leftPos` and `rightPos`; a tie goes to the left one.
    static void Merge(Array auto& a, Array auto& tmpArray, int leftPos, int rightPos, int rightEnd) {
        const int first = leftPos;
        const int leftEnd = rightPos - 1;
        for (int out = first; out <= rightEnd; ++out) {
            const bool takeRight = leftPos > leftEnd || (rightPos <= rightEnd && a[rightPos] < a[leftPos]);
            tmpArray[out] = std::move(a[takeRight ? rightPos++ : leftPos++]);
        }
        for (int i = rightEnd; i >= first; --i)
            a[i] = std::move(tmpArray[i]);
    }

    static void Quicksort(Array auto& a) { Quicksort(a, 0, Length(a) - 1); }

    static void Quicksort(Array auto& a, int low, int high) {
        if (high - low < CUTOFF)
            return InsertionSort(a, low, high);
        const int pivot = Partition(a, low, high);
        Quicksort(a, low, pivot - 1);
        Quicksort(a, pivot + 1, high);
    }

    /// Brings the `k`-th smallest element, counted from 1, to index `k - 1`.
    static void QuickSelect(Array auto& a, int k) { QuickSelect(a, 0, Length(a) - 1, k); }

    static void QuickSelect(Array auto& a, int low, int high, int k) {
        if (high - low < CUTOFF)
            return InsertionSort(a, low, high);
        const int pivot = Partition(a, low, high);
        if (k <= pivot)
            QuickSelect(a, low, pivot - 1, k);
        else if (k > pivot + 1)
            QuickSelect(a, pivot + 1, high, k);
    }

private:
    static int Length(const Array auto& a) { return static_cast<int>(std::ranges::size(a)); }
    static constexpr int Middle(int low, int high) { return low + (high - low) / 2; }

    static void InsertWithGap(Array auto& a, int low, int high, int gap) {
        for (int i = low + gap; i <= high; ++i) {
            auto moving = std::move(a[i]);
            int j = i;
            for (; j - gap >= low && moving < a[j - gap]; j -= gap)
                a[j] = std::move(a[j - gap]);
            a[j] = std::move(moving);
        }
    }

    /// Splits the range around its median of three, and returns where that ends up.
    static int Partition(Array auto& a, int low, int high) {
        const int middle = Middle(low, high);
        for (const auto& [first, second] : {std::pair{low, middle}, {low, high}, {middle, high}})
            if (a[second] < a[first])
                Swap(a[first], a[second]);
        Swap(a[middle], a[high - 1]);

        // `a[low]` and the pivot stop the two scans. So do equal elements, which keeps the halves even.
        const auto& pivot = a[high - 1];
        int i = low;
        for (int j = high - 1;;) {
            while (a[++i] < pivot) {
            }
            while (pivot < a[--j]) {
            }
            if (i >= j)
                break;
            Swap(a[i], a[j]);
        }
        Swap(a[i], a[high - 1]);
        return i;
    }
};

} // namespace SortingGeneric
