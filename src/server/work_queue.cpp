#include "server/work_queue.h"

#include <boost/asio/post.hpp>

#include <thread>

namespace quorrel {
namespace {

constexpr std::size_t cMaxWaiting = 100;

} // namespace

void TWorkQueue::Add(std::shared_ptr<IJob> job)
{
    // Its peer is not looked at: one that has only closed its sending side looks just like one that has left.
    if (FRunning.size() < FThreads)
        return Start({std::move(job)});
    if (FWaiting.size() >= cMaxWaiting)
        TurnAwayDeparted();
    if (FWaiting.size() >= cMaxWaiting)
        return job->TurnAway();
    FWaiting.push_back(std::move(job));
}

bool TWorkQueue::Remove(const IJob& job)
{
    return FWaiting.remove_if([&job](const auto& waiting) { return waiting.get() == &job; }) > 0;
}

void TWorkQueue::Stop()
{
    FWaiting.clear();
    FPool.stop();
}

/// The job comes in a list of its own, so that nothing can fail once a thread has it.
void TWorkQueue::Start(TJobs job)
{
    job.front()->BeforeWork();
    boost::asio::post(FPool, [this, place = job.begin()] { Work(place); });
    FRunning.splice(FRunning.end(), job);
}

void TWorkQueue::Work(TJobs::iterator job)
{
    (*job)->Work();
    for (;;) {
        try {
            return boost::asio::post(FIo, [this, job] { Finish(job); });
        } catch (const std::bad_alloc&) {
            // Giving up would cost the lane this thread for good.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

void TWorkQueue::Finish(TJobs::iterator job)
{
    const std::shared_ptr<IJob> finished = std::move(*job);
    FRunning.erase(job);
    while (FRunning.size() < FThreads && !FWaiting.empty()) {
        TJobs next;
        next.splice(next.end(), FWaiting, FWaiting.begin());
        try {
            if (next.front()->PeerHasLeft())
                next.front()->TurnAway();
            else
                Start(std::move(next));
        } catch (const std::bad_alloc&) {
            continue; // That job is lost, but those behind it must not be left waiting.
        }
    }
    finished->AfterWork();
}

void TWorkQueue::TurnAwayDeparted()
{
    TJobs departed;
    for (auto next = FWaiting.begin(); next != FWaiting.end();) {
        if (const auto job = next++; (*job)->PeerHasLeft())
            departed.splice(departed.end(), FWaiting, job);
    }
    for (const auto& job : departed)
        job->TurnAway();
}

} // namespace quorrel
