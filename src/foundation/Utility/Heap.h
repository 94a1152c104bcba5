#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <vector>

/// An object that orders two `T` as a `Heap<T>::Comparison` does.
template <class Object, class T>
concept ComparerOf = requires(const Object& comparer, const T& value) {
    { comparer.Compare(value, value) } -> std::convertible_to<int>;
};

/// A binary max-heap in the first `Count` elements of a list, which may be the caller's and must then
/// outlive it. No element is greater than its parent; popped elements stay in the list behind the heap.
template <class T>
class Heap {
public:
    /// Negative, zero or positive as the first is less than, equal to or greater than the second.
    using Comparison = std::function<int(const T&, const T&)>;

    Heap() : Heap([](const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; }) {}
    explicit Heap(Comparison comparison) : list(ownList), comparer(std::move(comparison)) {}
    explicit Heap(const ComparerOf<T> auto& object) : Heap(ComparisonOf(object)) {}

    /// Arranges the first `count` elements into a heap.
    Heap(std::vector<T>& storage, int count, Comparison comparison)
        : Count(count), list(storage), comparer(std::move(comparison)) {
        if (count < 0 || count > std::ssize(list))
            throw std::out_of_range("A heap cannot be larger than its list");
        Heapify();
    }
    Heap(std::vector<T>& storage, int count, const ComparerOf<T> auto& object)
        : Heap(storage, count, ComparisonOf(object)) {}

    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    int Count = 0;

    void Insert(T element) {
        if (Count < std::ssize(list))
            list[Count] = std::move(element);
        else
            list.push_back(std::move(element));
        HeapUp(Count++);
    }

    T PopRoot() {
        T root = PeekRoot();
        SwapCells(0, --Count);
        HeapDown(0);
        return root;
    }

    const T& PeekRoot() const {
        if (Count == 0)
            throw std::logic_error("Empty heap.");
        return list[0];
    }

    void Clear(bool clearUnderlyingList) {
        Count = 0;
        if (clearUnderlyingList)
            list.clear();
    }

    void Heapify() {
        for (int i = Parent(Count - 1); i >= 0; --i)
            HeapDown(i);
    }

    /// Ascending: each pop leaves the greatest element just behind the shrinking heap.
    static void Sort(std::vector<T>& elements, Comparison comparison) {
        Heap heap(elements, static_cast<int>(elements.size()), std::move(comparison));
        while (heap.Count > 0)
            heap.PopRoot();
    }
    static void Sort(std::vector<T>& elements, const ComparerOf<T> auto& object) {
        Sort(elements, ComparisonOf(object));
    }

    /// An element rises above an equal parent.
    void HeapUp(int i) {
        for (int parent = Parent(i); parent != kNone && comparer(list[parent], list[i]) <= 0;
             parent = Parent(i)) {
            SwapCells(i, parent);
            i = parent;
        }
    }

    /// An element sinks below an equal child, and of two equal children the right one rises.
    void HeapDown(int i) {
        for (int left = LeftChild(i); left != kNone; left = LeftChild(i)) {
            const int right = RightChild(i);
            const int child = right != kNone && comparer(list[left], list[right]) <= 0 ? right : left;
            if (comparer(list[child], list[i]) < 0)
                return;
            SwapCells(i, child);
            i = child;
        }
    }

    void SwapCells(int i, int j) { std::iter_swap(list.begin() + i, list.begin() + j); }

    static constexpr int kNone = -1;
    int SafeIndex(int i) const { return i < Count ? i : kNone; }
    int LeftChild(int i) const { return SafeIndex(2 * i + 1); }
    int RightChild(int i) const { return SafeIndex(2 * i + 2); }
    int Parent(int i) const { return i <= 0 ? kNone : SafeIndex((i - 1) / 2); }

private:
    static Comparison ComparisonOf(const auto& object) {
        return [object](const T& a, const T& b) { return object.Compare(a, b); };
    }

    std::vector<T> ownList;
    std::vector<T>& list;
    Comparison comparer;
};
