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
#include <utility>
#include <vector>

#include "BatchRows.h"
#include "ByteIo.h"
#include "FpuControl.h"
#include "LineBlocks.h"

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
    // Either a block of whole records that the worker reads itself...
    std::string block;
    std::size_t firstLine = 0;
    // ...or records already read (`size` of them).
    std::vector<CsvRecord> records;  // kept between uses: the reader reuses their storage
    std::size_t size = 0;
    std::string out;
    std::string err;
    bool skipped = false;
};

class Pipeline {
public:
    Pipeline(const numeric::NumberFormat &format, const BatchOptions &options, std::size_t maxRecordBytes)
        : format_(format), output_(options.output), maxRecordBytes_(maxRecordBytes), ring_(options.jobs * kChunksPerJob)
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
        // Blocks of whole records while the input allows cutting them
        // unread; then the rest, read here.
        LineBlocks blocks(reader.TakeRest());
        bool written = Feed(
            [&](Chunk &chunk) {
                chunk.size = 0;
                return blocks.Next(chunk.block, chunk.firstLine);
            },
            out, err);
        if (written) {
            LineBlocks::Rest rest = blocks.TakeRest();
            PrefixedSource source(std::move(rest.bytes), rest.source);
            CsvReader tail(source, reader.MaxRecordBytes(), rest.line);
            written = Feed(
                [&](Chunk &chunk) {
                    chunk.block.clear();
                    return Fill(chunk, tail);
                },
                out, err);
        }
        written = written && Drain(out, err);
        return {skipped_, !written};
    }

private:
    // Fills chunks with `fill` and hands them to the workers until it gives
    // none, writing finished chunks in order as it goes; false when a write
    // failed.
    template <typename FillChunk>
    bool Feed(FillChunk fill, std::ostream &out, std::ostream &err)
    {
        const std::size_t slots = ring_.size();
        for (;;) {
            Chunk &chunk = ring_[handedOut_ % slots];
            if (handedOut_ - written_ == slots) {  // the ring is full: `chunk` is the oldest
                WaitFor(chunk);
                if (!Write(chunk, out, err))
                    return false;
                ++written_;
            }
            if (!fill(chunk))
                return true;
            {
                const std::lock_guard lock(mutex_);
                chunk.state = Chunk::State::Queued;
                queue_.push_back(&chunk);
            }
            queued_.notify_one();
            ++handedOut_;
            while (written_ < handedOut_ && IsDone(ring_[written_ % slots])) {
                if (!Write(ring_[written_ % slots], out, err))
                    return false;
                ++written_;
            }
        }
    }

    // Writes the chunks still out, in order; false when a write failed.
    bool Drain(std::ostream &out, std::ostream &err)
    {
        for (; written_ < handedOut_; ++written_) {
            Chunk &chunk = ring_[written_ % ring_.size()];
            WaitFor(chunk);
            if (!Write(chunk, out, err))
                return false;
        }
        return true;
    }

    // Reads up to one chunk of records; false when there were none left.
    static bool Fill(Chunk &chunk, CsvReader &reader)
    {
        chunk.size = 0;
        std::size_t bytes = 0;
        while (chunk.size < kChunkRows && bytes < kChunkBytes) {
            if (chunk.records.size() == chunk.size)
                chunk.records.emplace_back();
            CsvRecord &record = chunk.records[chunk.size];
            if (!reader.Next(record))
                break;
            for (const std::string &field : record.fields)
                bytes += field.size() + 1;
            ++chunk.size;
        }
        return chunk.size != 0;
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

    static void Solve(RowSolver &rows, CsvRecord &record, Chunk &chunk)
    {
        if (const std::string why = rows.Solve(record, chunk.out); !why.empty()) {
            chunk.err += RowSkippedText(record, why);
            chunk.skipped = true;
        }
    }

    void Work()
    {
        // The arithmetic unit's setting belongs to each thread.
        platform::LoadProgramFpuSetting();
        RowSolver rows(format_, output_);
        CsvRecord record;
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
            if (!chunk->block.empty()) {
                CsvReader reader(chunk->block, chunk->firstLine, maxRecordBytes_);
                while (reader.Next(record))
                    Solve(rows, record, *chunk);
            }
            for (std::size_t i = 0; i < chunk->size; ++i)
                Solve(rows, chunk->records[i], *chunk);
            {
                const std::lock_guard lock(mutex_);
                chunk->state = Chunk::State::Done;
            }
            done_.notify_all();
        }
    }

    const numeric::NumberFormat &format_;
    OutputOptions output_;
    std::size_t maxRecordBytes_;
    std::vector<Chunk> ring_;
    std::size_t handedOut_ = 0;  // chunks handed to the workers
    std::size_t written_ = 0;    // chunks written, in order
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
    Pipeline pipeline(format, options, reader.MaxRecordBytes());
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
