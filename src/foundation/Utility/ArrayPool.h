#pragma once

#include "platform/log/Log.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

namespace Assets::Scripts::Utility {

template <class T>
class ArrayPool;

template <class T, class F>
using MapDelegate = std::function<T(const F&)>;

/// An array on loan from the pool. Copies refer to the same array; one that is never disposed is freed.
template <class T>
class ArrayPoolArray {
public:
    explicit ArrayPoolArray(std::shared_ptr<std::vector<T>> array) : array(std::move(array)) {}

    /// The handle stays usable, but the array may be lent again.
    void Dispose() const { ArrayPool<T>::Return(*this); }

    std::shared_ptr<std::vector<T>> array;
};

/// Reuses temporary arrays by their exact length, the longest idle one first. Main thread only.
template <class T>
class ArrayPool {
public:
    using Handle = ArrayPoolArray<T>;

    ArrayPool() = delete;

    /// Every element has its default value.
    static Handle Get(std::size_t size) {
        std::deque<Handle>& pool = GetPool(size);
        if (pool.empty())
            return Handle(std::make_shared<std::vector<T>>(size));
        Handle handle = std::move(pool.front());
        pool.pop_front();
        return handle;
    }

    static Handle GetCopy(const std::ranges::sized_range auto& copyFrom) {
        Handle handle = Get(std::ranges::size(copyFrom));
        std::ranges::copy(copyFrom, handle.array->begin());
        return handle;
    }

    template <std::ranges::sized_range Range>
    static Handle Map(const Range& mapFrom,
                      const MapDelegate<T, std::ranges::range_value_t<Range>>& mapFunc) {
        Handle handle = Get(std::ranges::size(mapFrom));
        std::ranges::transform(mapFrom, handle.array->begin(), mapFunc);
        return handle;
    }

    static std::deque<Handle>& GetPool(std::size_t size) { return m_pools[size]; }

    static void Return(const Handle& handle) {
        if (!handle.array)
            throw std::invalid_argument("A handle without an array was returned to the pool");
        std::deque<Handle>& pool = GetPool(handle.array->size());
        if (std::ranges::find(pool, handle.array, &Handle::array) != pool.end()) {
            platform::LogWarning("ListPool::Release called for a list that's already in the pool");
            return;
        }
        std::fill(handle.array->begin(), handle.array->end(), T{});
        pool.push_back(handle);
    }

private:
    static inline std::map<std::size_t, std::deque<Handle>> m_pools;
};

} // namespace Assets::Scripts::Utility
