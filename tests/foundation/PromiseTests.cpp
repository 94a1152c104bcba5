/*
 * Checks how promises settle, chain and combine, with each step taken by hand on one thread. Then
 * and Catch return new promises that follow the handler's result, be it a value, an exception or
 * another promise. Copies share one state, and settling it runs the waiting handlers at once.
 */
#include "foundation/Promise.h"

#include <gmock/gmock.h>

namespace foundation {
namespace {

using testing::ElementsAre;

std::exception_ptr Failure(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(Promise, ThenFollowsValuesAndPromisesAndTheFirstSettlementStands) {
    const Promise<int> first;
    const Promise<std::string> inner;
    std::vector<std::string> seen;
    // The 21 becomes 42, passes the Catch untouched and is noted. The next handler waits for the
    // inner promise, so the end stays pending until that one resolves.
    const Promise<Nothing> end = first.Then([](int n) { return n * 2; })
                                     .Catch([](std::exception_ptr) { return -1; })
                                     .Then([&](int n) {
                                         seen.push_back(std::to_string(n));
                                         return inner;
                                     })
                                     .Then([&](const std::string& text) { seen.push_back(text); });
    first.Resolve(21);
    // Settling a second time is ignored without an error, whether by value or by rejection.
    first.Resolve(1);
    first.Reject(Failure("late"));
    EXPECT_TRUE(end.IsPending());

    inner.Resolve("done");
    EXPECT_TRUE(end.IsResolved());
    EXPECT_THAT(seen, ElementsAre("42", "done"));
    EXPECT_EQ(first.Value(), 21);
}

TEST(Promise, AThrowSkipsThenUntilACatchRecovers) {
    const Promise<int> failed([](auto, auto) { throw std::runtime_error("first"); });
    const Promise<int> skipped = failed.Then([](int) { return 1; });
    // Compares the exception pointers themselves: a skipped Then passes on the same exception and
    // doesn't run its handler.
    EXPECT_EQ(skipped.Error(), failed.Error());

    const Promise<int> rethrown = skipped.Catch(
        [](std::exception_ptr error) -> int { throw std::runtime_error(MessageOf(error) + ", second"); });
    EXPECT_EQ(MessageOf(rethrown.Error()), "first, second");
    EXPECT_EQ(rethrown.Catch([](std::exception_ptr) { return 7; }).Value(), 7);
    EXPECT_EQ(Promise<int>::Resolved(1).Then([&](int) { return failed; }).Error(), failed.Error());
}

TEST(Promise, AllKeepsTheOrderAndRejectsWithTheFirstRejection) {
    const std::vector<Promise<int>> good(2);
    const auto all = Promise<int>::All(good);
    // Resolved in reverse, while the result must follow the order of the list.
    good[1].Resolve(2);
    EXPECT_TRUE(all.IsPending());
    good[0].Resolve(1);
    EXPECT_THAT(all.Value(), ElementsAre(1, 2));

    const std::vector<Promise<int>> bad(3);
    const auto failed = Promise<int>::All(bad);
    // First in time wins, not first in the list. The promise at index 0 is never settled, so the
    // rejection can't wait for all of them.
    bad[2].Reject(Failure("sooner"));
    bad[1].Reject(Failure("later"));
    EXPECT_EQ(MessageOf(failed.Error()), "sooner");

    EXPECT_TRUE(Promise<int>::All({}).Value().empty());
}

TEST(Promise, AHandlerMayDestroyThePromiseThatIsBeingSettled) {
    auto owner = std::make_unique<Promise<int>>();
    // Destroys the promise while its Resolve is still running. The second handler must
    // nevertheless get its 3, so Resolve can't rely on the promise object once handlers run.
    owner->Then([&](int) { owner.reset(); });
    const Promise<int> second = owner->Then([](int n) { return n; });
    owner->Resolve(3);
    EXPECT_EQ(second.Value(), 3);
}

} // namespace
} // namespace foundation
