/*
 * Checks the sorting, heap and array pool helpers, mostly against their standard library
 * counterparts. Inputs builds one fixed set of lists that the sorts and QuickSelect share, and
 * tagged elements show what happens to equal keys. The heap is compared step by step with a
 * priority queue, then examined for ties and for its use of a caller's list. The pool test reads
 * its warning from a log held in memory.
 */
#include "foundation/SortingGeneric/Sort.h"
#include "foundation/Utility/ArrayPool.h"
#include "foundation/Utility/Heap.h"
#include "platform/log/MemoryLog.h"

#include <gmock/gmock.h>

#include <list>
#include <queue>
#include <random>

namespace {

using Assets::Scripts::Utility::ArrayPool;
using SortingGeneric::Sort;
using testing::ElementsAre;

/// Ordered by its key alone; the tag tells equal ones apart, and shows an element that was moved from.
struct Tagged {
    int key = 0;
    std::string tag;

    // Ignores the tag, while equality below includes it. Two elements can thus tie in a sort and
    // still be told apart in the result.
    bool operator<(const Tagged& other) const { return key < other.key; }
    bool operator==(const Tagged&) const = default;
};
using Elements = std::vector<Tagged>;

struct ByKey {
    // Subtraction can't overflow here, as the keys lie between 0 and 999.
    int Compare(const Tagged& a, const Tagged& b) const { return a.key - b.key; }
};

/// Every length around the cut-off and a long one; all equal, many ties, few ties, ascending and descending.
std::vector<Elements> Inputs() {
    // A fixed seed gives the same lists in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<Elements> inputs;
    for (int step = 0; step <= 25; ++step) {
        for (const unsigned spread : {1, 4, 1000}) {
            // Steps 0 to 24 are used as the length itself, and step 25 stands for a length of 300.
            Elements elements(step < 25 ? step : 300);
            for (std::size_t i = 0; i < elements.size(); ++i)
                elements[i] = {static_cast<int>(random() % spread), std::to_string(i)};
            inputs.push_back(elements);
        }
        // The last list added is the one with a spread of 1000, so the ordered and reversed lists
        // have few ties. A copy is needed because the next push may move the elements of the outer
        // vector.
        Elements ordered = inputs.back();
        std::sort(ordered.begin(), ordered.end());
        inputs.push_back(ordered);
        inputs.emplace_back(ordered.rbegin(), ordered.rend());
    }
    return inputs;
}

Elements StablySorted(Elements elements) {
    std::stable_sort(elements.begin(), elements.end());
    return elements;
}

TEST(Sorting, EverySortAgreesWithTheStandardLibrary) {
    const struct {
        const char* name;
        bool stable;
        void (*sort)(Elements&);
    } sorts[] = {
        {"insertion", true, [](Elements& a) { Sort::InsertionSort(a); }},
        {"merge", true, [](Elements& a) { Sort::MergeSort(a); }},
        {"shell", false, [](Elements& a) { Sort::Shellsort(a); }},
        {"heap", false, [](Elements& a) { Sort::Heapsort(a); }},
        {"quick", false, [](Elements& a) { Sort::Quicksort(a); }},
        {"Heap::Sort", false, [](Elements& a) { Heap<Tagged>::Sort(a, ByKey{}); }},
    };
    for (const Elements& input : Inputs()) {
        for (const auto& [name, stable, sort] : sorts) {
            Elements result = input;
            sort(result);
            ASSERT_TRUE(std::is_sorted(result.begin(), result.end())) << name << " of " << input.size();
            // A stable sort must match tag for tag. The others may reorder ties but must hold the
            // same elements, which catches one that was lost, doubled or left moved from.
            ASSERT_TRUE(stable ? result == StablySorted(input) : std::ranges::is_permutation(result, input))
                << name << " of " << input.size();
        }
    }
}

TEST(Sorting, QuickSelectFindsEveryRank) {
    for (const Elements& input : Inputs()) {
        const Elements sorted = StablySorted(input);
        // Ranks count from 1, so rank k is expected at index k - 1. An empty list has no ranks and
        // is skipped.
        for (int k = 1; k <= std::ssize(input); ++k) {
            Elements result = input;
            Sort::QuickSelect(result, k);
            // Compares keys alone, since any of several equal elements may land on that rank.
            ASSERT_EQ(result[k - 1].key, sorted[k - 1].key) << k << " of " << input.size();
        }
    }
}

TEST(Heap, AgreesWithAPriorityQueue) {
    std::mt19937 random(3);
    Heap<int> heap;
    std::priority_queue<int> expected;
    for (int step = 0; step < 3000; ++step) {
        // Inserts in three of five cases, so the heap tends to grow, and inserts whenever it is
        // empty, so PopRoot has something to return. Values below 50 bring many duplicates.
        if (expected.empty() || random() % 5 < 3) {
            const int value = static_cast<int>(random() % 50);
            heap.Insert(value);
            expected.push(value);
        } else {
            ASSERT_EQ(heap.PopRoot(), expected.top());
            expected.pop();
        }
        ASSERT_EQ(heap.Count, std::ssize(expected));
    }
}

TEST(Heap, AnEqualElementRisesAboveItsParentAndSinksBelowItsChild) {
    Heap<Tagged> heap(ByKey{});
    for (const char* tag : {"a", "b", "c"})
        heap.Insert({1, tag});
    std::vector<std::string> popped;
    while (heap.Count > 0)
        popped.push_back(heap.PopRoot().tag);
    EXPECT_THAT(popped, ElementsAre("c", "a", "b"));
}

TEST(Heap, LivesInTheFrontOfTheCallersList) {
    std::vector<int> list{1, 3, 2, 9};
    // Takes the first three elements as its heap and leaves the 9 alone.
    Heap<int> heap(list, 3, std::minus<int>());
    EXPECT_EQ(heap.PopRoot(), 3);
    // The popped 3 moves to the slot that the shrinking heap gives up. The next insert overwrites
    // that slot with 5, which then rises to the front.
    EXPECT_THAT(list, ElementsAre(2, 1, 3, 9));
    heap.Insert(5);
    EXPECT_THAT(list, ElementsAre(5, 1, 2, 9));

    // Empties the heap but keeps the list at its size. With true the list is emptied too.
    heap.Clear(false);
    EXPECT_THAT([&] { heap.PopRoot(); }, testing::ThrowsMessage<std::logic_error>("Empty heap."));
    EXPECT_EQ(heap.Count, 0);
    EXPECT_EQ(list.size(), 4u);
    heap.Clear(true);
    EXPECT_TRUE(list.empty());
}

TEST(ArrayPool, LendsClearedArraysOldestFirstAndRefusesASecondReturn) {
    platform::Services services;
    const auto& log = services.Provide<platform::Log, platform::MemoryLog>();
    const auto first = ArrayPool<int>::GetCopy(std::array{1, 2, 3});
    const auto second = ArrayPool<int>::Map(std::list{1, 2, 3}, [](int n) { return 2 * n; });
    EXPECT_THAT(*first.array, ElementsAre(1, 2, 3));
    EXPECT_THAT(*second.array, ElementsAre(2, 4, 6));

    first.Dispose();
    second.Dispose();
    // The second return must be refused with a warning. If it were accepted, the pool could lend
    // one array to two users.
    first.Dispose();
    EXPECT_THAT(log.Messages(platform::LogLevel::Warning),
                ElementsAre("ListPool::Release called for a list that's already in the pool"));
    // A different length must not take either of the returned arrays of three.
    EXPECT_EQ(ArrayPool<int>::Get(2).array->size(), 2u);
    EXPECT_EQ(ArrayPool<int>::Get(3).array, first.array);
    EXPECT_EQ(ArrayPool<int>::Get(3).array, second.array);
    // This array held 2, 4, 6 before it was returned.
    EXPECT_THAT(*second.array, ElementsAre(0, 0, 0));
    EXPECT_TRUE(ArrayPool<int>::GetPool(3).empty());
}

} // namespace
