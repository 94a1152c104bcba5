#include "platform/http/CurlHttp.h"
#include "scenes/HaircutPage.h"
#include "support/ScriptedServer.h"
#include "support/game/Game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What this thread has spent, which a busy machine does not stretch as it does the time on the clock.
double ThreadMilliseconds() {
    timespec spent{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

enum class Exchange {
    /// A picture of that many megabytes sent to a server on this device.
    Upload,
    /// The same fetched from it.
    Download,
    /// A small form such as a like or a log-in, to a server that keeps its connections open for more.
    Form,
};

/// What matters to a frame is the longest time that one call on the game's thread takes, not the time of
/// the whole exchange.
void HttpFrameCost(benchmark::State& state, Exchange exchange) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    support::ScriptedServer server;
    platform::CurlHttp http;
    server.TrustIn(http);
    server.On("/upload", support::Reply::Ok("fine"));
    server.On("/picture", support::Reply::Ok(std::string(size, 'p')));
    server.On("/form", support::Reply::Ok("12").KeptOpen());
    const platform::Bytes picture(size, 7);

    auto makeRequest = [&] {
        switch (exchange) {
        case Exchange::Upload: {
            platform::HttpRequest request{.url = server.Url("/upload"), .method = platform::HttpMethod::Post};
            request.AddField("id", "7");
            request.AddFile("file", picture, "design.png", "image/png");
            return request;
        }
        case Exchange::Download:
            return platform::HttpRequest{.url = server.Url("/picture")};
        case Exchange::Form:
            break;
        }
        platform::HttpRequest request{.url = server.Url("/form"), .method = platform::HttpMethod::Post};
        request.AddField("username", "ann");
        request.AddField("password", std::string(128, 'F'));
        return request;
    };
    // A connection that the server keeps open is there before the first measured request.
    if (exchange == Exchange::Form)
        http.Send(makeRequest(), {});
    support::FinishRequests(http);

    double longestSend = 0;
    double longestPoll = 0;
    double longestPollWork = 0;
    double longestOtherPollWork = 0;
    std::int64_t polls = 0;
    for (auto _ : state) {
        platform::HttpRequest request = makeRequest();
        bool done = false;
        const Clock::time_point sending = Clock::now();
        http.Send(std::move(request), [&](const platform::HttpResult& result) {
            if (!result.IsSuccess())
                state.SkipWithError("The request failed");
            done = true;
        });
        longestSend = std::max(longestSend, MillisecondsSince(sending));
        std::vector<double> work;
        while (!done) {
            http.WaitForProgress();
            const Clock::time_point polling = Clock::now();
            const double working = ThreadMilliseconds();
            http.Poll();
            work.push_back(ThreadMilliseconds() - working);
            longestPoll = std::max(longestPoll, MillisecondsSince(polling));
        }
        polls += std::ssize(work);
        std::ranges::sort(work, std::greater());
        longestPollWork = std::max(longestPollWork, work.at(0));
        longestOtherPollWork = std::max(longestOtherPollWork, work.size() > 1 ? work[1] : 0);
    }
    state.counters["longest_send_ms"] = longestSend;
    state.counters["longest_poll_ms"] = longestPoll;
    // The frame that makes the connection does the handshake, which is most of the work of the longest.
    state.counters["longest_poll_cpu_ms"] = longestPollWork;
    state.counters["longest_other_poll_cpu_ms"] = longestOtherPollWork;
    state.counters["polls"] =
        benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kAvgIterations);
    state.counters["connections"] = static_cast<double>(server.Connections());
}

BENCHMARK_CAPTURE(HttpFrameCost, Upload, Exchange::Upload)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(HttpFrameCost, Download, Exchange::Download)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(HttpFrameCost, Form, Exchange::Form)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The deep copy that the cast makes each time it hands out its records.
void CloneTheCast(benchmark::State& state) {
    const support::Game game({.size = {540, 960}});
    const std::shared_ptr<CharacterInfoList> cast = scenes::LoadCast();
    for (auto _ : state)
        benchmark::DoNotOptimize(cast->GetCharacterInfos());
    state.counters["characters"] = static_cast<double>(cast->Count());
}

BENCHMARK(CloneTheCast)->Unit(benchmark::kMicrosecond);

} // namespace
