/*
 * Keeps strikes converted from a bitmap font in a cache folder, so that a later start need not
 * convert them again. CachedBitmapFontToPcf tries Load for each wanted strike, has the missing
 * ones converted in one call and gives those to Store. A cache file is a header followed by the
 * PCF bytes; the header repeats the conversion version, the strike's key and the facts of the
 * source, and Load takes a mismatch in any of them as a miss. A cache that cannot be written costs
 * time on the next start, not strikes on this one.
 */
#include "platform/fonts/StrikeCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/fonts/SmallFile.h"

namespace keskor::platform {

namespace {

// Changes whenever the conversion's output changes, so that files written
// by an earlier program are converted anew.
constexpr std::uint32_t kConversionVersion = 1;

constexpr std::array<unsigned char, 8> kMagic{'K', 'S', 'K', 'S', 'T', 'R', 'K', '\n'};

// No strike of a window font comes near this.
constexpr std::uint64_t kMaxPcfSize = 1 << 20;

// The header, every number least significant byte first.
struct Header {
    std::uint32_t version = kConversionVersion;
    std::uint32_t pixelHeight = 0;
    std::uint32_t bold = 0;
    std::uint64_t sourceSize = 0;
    // Nanoseconds since 1970, as DescribeFontSource computes them; signed, since earlier times are
    // negative.
    std::int64_t sourceModified = 0;
    std::uint64_t sourceHash = 0;
    std::uint64_t pcfSize = 0;
    std::uint64_t pcfHash = 0;
};
// 8 + 12 + 40 = 60 bytes as Encode writes them. The size of the struct would not do: it lacks the
// magic and may count padding.
constexpr std::size_t kHeaderSize = kMagic.size() + 3 * 4 + 5 * 8;

// Builds the file number by number, so that neither the machine's byte order nor struct padding
// gets into it.
class Writer {
public:
    void Put(std::uint64_t value, int bytes)
    {
        // The value 0x0102 put in 4 bytes becomes 02 01 00 00.
        for (int i = 0; i < bytes; ++i)
            out_.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    std::vector<unsigned char> &Bytes() { return out_; }

private:
    std::vector<unsigned char> out_;
};

// The counterpart of Writer. Get does not check for the end, so the caller must make sure
// beforehand that the bytes are there; the bytes must also outlive the reader.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> in) : in_(in) {}
    std::uint64_t Get(int bytes)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(in_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
        at_ += static_cast<std::size_t>(bytes);
        return value;
    }

private:
    std::span<const unsigned char> in_;
    std::size_t at_ = 0;
};

// The order and widths here are the file format. DecodeHeader must read the same fields in the
// same order, and kHeaderSize must match their sum.
std::vector<unsigned char> Encode(const Header &header, std::span<const unsigned char> pcf)
{
    Writer out;
    out.Bytes().assign(kMagic.begin(), kMagic.end());
    out.Put(header.version, 4);
    out.Put(header.pixelHeight, 4);
    out.Put(header.bold, 4);
    out.Put(header.sourceSize, 8);
    out.Put(static_cast<std::uint64_t>(header.sourceModified), 8);
    out.Put(header.sourceHash, 8);
    out.Put(header.pcfSize, 8);
    out.Put(header.pcfHash, 8);
    out.Bytes().insert(out.Bytes().end(), pcf.begin(), pcf.end());
    // Bytes() returns a reference, so without the move the whole vector would be copied.
    return std::move(out.Bytes());
}

// Checks the length and the magic; whether the values fit is for Load to decide.
std::optional<Header> DecodeHeader(std::span<const unsigned char> file)
{
    if (file.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), file.begin()))
        return std::nullopt;
    Reader in(file.subspan(kMagic.size()));
    Header header;
    header.version = static_cast<std::uint32_t>(in.Get(4));
    header.pixelHeight = static_cast<std::uint32_t>(in.Get(4));
    header.bold = static_cast<std::uint32_t>(in.Get(4));
    header.sourceSize = in.Get(8);
    header.sourceModified = static_cast<std::int64_t>(in.Get(8));
    header.sourceHash = in.Get(8);
    header.pcfSize = in.Get(8);
    header.pcfHash = in.Get(8);
    return header;
}

// The table of contents of a PCF font: its tables lie inside it.
bool LooksLikePcf(std::span<const unsigned char> pcf)
{
    constexpr unsigned char kPcfMagic[] = {1, 'f', 'c', 'p'};
    if (pcf.size() < 8 || !std::equal(std::begin(kPcfMagic), std::end(kPcfMagic), pcf.begin()))
        return false;
    Reader in(pcf.subspan(4));
    const std::uint64_t tables = in.Get(4);
    // Each table entry takes 16 bytes after the first 8, so 2 tables need at least 40 bytes. This
    // check keeps the reads in the loop within the data.
    if (tables == 0 || tables > 32 || pcf.size() < 8 + 16 * tables)
        return false;
    for (std::uint64_t i = 0; i < tables; ++i) {
        in.Get(8);  // type and format
        // The two are read in the order they are declared, size before offset, as the entry holds
        // them.
        const std::uint64_t size = in.Get(4), offset = in.Get(4);
        // Subtracting after the offset is checked avoids a sum that could wrap. In 100 bytes,
        // offset 90 with size 10 passes and with size 11 fails.
        if (offset > pcf.size() || size > pcf.size() - offset)
            return false;
    }
    return true;
}

// The name tells nothing of the source's state, so a changed font's strike takes the old one's
// place; the header tells whether a file fits.
std::filesystem::path CacheFile(const std::filesystem::path &folder, const FontSource &source, StrikeKey key)
{
    return folder / (source.name + '-' + std::to_string(key.pixelHeight) + (key.bold ? "-bold" : "") + ".strike");
}

std::optional<std::vector<unsigned char>> Load(const std::filesystem::path &path, const FontSource &source,
                                               StrikeKey key)
{
    std::vector<unsigned char> file = ReadSmallFile(path, kHeaderSize + kMaxPcfSize);
    const std::optional<Header> header = DecodeHeader(file);
    // The subtraction cannot go below zero: DecodeHeader has already refused files shorter than
    // the header, and a missing header ends the test first.
    if (!header || header->version != kConversionVersion ||
        header->pixelHeight != static_cast<std::uint32_t>(key.pixelHeight) || header->bold != (key.bold ? 1u : 0u) ||
        header->sourceSize != source.size || header->sourceModified != source.modified ||
        header->sourceHash != source.hash || header->pcfSize != file.size() - kHeaderSize)
        return std::nullopt;
    const std::span<const unsigned char> pcf = std::span(file).subspan(kHeaderSize);
    // The header can be right while the bytes after it are damaged, which the hash shows.
    if (FontBytesHash(pcf) != header->pcfHash || !LooksLikePcf(pcf))
        return std::nullopt;
    // Moves the PCF bytes to the front of the same vector; the span pcf must not be used after
    // this.
    file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kHeaderSize));
    return file;
}

// Written beside its place and then renamed over it: a program starting
// meanwhile reads the old file or the new one, never half of one.
void Store(const std::filesystem::path &path, const FontSource &source, const PcfFont &strike)
{
    // The version is not named here and so takes its default, the current one.
    const Header header{.pixelHeight = static_cast<std::uint32_t>(strike.pixelHeight),
                        .bold = strike.bold ? 1u : 0u,
                        .sourceSize = source.size,
                        .sourceModified = source.modified,
                        .sourceHash = source.hash,
                        .pcfSize = strike.pcf.size(),
                        .pcfHash = FontBytesHash(strike.pcf)};
    const std::vector<unsigned char> bytes = Encode(header, strike.pcf);
    std::filesystem::path temporary = path;
    // The process number keeps two programs storing the same strike apart. Staying in the same
    // folder lets the rename replace the file in one step.
    temporary += ".new-" + std::to_string(::getpid());
    // O_EXCL refuses a name already taken; the strike is then not stored and will be converted
    // again next time.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // Closing can report a write error that came late, so its result counts before the rename.
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (written == bytes.size() && closed)
        std::filesystem::rename(temporary, path, error);
    if (written != bytes.size() || !closed || error)
        std::filesystem::remove(temporary, error);
}

}  // namespace

std::uint64_t FontBytesHash(std::span<const unsigned char> bytes)
{
    // Eight bytes at a time, each word folded in with a multiplication.
    std::uint64_t hash = 0x9E3779B97F4A7C15u ^ bytes.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        // Copying puts no demand on the alignment of the bytes, as reading through a cast pointer
        // would.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);  // the same hash on any machine
        mix(word);
    }
    // The 0 to 7 bytes left over form one last word. The bytes 1 and 1 0 both give a tail of 1;
    // the size in the starting value tells them apart.
    std::uint64_t tail = 0;
    for (int shift = 0; at < bytes.size(); ++at, shift += 8)
        tail |= static_cast<std::uint64_t>(bytes[at]) << shift;
    mix(tail);
    return hash;
}

// Describes the file's state from stat alone, without reading its contents. The stamp is empty
// when the path is missing or not a regular file.
std::string FontFileStamp(const std::string &path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Device and inode tell a replaced file from the old one even at equal size and time, and the
    // version gives new stamps when the conversion changes.
    const std::array<std::uint64_t, 6> facts{
        static_cast<std::uint64_t>(status.st_size),         static_cast<std::uint64_t>(status.st_mtim.tv_sec),
        static_cast<std::uint64_t>(status.st_mtim.tv_nsec), static_cast<std::uint64_t>(status.st_dev),
        static_cast<std::uint64_t>(status.st_ino),          kConversionVersion};
    std::array<unsigned char, sizeof facts> bytes{};
    std::memcpy(bytes.data(), facts.data(), bytes.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string stamp(16, '0');
    std::uint64_t hash = FontBytesHash(bytes);
    // Fills from the right, four bits at a time, so 0xAB gives fourteen zeros and then ab; the
    // length is always 16.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        stamp[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return stamp;
}

// The bytes must be the contents of the file at path: size and hash come from them, the time from
// the file system. If stat fails, the time keeps its default.
FontSource DescribeFontSource(const std::string &path, std::span<const unsigned char> bytes)
{
    FontSource source{
        .name = std::filesystem::path(path).stem().string(), .size = bytes.size(), .hash = FontBytesHash(bytes)};
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        source.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return source;
}

std::filesystem::path FontCacheFolder()
{
    // Unset, empty and relative values all give an empty path; the XDG rules say to ignore
    // relative ones.
    const auto absolute = [](const char *value) {
        return value != nullptr && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
    };
    if (std::filesystem::path base = absolute(std::getenv("XDG_CACHE_HOME")); !base.empty())
        return base / "keskor" / "fonts";
    if (std::filesystem::path home = absolute(std::getenv("HOME")); !home.empty())
        return home / ".cache" / "keskor" / "fonts";
    // An empty folder makes CachedBitmapFontToPcf work without a cache.
    return {};
}

// Strikes from the cache come first and converted ones after them, so the result need not follow
// the order of the keys; go by each strike's height and boldness.
std::vector<PcfFont> CachedBitmapFontToPcf(const std::filesystem::path &folder, const FontSource &source,
                                           std::span<const unsigned char> file, std::span<const StrikeKey> only)
{
    // Without a folder, a name or keys there is no cache file to look for, so the request goes
    // straight to the conversion.
    if (folder.empty() || source.name.empty() || only.empty())
        return BitmapFontToPcf(file, only);
    std::vector<PcfFont> strikes;
    std::vector<StrikeKey> missing;
    for (const StrikeKey &key : only) {
        if (std::optional<std::vector<unsigned char>> pcf = Load(CacheFile(folder, source, key), source, key))
            strikes.push_back({.pixelHeight = key.pixelHeight, .bold = key.bold, .pcf = std::move(*pcf)});
        else
            missing.push_back(key);
    }
    if (missing.empty())
        return strikes;
    std::vector<PcfFont> converted = BitmapFontToPcf(file, missing);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // If the folder cannot be made, storing is skipped and the converted strikes are still
    // returned.
    if (!error) {
        for (const PcfFont &strike : converted)
            Store(CacheFile(folder, source, {strike.pixelHeight, strike.bold}), source, strike);
    }
    // The bytes are moved out here, so this must come after Store has written them.
    strikes.insert(strikes.end(), std::make_move_iterator(converted.begin()), std::make_move_iterator(converted.end()));
    return strikes;
}

}  // namespace keskor::platform
