#include "tools/solve/BatchParallel.h"

#ifndef _WIN32
#include <sched.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/x87/FpuControl.h"
#include "tools/solve/BatchRows.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/LineBlocks.h"

namespace keskor::solve_cli {
namespace {

// A chunk closes at this many rows or input bytes, whichever comes first.
constexpr std::size_t kChunkRows = 512;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kChunksPerJob = 3;
// The bytes of input and of output that all chunks together may hold, each;
// a chunk's share is kept between kMinShare and kMaxShare.
constexpr std::size_t kBytesInFlight = 16 * 1024 * 1024;
constexpr std::size_t kMinShare = 64 * 1024;
constexpr std::size_t kMaxShare = 1024 * 1024;
// The input of the first chunks, before their output shows how much a byte
// of input gives, and the least a chunk takes.
constexpr std::size_t kFirstChunkBytes = 4 * 1024;
constexpr std::size_t kMinChunkBytes = 1024;

struct Chunk {
    enum class State {
        Free,
        Queued,  // handed to the workers, or being solved
        Full,    // its output so far waits to be written; its worker waits for that
        Done
    };
    State state = State::Free;
    // Either a block of whole records that the worker reads itself...
    std::string block;
    std::size_t firstLine = 0;
    // ...or records already read (`size` of them).
    std::vector<CsvRecord> records;  // kept between uses: the reader reuses their storage
    std::size_t size = 0;
    std::size_t inputBytes = 0;
    std::string out;
    std::string err;
    std::size_t outputBytes = 0;  // written out so far, while it is solved in parts
    bool skipped = false;
};

// Gives back storage beyond `keep` bytes that a chunk grew for one large use.
void Release(std::string &text, std::size_t keep)
{
    if (text.capacity() > keep)
        std::string().swap(text);
    else
        text.clear();
}

class Pipeline {
public:
    Pipeline(const numeric::NumberFormat &format, const BatchOptions &options, std::size_t maxRecordBytes)
        : format_(format), output_(options.output), maxRecordBytes_(maxRecordBytes),
          ring_(options.jobs * kChunksPerJob), share_(std::clamp(kBytesInFlight / ring_.size(), kMinShare, kMaxShare))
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
        resumed_.notify_all();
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
                if (!blocks.Next(chunk.block, chunk.firstLine, ChunkInputBytes()))
                    return false;
                chunk.inputBytes = chunk.block.size();
                return true;
            },
            out, err);
        if (written) {
            LineBlocks::Rest rest = blocks.TakeRest();
            PrefixedSource source(std::move(rest.bytes), rest.source);
            CsvReader tail(source, reader.MaxRecordBytes(), rest.line);
            written = Feed(
                [&](Chunk &chunk) {
                    chunk.block.clear();
                    return Fill(chunk, tail, ChunkInputBytes());
                },
                out, err);
        }
        written = written && Drain(out, err);
        return {skipped_, !written};
    }

private:
    // How much input the next chunk takes: as much as gives the chunk's
    // share of output, judging by the chunks written so far.
    std::size_t ChunkInputBytes() const
    {
        const std::size_t most = std::min(share_, kChunkBytes);
        if (outputWritten_ == 0)
            return std::min(kFirstChunkBytes, most);
        const double perByte = static_cast<double>(outputWritten_) / static_cast<double>(inputWritten_ + 1);
        const double fits = static_cast<double>(share_) / std::max(perByte, 1.0);
        return std::clamp(static_cast<std::size_t>(fits), kMinChunkBytes, most);
    }

    // Fills chunks with `fill` and hands them to the workers until it gives
    // none, writing finished chunks in order as it goes; false when a write
    // failed.
    template <typename FillChunk>
    bool Feed(FillChunk fill, std::ostream &out, std::ostream &err)
    {
        const std::size_t slots = ring_.size();
        for (;;) {
            Chunk &chunk = ring_[handedOut_ % slots];
            // The ring is full: `chunk` is the oldest.
            if (handedOut_ - written_ == slots && WriteOldest(out, err, true) == Progress::Failed)
                return false;
            if (!fill(chunk))
                return true;
            {
                const std::lock_guard lock(mutex_);
                chunk.state = Chunk::State::Queued;
                queue_.push_back(&chunk);
            }
            queued_.notify_one();
            ++handedOut_;
            while (written_ < handedOut_) {
                const Progress progress = WriteOldest(out, err, false);
                if (progress == Progress::Failed)
                    return false;
                if (progress == Progress::NotReady)
                    break;
            }
        }
    }

    // Writes the chunks still out, in order; false when a write failed.
    bool Drain(std::ostream &out, std::ostream &err)
    {
        while (written_ < handedOut_) {
            if (WriteOldest(out, err, true) == Progress::Failed)
                return false;
        }
        return true;
    }

    // Reads up to one chunk of records; false when there were none left.
    static bool Fill(Chunk &chunk, CsvReader &reader, std::size_t maxBytes)
    {
        chunk.size = 0;
        chunk.inputBytes = 0;
        while (chunk.size < kChunkRows && chunk.inputBytes < maxBytes) {
            if (chunk.records.size() == chunk.size)
                chunk.records.emplace_back();
            CsvRecord &record = chunk.records[chunk.size];
            if (!reader.Next(record))
                break;
            for (const std::string &field : record.fields)
                chunk.inputBytes += field.size() + 1;
            ++chunk.size;
        }
        return chunk.size != 0;
    }

    enum class Progress {
        Finished,  // the oldest chunk is written and freed
        NotReady,  // it has nothing to write yet
        Failed     // a write failed
    };

    // Writes what the oldest chunk has ready, its parts as they come while
    // it is solved. With `wait`, waits for it to finish.
    Progress WriteOldest(std::ostream &out, std::ostream &err, bool wait)
    {
        Chunk &chunk = ring_[written_ % ring_.size()];
        for (;;) {
            Chunk::State state = Chunk::State::Queued;
            {
                std::unique_lock lock(mutex_);
                if (wait) {
                    done_.wait(lock,
                               [&] { return chunk.state == Chunk::State::Done || chunk.state == Chunk::State::Full; });
                }
                state = chunk.state;
            }
            if (state != Chunk::State::Done && state != Chunk::State::Full)
                return Progress::NotReady;
            const bool written = WriteOutput(chunk, out, err);
            if (state == Chunk::State::Full) {
                {
                    const std::lock_guard lock(mutex_);
                    chunk.state = Chunk::State::Queued;
                }
                resumed_.notify_all();
                if (!written)
                    return Progress::Failed;
                continue;
            }
            inputWritten_ += chunk.inputBytes;
            outputWritten_ += chunk.outputBytes;
            Free(chunk);
            ++written_;
            return written ? Progress::Finished : Progress::Failed;
        }
    }

    // Writes a chunk's output so far and empties it; false when the output failed.
    bool WriteOutput(Chunk &chunk, std::ostream &out, std::ostream &err)
    {
        err << chunk.err;
        out.write(chunk.out.data(), static_cast<std::streamsize>(chunk.out.size()));
        chunk.outputBytes += chunk.out.size() + chunk.err.size();
        chunk.out.clear();
        chunk.err.clear();
        if (chunk.skipped)
            skipped_ = true;
        return static_cast<bool>(out);
    }

    // Frees a written chunk, giving back what one large use made it hold.
    void Free(Chunk &chunk)
    {
        Release(chunk.out, 2 * share_);
        Release(chunk.err, share_);
        Release(chunk.block, 2 * share_);
        for (CsvRecord &record : chunk.records) {
            for (std::string &field : record.fields) {
                if (field.capacity() > kMinChunkBytes)
                    std::string().swap(field);
            }
        }
        const std::lock_guard lock(mutex_);
        chunk.state = Chunk::State::Free;
    }

    // On a worker: hands the chunk's output so far to the writer once it
    // has reached the chunk's share, and waits until it is written (the
    // chunk's turn comes when those before it are written). False when the
    // run is closing.
    bool HandOverWhenFull(Chunk &chunk)
    {
        if (chunk.out.size() + chunk.err.size() < share_)
            return true;
        std::unique_lock lock(mutex_);
        chunk.state = Chunk::State::Full;
        done_.notify_all();
        resumed_.wait(lock, [&] { return closing_ || chunk.state != Chunk::State::Full; });
        return !closing_;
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
            chunk->outputBytes = 0;
            chunk->skipped = false;
            bool open = true;
            if (!chunk->block.empty()) {
                CsvReader reader(chunk->block, chunk->firstLine, maxRecordBytes_);
                while (open && reader.Next(record)) {
                    Solve(rows, record, *chunk);
                    open = HandOverWhenFull(*chunk);
                }
            }
            for (std::size_t i = 0; open && i < chunk->size; ++i) {
                Solve(rows, chunk->records[i], *chunk);
                open = HandOverWhenFull(*chunk);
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
    std::size_t maxRecordBytes_;
    std::vector<Chunk> ring_;
    std::size_t share_;          // a chunk's share of the input and of the output in flight
    std::size_t handedOut_ = 0;  // chunks handed to the workers
    std::size_t written_ = 0;    // chunks written, in order
    std::size_t inputWritten_ = 0;
    std::size_t outputWritten_ = 0;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable done_;     // a chunk is done, or full
    std::condition_variable resumed_;  // a full chunk's output is written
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
