// BMP reading and writing, PNG writing. Every size and offset read from a
// file is checked against the bytes actually there before it is used.
#include "platform/render/image.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zolp::render {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pictures read with a side above this are refused: the game cuts its
// sprites from a 320 x 240 picture, and a larger sheet only costs memory
// (4 bytes a pixel once read, whatever the file's depth).
constexpr std::int64_t kMaxReadSide = 2048;
// Largest BMP file worth reading: a kMaxReadSide square at 32 bits plus headers.
constexpr std::uint64_t kMaxFileBytes = kMaxReadSide * kMaxReadSide * 4 + 4096;
// Pictures written with a side above this are refused.
constexpr std::int64_t kMaxWriteSide = 8192;

// Opened at its end so tellg gives the size. A file of unknown size or above kMaxFileBytes is
// refused before any buffer is made, and a short read gives nothing.
std::optional<Bytes> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) return std::nullopt;
    Bytes data(static_cast<std::size_t>(size));
    // Back to the start, since the stream was opened at its end.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    return data;
}

// Writes the whole file or nothing: the bytes go to a temporary file in the
// same folder, which then replaces `path`.
bool write_file(const std::string& path, const Bytes& data) {
    // The temporary sits in the same folder as the target, so the rename replaces `path` in one
    // step.
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    // The close is checked too, since bytes still buffered can fail to reach the file only when it
    // is closed.
    const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (written && closed) {
        // The error_code overload reports a failed rename through ec rather than by throwing.
        std::filesystem::rename(temp, path, ec);
        if (!ec) return true;
    }
    // Reached on any failure after opening: the temporary is removed, `path` is left as it was,
    // and a failed removal is ignored.
    std::filesystem::remove(temp, ec);
    return false;
}

// Little-endian readers that do not check bounds, so callers must first check that the bytes lie
// inside b. In le32 the top byte is widened to 32 bits before its shift of 24, since a value of
// 128 or more would not fit in the promoted int.
std::uint32_t le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Same bits read as signed, so a stored 0xFFFFFFF0 reads as -16, which marks a top-down BMP.
std::int32_t le32s(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(le32(b, at)); }

// put16 and put32 append little-endian bytes for BMP; put32be appends big-endian bytes for PNG.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void put32be(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back((v >> shift) & 0xFF);
}

// One colour channel of a 32-bit bit-field pixel, widened or narrowed to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // shift is the mask's lowest set bit and bits the run of set bits above it, so 0x00007C00
    // gives shift 10 and bits 5. A zero mask returns early, because the first loop would never
    // end, and leaves bits 0, so that channel reads as 0.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        while (bits + shift < 32 && ((m >> (shift + bits)) & 1)) ++bits;
    }
    std::uint32_t operator()(std::uint32_t px) const {
        if (!bits) return 0;
        const std::uint32_t v = (px & mask) >> shift;
        // More than 8 bits keeps the top 8. Fewer bits are stretched so the largest value becomes
        // 255: with 5 bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        return (v * 255 / ((1u << bits) - 1)) & 0xFF;
    }
};

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

std::optional<Image> decode_bmp(const Bytes& b) {
    // 26 bytes cover the file header and the old header's fields up to offset 25, so those reads
    // stay in bounds before the header size is known.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::uint64_t size = b.size();
    const std::uint64_t data_at = le32(b, 10);
    const std::uint64_t header = le32(b, 14);
    // Every header field read below lies inside the file once 14 + header fits in it.
    if (header < 12 || 14 + header > size) return std::nullopt;

    std::int64_t w, h;
    std::uint32_t planes, bpp, compression = kBiRgb, colours_used = 0;
    std::uint64_t palette_at = 14 + header, entry_size = 4;
    if (header == 12) {  // the old OS/2 header: 16-bit sizes, 3-byte palette entries
        w = le16(b, 18);
        h = le16(b, 20);
        planes = le16(b, 22);
        bpp = le16(b, 24);
        entry_size = 3;
    } else {
        // Headers of 40 bytes or more share these offsets, and the check above ensures at least 54
        // bytes are present.
        if (header < 40) return std::nullopt;
        w = le32s(b, 18);
        h = le32s(b, 22);
        planes = le16(b, 26);
        bpp = le16(b, 28);
        compression = le32(b, 30);
        colours_used = le32(b, 46);
    }
    // A negative height means rows stored top to bottom. Negating in 64 bits cannot overflow, and
    // the side limit then refuses a value that is too large.
    const bool top_down = h < 0;
    if (top_down) h = -h;
    if (planes != 1 || w <= 0 || h <= 0 || w > kMaxReadSide || h > kMaxReadSide) return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
    if (compression != kBiRgb && !(compression == kBiBitfields && bpp == 32)) return std::nullopt;

    // 32-bit channel masks: those of the header when it has them, else the
    // three words after a 40-byte header; plain 32-bit BMP is X8R8G8B8.
    std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    // A 40-byte header keeps the three masks in the words after it, at offsets 54 to 65, so the
    // palette start moves past them. A header of 52 bytes or more holds them at the same offsets.
    // Sizes from 41 to 51 are refused, because the masks would run past the header.
    if (compression == kBiBitfields) {
        if (header == 40) {
            if (palette_at + 12 > size) return std::nullopt;
            palette_at += 12;
        } else if (header < 52) {
            return std::nullopt;
        }
        for (int i = 0; i < 3; ++i) masks[i] = le32(b, 54 + 4 * i);
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    // Palette: entries beyond those the file holds stay black.
    std::array<Pixel, 256> palette;
    palette.fill(0xFF000000u);
    if (bpp <= 8) {
        const std::uint64_t most = 1u << bpp;
        // A count of 0, or one above 2^bpp, means every entry. For example, 8 bits with
        // colours_used 16 reads 16 entries.
        const std::uint64_t count = colours_used == 0 || colours_used > most ? most : colours_used;
        if (palette_at + count * entry_size > size) return std::nullopt;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t at = palette_at + i * entry_size;
            // Entries are stored blue, green, red, then a pad byte in 4-byte entries.
            palette[i] = 0xFF000000u | (b[at + 2] << 16) | (b[at + 1] << 8) | b[at];
        }
    }

    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits take 9 bytes, rounded up to 12,
    // and 10 pixels at 1 bit round up to 4 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(w) * bpp + 31) / 32 * 4;
    // The pixel data must start after the headers, and all h rows must fit after it. Testing
    // data_at against size first keeps size - data_at from wrapping, and w and h of at most 2048
    // keep stride * h small.
    if (data_at < 14 + header || data_at > size || stride * h > size - data_at) return std::nullopt;

    Image img(static_cast<int>(w), static_cast<int>(h));
    for (std::int64_t y = 0; y < h; ++y) {
        // A bottom-up file stores the picture's last row first, so picture row y comes from file
        // row h - 1 - y.
        const std::uint8_t* row = &b[data_at + stride * (top_down ? y : h - 1 - y)];
        Pixel* out = &img.px[static_cast<std::size_t>(y * w)];
        for (std::int64_t x = 0; x < w; ++x) {
            switch (bpp) {
                // At 1 bit the most significant bit is the leftmost pixel; at 4 bits the high
                // nibble comes first.
                case 1: out[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
                case 4: out[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
                case 8: out[x] = palette[row[x]]; break;
                case 24: {
                    const std::uint8_t* p = row + 3 * x;
                    out[x] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
                    break;
                }
                // Only 32 bits reaches here. The masks pick the channels and the fourth byte is
                // dropped, so every pixel comes out opaque.
                default: {
                    const std::uint8_t* p = row + 4 * x;
                    const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
                    out[x] = 0xFF000000u | (red(v) << 16) | (green(v) << 8) | blue(v);
                }
            }
        }
    }
    return img;
}

bool well_formed(const Image& img) {
    // These limits keep w * 3 and the BMP data size within 32 bits, and a px size of exactly w * h
    // keeps at() inside the vector.
    return img.w > 0 && img.h > 0 && img.w <= kMaxWriteSide && img.h <= kMaxWriteSide &&
           img.px.size() == static_cast<std::size_t>(img.w) * img.h;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    // The table is built once, on the first call.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // CRC-32 as PNG chunks use it, with its register inverted at the start and at the end.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The Adler-32 sums of the uncompressed bytes, each kept modulo 65521, close the zlib stream.
std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void put_chunk(Bytes& out, const char* type, const Bytes& body) {
    put32be(out, static_cast<std::uint32_t>(body.size()));
    // The chunk's CRC covers its type and body but not the length, so the CRC starts after the
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(&out[start], out.size() - start));
}

}  // namespace

std::optional<Image> load_bmp(const std::string& path) {
    const auto bytes = read_file(path);
    if (!bytes) return std::nullopt;
    return decode_bmp(*bytes);
}

bool save_bmp(const std::string& path, const Image& img) {
    if (!well_formed(img)) return false;
    // Three bytes a pixel, rounded up to a multiple of 4: a width of 5 takes 15 bytes, padded to
    // 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(img.w) * 3 + 3) / 4 * 4;
    const std::uint32_t data_size = stride * static_cast<std::uint32_t>(img.h);
    Bytes out;
    out.reserve(54 + data_size);
    out.push_back('B');
    out.push_back('M');
    // The 54 bytes of the two headers plus the pixel data.
    put32(out, 54 + data_size);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(img.w));
    put32(out, static_cast<std::uint32_t>(img.h));  // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, kBiRgb);
    put32(out, data_size);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    // No palette, so the colours-used and colours-important fields are both 0.
    put32(out, 0);
    put32(out, 0);
    for (int y = img.h - 1; y >= 0; --y) {
        for (int x = 0; x < img.w; ++x) {
            const Pixel p = img.at(x, y);
            // Bytes go blue, green, red, and alpha is dropped.
            out.push_back(p & 0xFF);
            out.push_back((p >> 8) & 0xFF);
            out.push_back((p >> 16) & 0xFF);
        }
        // Zero bytes pad each row to the stride.
        out.resize(out.size() + (stride - img.w * 3));
    }
    return write_file(path, out);
}

bool save_png(const std::string& path, const Image& img) {
    if (!well_formed(img)) return false;
    // Rows of filter type 0 followed by RGB bytes.
    Bytes raw;
    // Each row is one filter byte plus three bytes a pixel.
    raw.reserve(static_cast<std::size_t>(img.h) * (1 + 3 * img.w));
    for (int y = 0; y < img.h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < img.w; ++x) {
            const Pixel p = img.at(x, y);
            raw.push_back((p >> 16) & 0xFF);
            raw.push_back((p >> 8) & 0xFF);
            raw.push_back(p & 0xFF);
        }
    }
    // zlib stream of stored deflate blocks, at most 65535 bytes each.
    constexpr std::size_t kBlock = 65535;
    // Two-byte zlib header, followed by stored, uncompressed blocks.
    Bytes z = {0x78, 0x01};
    // Each block adds 5 bytes of header, and the last 16 allow for the zlib header and the
    // checksum.
    z.reserve(raw.size() + raw.size() / kBlock * 5 + 16);
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        // Each block starts with a byte that is 1 only on the last block, then its length and that
        // length's ones' complement. For example, 100000 bytes become blocks of 65535 and 34465
        // bytes, with the second marked last.
        z.push_back(at + n == raw.size() ? 1 : 0);
        put16(z, static_cast<std::uint32_t>(n));
        put16(z, static_cast<std::uint32_t>(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    put32be(z, adler32(raw));

    Bytes header;
    put32be(header, static_cast<std::uint32_t>(img.w));
    put32be(header, static_cast<std::uint32_t>(img.h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, not interlaced

    // The PNG signature.
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", z);
    put_chunk(out, "IEND", {});
    return write_file(path, out);
}

}  // namespace zolp::render
