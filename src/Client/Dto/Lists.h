#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Trimvale::Client::Dto {

template <class T>
struct ListResponse {
    ListResponse() = default;
    explicit ListResponse(std::vector<T> items) : items(std::move(items)) {}

    /// Mutable because reading `Items` turns no list into an empty one.
    mutable std::optional<std::vector<T>> items;

    const std::vector<T>& Items() const { return items ? *items : items.emplace(); }

    static void Members(auto& self, auto&& visit) { visit("items", self.items); }
};

template <class T>
struct PagedResponse : ListResponse<T> {
    PagedResponse() = default;
    PagedResponse(std::int32_t totalCount, std::vector<T> items)
        : ListResponse<T>(std::move(items)), TotalCount(totalCount) {}

    std::int32_t TotalCount = 0;

    static void Members(auto& self, auto&& visit) {
        ListResponse<T>::Members(self, visit);
        visit("TotalCount", self.TotalCount);
    }
};

/// What a request for one page of a list has. Derive from it to add what the list is of.
struct IPagedRequest {
    std::int32_t maxResultCount = 0;
    std::int32_t skipCount = 0;

    static void Members(auto& self, auto&& visit) {
        visit("maxResultCount", self.maxResultCount);
        visit("skipCount", self.skipCount);
    }
};

struct PagedRequest : IPagedRequest {};

} // namespace Trimvale::Client::Dto
