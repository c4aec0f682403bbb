// The threads of one lane, and the requests that wait for them.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>

#include <list>

namespace quorrel {

/// Only Work is called on a thread of the lane. The rest, and the destructor, run on the network thread.
class IJob {
public:
    virtual ~IJob() = default;

    virtual bool PeerHasLeft() = 0;
    /// Comes in the place of the three below.
    virtual void TurnAway() = 0;
    virtual void BeforeWork() = 0;
    virtual void Work() noexcept = 0;
    virtual void AfterWork() = 0;
};

/// For the network thread, which is the one that runs `io`.
class TWorkQueue {
public:
    TWorkQueue(boost::asio::io_context& io, std::size_t threads) : FIo(io), FThreads(threads), FPool(threads) {}

    /// The job is turned away when the queue is full, or when its peer leaves while it waits.
    void Add(std::shared_ptr<IJob> job);
    /// False when the job was not waiting.
    bool Remove(const IJob& job);
    /// Drops the jobs that wait, and starts no more.
    void Stop();
    void Join() { FPool.join(); }

private:
    using TJobs = std::list<std::shared_ptr<IJob>>;

    void Start(TJobs job);
    void Work(TJobs::iterator job);
    void Finish(TJobs::iterator job);
    void TurnAwayDeparted();

    boost::asio::io_context& FIo;
    const std::size_t FThreads;
    TJobs FWaiting;
    TJobs FRunning;
    boost::asio::thread_pool FPool;
};

} // namespace quorrel
