// What one task costs the worker lanes' fair queue, pushed, taken and done, while 1,000 groups wait and while 100,000
// do, each with one task. A widest group holds a network and an address, as an IPv4 origin's path does. Two kinds of
// stream: the group just served asks again at once, as a connection does with its next request, every group having
// been served once before the stream is measured, which serves each of them; or every task comes from a group never
// seen, as from a stranger who holds more networks than the queue can remember. The queue itself must not grow
// dearer with the number of groups, so the figure with a target is the ratio of the two costs.

#include "base/text.hpp"
#include "report.hpp"
#include "server/queue/fair_queue.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quendari {
namespace {

using namespace std::chrono_literals;
using Path = std::array<std::string, 3>;
using Queue = server::FairQueue<int>;

constexpr Queue::Limits Limits{64, 1, 3s, 16 << 10};
constexpr std::int64_t Cost = (16 << 10) + 100;
constexpr std::size_t Few = 1'000;
constexpr std::size_t Many = 100'000;
constexpr std::size_t MeasuredTasks = 50'000;
constexpr int Runs = 5;

std::vector<Path> Paths(std::size_t count) {
    std::vector<Path> paths;
    paths.reserve(count);
    for (std::size_t group = 0; group < count; ++group)
        paths.push_back({Cat("n", group, "/16"), Cat("n", group, "/24"), Cat("a", group)});
    return paths;
}

/// A queue that `groups` groups wait in, each with one task. Returning groups have each been served once already, and
/// wait by their own shares as groups that ask again do; new ones wait together among the newcomers.
void Fill(Queue& queue, const std::vector<Path>& paths, std::size_t groups, bool returning) {
    const server::Millis now{0};
    for (int round = 0; round < (returning ? 2 : 1); ++round)
        for (std::size_t group = 0; group < groups; ++group) queue.Push(paths[group], int(group), Cost, now, true);
    if (!returning) return;
    // Each group runs one task at a time: while every first task runs, the newcomers' share is the only one ready, so
    // each group is served once; its second task then waits by its own share.
    std::vector<Queue::Group> running;
    running.reserve(groups);
    for (std::size_t group = 0; group < groups; ++group) running.push_back(queue.Pop(now)->group);
    for (const Queue::Group group : running) queue.Done(group);
}

/// Microseconds of CPU for a task, the median of a few runs, each in a queue of its own that `groups` groups wait in.
/// Returning groups are each served twice or more while measured.
double MicrosecondsATask(std::size_t groups, bool returning) {
    const std::size_t tasks = returning ? std::max(MeasuredTasks, 2 * groups) : MeasuredTasks;
    const std::vector<Path> paths = Paths(returning ? groups : groups + tasks);
    std::vector<double> times;
    std::vector<int> served(tasks);
    for (int run = 0; run < Runs; ++run) {
        Queue queue(Limits);
        const server::Millis now{0};
        Fill(queue, paths, groups, returning);
        const double start = bench::CpuMilliseconds();
        for (std::size_t task = 0; task < tasks; ++task) {
            auto taken = queue.Pop(now);
            queue.Done(taken->group);
            served[task] = taken->task;
            const auto next = static_cast<std::size_t>(returning ? taken->task : int(groups + task));
            queue.Push(paths[next], int(next), Cost, now, true);
        }
        times.push_back((bench::CpuMilliseconds() - start) * 1e3 / double(tasks));
        std::ranges::sort(served);
        const auto distinct =
            static_cast<std::size_t>(std::ranges::distance(served.begin(), std::ranges::unique(served).begin()));
        if (distinct < std::min(groups, tasks)) {
            std::fprintf(stderr, "fair queue: %zu of %zu groups served\n", distinct, groups);
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Compare(bool returning) {
    const char* stream = returning ? "returning" : "new";
    const double few = MicrosecondsATask(Few, returning);
    const double many = MicrosecondsATask(Many, returning);
    bench::Inform(Cat("fair queue: a task among 1,000 ", stream, " groups").c_str(), few, "us", "");
    bench::Inform(Cat("fair queue: a task among 100,000 ", stream, " groups").c_str(), many, "us", "");
    bench::Report(Cat("fair queue: a task among 100,000 ", stream, " groups, against 1,000").c_str(), many / few, 1.5,
                  "times");
}

} // namespace
} // namespace quendari

int main() {
    // Unmeasured, so that the first figure does not pay for the processor waking up.
    quendari::MicrosecondsATask(quendari::Few, true);
    quendari::Compare(true);
    quendari::Compare(false);
}
