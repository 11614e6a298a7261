#include "BatchParallel.h"

#ifndef _WIN32
#include <sched.h>
#endif

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BatchRows.h"
#include "FpuControl.h"

namespace keskor::solve_cli {
namespace {

// A chunk closes at this many rows or input bytes, whichever comes first.
constexpr std::size_t kChunkRows = 512;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kChunksPerJob = 3;

struct Chunk {
    enum class State {
        Free,
        Queued,
        Done
    };
    State state = State::Free;
    std::vector<CsvRecord> records;  // kept between uses: the reader reuses their storage
    std::size_t size = 0;
    std::string out;
    std::string err;
    bool skipped = false;
};

class Pipeline {
public:
    Pipeline(const numeric::NumberFormat &format, const BatchOptions &options)
        : format_(format), output_(options.output), ring_(options.jobs * kChunksPerJob)
    {
        for (unsigned i = 0; i < options.jobs; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    ~Pipeline()
    {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
            queue_.clear();  // after a failed write nothing more is written
        }
        queued_.notify_all();
        for (std::thread &worker : workers_)
            worker.join();
    }
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    ParallelRun Run(CsvReader &reader, std::ostream &out, std::ostream &err)
    {
        const std::size_t slots = ring_.size();
        std::size_t next = 0;     // chunks handed out
        std::size_t written = 0;  // chunks written, in order
        bool more = true;
        while (more) {
            Chunk &chunk = ring_[next % slots];
            if (next - written == slots) {  // the ring is full: `chunk` is the oldest
                WaitFor(chunk);
                if (!Write(chunk, out, err))
                    return {skipped_, true};
                ++written;
            }
            more = Fill(chunk, reader);
            if (chunk.size == 0)
                break;
            {
                const std::lock_guard lock(mutex_);
                chunk.state = Chunk::State::Queued;
                queue_.push_back(&chunk);
            }
            queued_.notify_one();
            ++next;
            while (written < next && IsDone(ring_[written % slots])) {
                if (!Write(ring_[written % slots], out, err))
                    return {skipped_, true};
                ++written;
            }
        }
        for (; written < next; ++written) {
            Chunk &chunk = ring_[written % slots];
            WaitFor(chunk);
            if (!Write(chunk, out, err))
                return {skipped_, true};
        }
        return {skipped_, false};
    }

private:
    // Reads up to one chunk of records; false at the end of the input.
    static bool Fill(Chunk &chunk, CsvReader &reader)
    {
        chunk.size = 0;
        std::size_t bytes = 0;
        while (chunk.size < kChunkRows && bytes < kChunkBytes) {
            if (chunk.records.size() == chunk.size)
                chunk.records.emplace_back();
            CsvRecord &record = chunk.records[chunk.size];
            if (!reader.Next(record))
                return false;
            for (const std::string &field : record.fields)
                bytes += field.size() + 1;
            ++chunk.size;
        }
        return true;
    }

    bool IsDone(const Chunk &chunk)
    {
        const std::lock_guard lock(mutex_);
        return chunk.state == Chunk::State::Done;
    }

    void WaitFor(Chunk &chunk)
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return chunk.state == Chunk::State::Done; });
    }

    // Writes a finished chunk and frees it; false when the output failed.
    bool Write(Chunk &chunk, std::ostream &out, std::ostream &err)
    {
        err << chunk.err;
        out.write(chunk.out.data(), static_cast<std::streamsize>(chunk.out.size()));
        if (chunk.skipped)
            skipped_ = true;
        const std::lock_guard lock(mutex_);
        chunk.state = Chunk::State::Free;
        return static_cast<bool>(out);
    }

    void Work()
    {
        // The arithmetic unit's setting belongs to each thread.
        platform::LoadProgramFpuSetting();
        RowSolver rows(format_, output_);
        for (;;) {
            Chunk *chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, [&] { return closing_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                chunk = queue_.front();
                queue_.pop_front();
            }
            chunk->out.clear();
            chunk->err.clear();
            chunk->skipped = false;
            for (std::size_t i = 0; i < chunk->size; ++i) {
                CsvRecord &record = chunk->records[i];
                if (const std::string why = rows.Solve(record, chunk->out); !why.empty()) {
                    chunk->err += RowSkippedText(record, why);
                    chunk->skipped = true;
                }
            }
            {
                const std::lock_guard lock(mutex_);
                chunk->state = Chunk::State::Done;
            }
            done_.notify_all();
        }
    }

    const numeric::NumberFormat &format_;
    OutputOptions output_;
    std::vector<Chunk> ring_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable done_;
    std::deque<Chunk *> queue_;
    bool closing_ = false;
    bool skipped_ = false;
    std::vector<std::thread> workers_;  // last: started after everything they use
};

}  // namespace

ParallelRun SolveRowsInParallel(CsvReader &reader, std::ostream &out, std::ostream &err,
                                const numeric::NumberFormat &format, const BatchOptions &options)
{
    Pipeline pipeline(format, options);
    return pipeline.Run(reader, out, err);
}

unsigned AvailableCores()
{
#ifndef _WIN32
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return static_cast<unsigned>(count);
    }
#endif
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

}  // namespace keskor::solve_cli
