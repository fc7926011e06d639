/*
 * Tests the image file functions. BMP files are built byte by byte by the bmp helper, loaded back
 * and compared pixel by pixel across 1, 4, 8, 24 and 32 bits, with bit masks and top-down rows.
 * Malformed headers, short files and sheets over 2048 a side must load as nothing. A written PNG
 * is taken apart chunk by chunk: CRCs, the zlib stream of stored blocks, its Adler-32 and the raw
 * RGB rows are each checked against their own decoding. Each test works in a fresh folder, so
 * files() shows whether a save left anything else behind.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

namespace zolp::render {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("zolp_image_") + info->name() + "_" + std::to_string(::getpid()));
        // Removing first means a leftover folder of the same name cannot add entries to what
        // files() lists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const Bytes& data) const {
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
        return path(name);
    }
    Bytes read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

// Little-endian, as BMP fields are: put32(b, 2, 0x12345678) stores 78 56 34 12 at bytes 2 to 5.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A BMP with a 40-byte header; `extra` (palette or bit masks) follows the
// header, then the rows exactly as given. A palette's size is recorded.
Bytes bmp(int w, int h, int bpp, const Bytes& extra, const Bytes& rows, std::uint32_t compression = 0) {
    // 54 bytes are the 14-byte file header plus the 40-byte info header.
    Bytes b(54 + extra.size() + rows.size());
    b[0] = 'B';
    b[1] = 'M';
    const auto offset = static_cast<std::uint32_t>(54 + extra.size());
    // Field offsets: 2 file size, 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes,
    // 28 bits per pixel, 30 compression, 46 colours used. Width and height go in as signed values,
    // so a negative height is stored as its two's complement.
    put32(b, 2, offset + static_cast<std::uint32_t>(rows.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(w));
    put32(b, 22, static_cast<std::uint32_t>(h));
    put16(b, 26, 1);
    put16(b, 28, static_cast<std::uint32_t>(bpp));
    put32(b, 30, compression);
    // The colour count is the palette's 4-byte entries, so kPalette4's 16 bytes record 4.
    if (bpp <= 8) put32(b, 46, static_cast<std::uint32_t>(extra.size() / 4));
    std::copy(extra.begin(), extra.end(), b.begin() + 54);
    std::copy(rows.begin(), rows.end(), b.begin() + 54 + static_cast<std::ptrdiff_t>(extra.size()));
    return b;
}

// Palette entries are blue, green, red, unused.
const Bytes kPalette4 = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
// kRed shows pixels as 0xAARRGGBB. Read through kPalette4, index 0 is black, 1 white, 2 red and 3
// blue.
constexpr Pixel kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

// Pixels are stored row by row, top row first.
Image image2x2(Pixel top_left, Pixel top_right, Pixel bottom_left, Pixel bottom_right) {
    Image img(2, 2);
    img.px = {top_left, top_right, bottom_left, bottom_right};
    return img;
}

TEST_F(ImageFiles, BmpRoundTrip) {
    // Three 24-bit pixels take 9 bytes, padded to 12 per row in the file.
    Image img(3, 2);  // odd width: rows are padded
    img.px = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u, 0xFFD0E0F0u, 0xFF010203u};
    ASSERT_TRUE(save_bmp(path("a.bmp"), img));
    const auto back = load_bmp(path("a.bmp"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->w, 3);
    EXPECT_EQ(back->h, 2);
    EXPECT_EQ(back->px, img.px);
    EXPECT_EQ(files(), std::vector<std::string>{"a.bmp"});  // no temporary left
}

TEST_F(ImageFiles, LoadsEachSupportedFormat) {
    struct Case {
        const char* name;
        Bytes file;
        Image want;
    };
    // Bit masks for a 32-bit file holding red in the low byte: R, G, B.
    const Bytes rgb_masks = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0};
    // 1 bit traced: the bottom row comes first, and 0x40 gives its left pixel 0 (black) and its
    // right pixel 1 (white), the high bit being leftmost. The top row's 0x80 gives white then
    // black. In the 32-bit case the pixel bytes 00 00 FF 00 read as red even though their alpha
    // byte is 0. With the masks, the little-endian value 0x44332211 yields R 0x11, G 0x22, B 0x33,
    // and the top byte is dropped.
    const Case cases[] = {
        // Rows bottom-up, each padded to 4 bytes.
        {"1 bit", bmp(2, 2, 1, kPalette4, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), image2x2(kWhite, kBlack, kBlack, kWhite)},
        {"4 bits", bmp(2, 2, 4, kPalette4, {0x32, 0, 0, 0, 0x01, 0, 0, 0}), image2x2(kBlack, kWhite, kBlue, kRed)},
        {"8 bits", bmp(2, 2, 8, kPalette4, {3, 2, 0, 0, 1, 0, 0, 0}), image2x2(kWhite, kBlack, kBlue, kRed)},
        {"8 bits, index beyond palette is black", bmp(1, 1, 8, kPalette4, {200, 0, 0, 0}),
         Image(1, 1, kBlack)},
        {"24 bits top-down", bmp(2, -2, 24, {}, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}),
         image2x2(kRed, kBlue, kBlack, kWhite)},
        {"32 bits, alpha byte ignored", bmp(1, 2, 32, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0x00}),
         [] {
             Image i(1, 2);
             i.px = {kRed, kBlue};
             return i;
         }()},
        {"32 bits with bit masks", bmp(1, 1, 32, rgb_masks, {0x11, 0x22, 0x33, 0x44}, 3), Image(1, 1, 0xFF112233u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto img = load_bmp(write("f.bmp", c.file));
        ASSERT_TRUE(img.has_value());
        EXPECT_EQ(img->w, c.want.w);
        EXPECT_EQ(img->h, c.want.h);
        EXPECT_EQ(img->px, c.want.px);
    }
}

TEST_F(ImageFiles, MalformedBmpGivesNothing) {
    // Two rows of six pixel bytes padded to 8 make 16 bytes. Each spoil below changes one thing in
    // a copy of this file.
    const Bytes good = bmp(2, 2, 24, {}, Bytes(16, 0x7F));
    ASSERT_TRUE(load_bmp(write("good.bmp", good)).has_value());
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"truncated file header", [](Bytes& b) { b.resize(10); }},
        {"truncated info header", [](Bytes& b) { b.resize(30); }},
        {"truncated pixels", [](Bytes& b) { b.pop_back(); }},
        {"not BM", [](Bytes& b) { b[1] = 'A'; }},
        {"offset past the end", [](Bytes& b) { put32(b, 10, static_cast<std::uint32_t>(b.size())); }},
        {"offset inside the header", [](Bytes& b) { put32(b, 10, 20); }},
        {"offset near 4 GB", [](Bytes& b) { put32(b, 10, 0xFFFFFFF0u); }},
        {"header size past the end", [](Bytes& b) { put32(b, 14, 0x7FFFFFFFu); }},
        {"odd header size", [](Bytes& b) { put32(b, 14, 20); }},
        {"zero width", [](Bytes& b) { put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { put32(b, 18, static_cast<std::uint32_t>(-2)); }},
        {"zero height", [](Bytes& b) { put32(b, 22, 0); }},
        {"most negative height", [](Bytes& b) { put32(b, 22, 0x80000000u); }},
        {"huge width", [](Bytes& b) { put32(b, 18, 100000); }},
        {"huge height", [](Bytes& b) { put32(b, 22, 8193); }},
        {"width times stride overflows", [](Bytes& b) { put32(b, 18, 0x7FFFFFFFu); }},
        {"two planes", [](Bytes& b) { put16(b, 26, 2); }},
        {"16 bits", [](Bytes& b) { put16(b, 28, 16); }},
        {"0 bits", [](Bytes& b) { put16(b, 28, 0); }},
        {"run-length compression", [](Bytes& b) { put32(b, 30, 1); }},
        {"bit masks on 24 bits", [](Bytes& b) { put32(b, 30, 3); }},
        {"unknown compression", [](Bytes& b) { put32(b, 30, 0xFFFFFFFFu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b = good;
        c.spoil(b);
        EXPECT_FALSE(load_bmp(write("bad.bmp", b)).has_value());
    }
    EXPECT_FALSE(load_bmp(path("missing.bmp")).has_value());
    EXPECT_FALSE(load_bmp(dir_.string()).has_value());
    // An 8-bit file with a 3-byte extra, so the recorded colour count is 3 / 4 = 0, and no rows.
    EXPECT_FALSE(load_bmp(write("palette.bmp", bmp(2, 2, 8, {1, 2, 3}, {}))).has_value());
}

TEST_F(ImageFiles, SheetsLargerThan2048ASideAreRefusedWithAllTheirPixelsThere) {
    struct Case {
        int w, h, bpp;
        bool read;
    };
    const Case cases[] = {
        {2048, 1, 1, true},  {1, 2048, 24, true},  {2049, 1, 1, false},
        {1, 2049, 24, false},
        {8192, 8192, 1, false},  // 8 MB of file; 256 MB once read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.bpp << " bits");
        // Rows are padded to whole 32-bit words: 2049 pixels at 1 bit need 65 words, 260 bytes.
        // Every file holds all its rows, so a refusal comes from the size alone.
        const std::size_t stride = (static_cast<std::size_t>(c.w) * c.bpp + 31) / 32 * 4;
        const Bytes palette = c.bpp == 1 ? Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0} : Bytes{};
        const auto img = load_bmp(write("sheet.bmp", bmp(c.w, c.h, c.bpp, palette, Bytes(stride * c.h, 0))));
        EXPECT_EQ(img.has_value(), c.read);
    }
}

std::uint32_t be32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// Bit by bit, independent of the table the writer uses.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The polynomial is the reflected CRC-32 one. 0u - (c & 1) is all ones only when the low
        // bit is set, so it is XORed in just then.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

TEST_F(ImageFiles, PngIsValidStoredDeflate) {
    // The larger picture needs more than one stored block.
    for (auto [w, h] : {std::pair{2, 1}, std::pair{200, 120}}) {
        SCOPED_TRACE(w);
        Image img(w, h);
        for (std::size_t i = 0; i < img.px.size(); ++i) img.px[i] = 0xFF000000u | static_cast<Pixel>(i * 2654435761u >> 8);
        ASSERT_TRUE(save_png(path("f.png"), img));
        const Bytes f = read("f.png");

        const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_GE(f.size(), 8u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), f.begin()));

        std::vector<std::string> types;
        Bytes ihdr, idat;
        // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so
        // it spans 12 + len bytes. The CRC covers type and data.
        for (std::size_t at = 8; at < f.size();) {
            ASSERT_LE(at + 12, f.size());
            const std::uint32_t len = be32(f, at);
            ASSERT_LE(at + 12 + len, f.size());
            types.emplace_back(f.begin() + at + 4, f.begin() + at + 8);
            EXPECT_EQ(be32(f, at + 8 + len), crc32(&f[at + 4], 4 + len)) << types.back();
            // Data of every chunk but IHDR is gathered as IDAT's; IEND adds none.
            Bytes& body = types.back() == "IHDR" ? ihdr : idat;
            body.insert(body.end(), f.begin() + at + 8, f.begin() + at + 8 + len);
            at += 12 + len;
        }
        EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        ASSERT_EQ(ihdr.size(), 13u);
        EXPECT_EQ(be32(ihdr, 0), static_cast<std::uint32_t>(w));
        EXPECT_EQ(be32(ihdr, 4), static_cast<std::uint32_t>(h));
        // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace all 0.
        EXPECT_EQ(Bytes(ihdr.begin() + 8, ihdr.end()), (Bytes{8, 2, 0, 0, 0}));

        // zlib header, stored blocks, Adler-32 of the rows.
        ASSERT_GE(idat.size(), 6u);
        // The zlib header's two bytes, read as a big-endian number, must be a multiple of 31, and
        // the low nibble of the first byte must be method 8, deflate.
        EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0);
        EXPECT_EQ(idat[0] & 0x0F, 8);
        Bytes raw;
        std::size_t at = 2;
        for (bool last = false; !last;) {
            ASSERT_LE(at + 5, idat.size());
            // Bit 0 of a block's first byte marks the last block, and bits 1 and 2 give its type.
            // LEN and NLEN follow little-endian, NLEN being LEN with every bit flipped.
            last = idat[at] & 1;
            EXPECT_EQ(idat[at] & 6, 0);  // stored
            const std::uint32_t len = idat[at + 1] | (idat[at + 2] << 8);
            EXPECT_EQ(len ^ (idat[at + 3] | (idat[at + 4] << 8)), 0xFFFFu);
            ASSERT_LE(at + 5 + len, idat.size());
            raw.insert(raw.end(), idat.begin() + at + 5, idat.begin() + at + 5 + len);
            at += 5 + len;
        }
        // Exactly four bytes must remain after the last block: the big-endian Adler-32.
        ASSERT_EQ(at + 4, idat.size());
        std::uint32_t a = 1, b = 0;
        for (std::uint8_t byte : raw) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        EXPECT_EQ(be32(idat, at), (b << 16) | a);

        // Each row is a filter byte plus 3 bytes per pixel. At 200 by 120 that is 120 * 601 =
        // 72120 bytes, beyond the 65535 one stored block can hold.
        ASSERT_EQ(raw.size(), static_cast<std::size_t>(h) * (1 + 3 * w));
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * (1 + 3 * w)];
            // Filter 0 on every row, then R, G, B in that order; alpha is not written.
            ASSERT_EQ(row[0], 0);
            for (int x = 0; x < w; ++x) {
                const Pixel p = img.at(x, y);
                ASSERT_EQ(row[1 + 3 * x], (p >> 16) & 0xFF);
                ASSERT_EQ(row[2 + 3 * x], (p >> 8) & 0xFF);
                ASSERT_EQ(row[3 + 3 * x], p & 0xFF);
            }
        }
    }
}

TEST_F(ImageFiles, SavingReplacesWholeFilesOrNothing) {
    write("keep.bmp", {1, 2, 3});
    const Image img(2, 2, kRed);
    // Saving over an existing file replaces it: byte 1 is now the P of the PNG signature.
    EXPECT_TRUE(save_png(path("keep.bmp"), img));
    EXPECT_EQ(read("keep.bmp")[1], 'P');

    Image broken(2, 2, kRed);
    broken.px.pop_back();
    // Both savers share one signature. Each must fail on a folder that does not exist, on an image
    // whose pixels are one short of w * h, and on a default-constructed image.
    for (const auto& save : {save_bmp, save_png}) {
        EXPECT_FALSE(save(path("none/a"), img));
        EXPECT_FALSE(save(path("b"), broken));
        EXPECT_FALSE(save(path("c"), Image{}));
    }
    // No failed save left a file or a temporary behind.
    EXPECT_EQ(files(), std::vector<std::string>{"keep.bmp"});
}

}  // namespace
}  // namespace zolp::render
